#include "game/places/halls/Map35_1.hpp"

namespace ril {

using namespace place;

Map35_1cls*& m35_1 = Map35_1::live_record();

const PlaceDef& Map35_1::data() {
    static const PlaceDef d = halls::game_hall("Map35_1", 89, {Overlay::Church, Overlay::Gold, Overlay::Casino});
    return d;
}

bool Map35_1::init() {
    if (!TalkScene::init()) return false;
    if (rec().overlay) rec().overlay->set_position(787, 1125);
    return true;
}

}  // namespace ril
