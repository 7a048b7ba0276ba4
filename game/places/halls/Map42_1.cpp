/*
 * Builds the hall's definition once, on the first data() call, with three overlays: church, gold
 * and casino.
 */
#include "game/places/halls/Map42_1.hpp"

namespace ril {

using namespace place;

Map42_1cls*& m42_1 = Map42_1::live_record();

const PlaceDef& Map42_1::data() {
    static const PlaceDef d = halls::game_hall("Map42_1", 102, {Overlay::Church, Overlay::Gold, Overlay::Casino});
    return d;
}

}  // namespace ril
