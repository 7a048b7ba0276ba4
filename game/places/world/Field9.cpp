/*
 * Lays the map's content over world_map's defaults once, and limits talk portraits to the
 * face-only kind.
 */
#include "game/places/world/Field9.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/WorldMap.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

// A reference to the live pointer itself, so f9 follows it when the scene comes or goes.
Field9cls*& f9 = Field9::live_record();

const PlaceDef& Field9::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field9", 408, "");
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
