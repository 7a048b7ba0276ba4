/*
 * Supplies the map's definition, built once from world_map's defaults and the map's content, and
 * the rules its talks follow.
 */
#include "game/places/world/Field8.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/WorldMap.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Field8cls*& f8 = Field8::live_record();

const PlaceDef& Field8::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field8", 407, "bgm_f1.mp3");
        // Must follow world_map, which creates the object the content is applied to.
        apply_content(d, content_of("Field8"));
        return d;
    }();
    return d;
}

TalkRules Field8::talk_rules() {
    TalkRules r;
    r.portraits = TalkRules::Portraits::FaceOnly;
    return r;
}

}  // namespace ril
