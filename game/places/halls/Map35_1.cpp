#include "game/places/halls/Map35_1.hpp"

namespace ril {

using namespace place;

Map35_1cls*& m35_1 = Map35_1::live_record();

const PlaceDef& Map35_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d = halls::game_hall("Map35_1", 89, {Overlay::Church, Overlay::Gold, Overlay::Casino});
        // This hall draws its party from the slot keys: at the build the leader is character 1
        // whatever "member1" holds, at every step all four follow "member1".."member4"; "dlc"
        // hides nobody here.
        d.build_leader_chara = 1;
        d.build_pictures = d.step_pictures = Pictures::SlotKeys;
        d.party_size = PartySize::NoDlc;
        return d;
    }();
    return d;
}

}  // namespace ril
