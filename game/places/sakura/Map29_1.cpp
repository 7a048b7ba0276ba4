#include "game/places/sakura/Map29_1.hpp"

namespace ril {

using namespace place;

Map29_1cls*& m29_1 = Map29_1::live_record();

const PlaceDef& Map29_1::data() {
    static const PlaceDef d = halls::game_hall("Map29_1", 52, {Overlay::Church, Overlay::Gold, Overlay::Casino}, true);
    return d;
}

std::string Map29_1::portrait_picture(int pc) const {
    return pc == 3 ? "pc3_event2.png" : TalkScene::portrait_picture(pc);
}

}  // namespace ril
