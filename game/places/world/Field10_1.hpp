#pragma once
// The second party's first world map. At the chapter's opening a picture pans across the map
// before the home castle opens; when the prince and the saint first walk out, they talk.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

class Field10_1 : public place::talk::TalkScene<Field10_1> {
protected:
    bool story_triggers() override;
};

}  // namespace ril
