#include "game/places/sakura/Map28_1.hpp"

#include "game/battle/rules/Growth.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/scenes/place/ContentPlace.hpp"

namespace ril {

using namespace place;

place::PlaceRecord*& m28_1 = Map28_1::live_record();

namespace {
constexpr int kCrack = 3;
}  // namespace

Map28_1::Map28_1() { register_hook("awakening", [this] { awaken(); }); }

void Map28_1::awaken() {
    // A new game plus keeps the record Crack brought along: only the refill.
    if (get_int(stored::newgameplus) == 0) battle::awaken_crack();
    set_int(keys::now_hp(kCrack), get_int(keys::max_hp(kCrack)));
    set_int(keys::now_mp(kCrack), get_int(keys::max_mp(kCrack)));
    flush();
}

RIL_PLACE_SHELL(Map28_1)

}  // namespace ril
