#include "game/places/world/Field9.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/WorldMap.hpp"
#include "game/scenes/place/talk/StoryLines.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Field9cls*& f9 = Field9::live_record();

namespace {

bool frozen_talk_pending() { return get_int("story_flg") == 128 && get_int("map61flg2") == 3; }

}  // namespace

const PlaceDef& Field9::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field9", 408, "");
        d.choose_part = [](int start_no) {
            bool second = start_no >= 2 && start_no <= 5;
            PartChoice c = second ? snow_part(2, "field9_2") : snow_part(1, "field9_1");
            c.music = frozen_talk_pending() ? "bgm_e13.mp3" : "bgm_f1.mp3";
            return c;
        };
        apply_content(d, content_of("Field9"));
        return d;
    }();
    return d;
}

TalkRules Field9::talk_rules() {
    TalkRules r;
    r.portraits = TalkRules::Portraits::FaceOnly;
    return r;
}

}  // namespace ril
