/*
 * Registers a hook that hides one person in the current record.
 */
#include "game/places/greatshrine/Map17_1.hpp"

#include "game/scenes/place/ContentPlace.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Map17_1::Map17_1() {
    register_hook("goblin_gone", [this] {
        auto& hum = rec().hum;
        // The size is tested first, so a shorter list is never indexed.
        if (hum.size() > kGoblin && hum[kGoblin]) hum[kGoblin]->setVis(false);
    });
}

RIL_PLACE_SHELL(Map17_1)

}  // namespace ril
