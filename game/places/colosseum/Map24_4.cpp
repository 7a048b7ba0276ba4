#include <algorithm>

#include "game/places/colosseum/Map24_4.hpp"

#include "game/scenes/place/ContentPlace.hpp"
#include "game/core/Keys.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Map24_4::Map24_4() {
    // The winner's purse and the lobby's map id in one flush: a resume during the fade neither
    // pays twice nor replays the ceremony; the purse keeps its cap like every other gain.
    register_hook("prize", [] {
        constexpr long long kPrize = 10000;
        set_int("gold", static_cast<int>(std::min<long long>(get_int("gold") + kPrize, max_gold())));
        set_int("lastmap", 43);
    });
}

RIL_PLACE_SHELL(Map24_4)

}  // namespace ril
