/*
 * Takes its whole form from game_hall, content included; plates stays at its default, false.
 */
#include "game/places/greatshrine/Map16_1.hpp"

namespace ril {

using namespace place;

Map16_1cls*& m16_1 = Map16_1::live_record();

const PlaceDef& Map16_1::data() {
    static const PlaceDef d = halls::game_hall("Map16_1", 26, {Overlay::Gold, Overlay::Casino, Overlay::Shop});
    return d;
}

}  // namespace ril
