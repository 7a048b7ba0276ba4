/*
 * Swaps in a fixed event picture for character 3 and leaves other portraits to TalkScene.
 */
#include "game/places/sakura/Map29_1.hpp"

#include "game/scenes/place/ContentPlace.hpp"

namespace ril {

using namespace place;

std::string Map29_1::portrait_picture(int pc) const {
    return pc == 3 ? "pc3_event2.png" : TalkScene::portrait_picture(pc);
}

RIL_PLACE_SHELL(Map29_1)

}  // namespace ril
