#pragma once
// The second party's first world map. At the chapter's opening a picture pans across the map
// before the home castle opens; when the prince and the saint first walk out, they talk.
#include "game/scenes/place/talk/Chain.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

class Field10_1 : public place::talk::TalkScene<Field10_1> {
public:
    Field10_1();

    bool init();
    // The opening chain, one step per call.
    void event_set();

protected:
    void on_build() override;
    bool story_triggers() override;

private:
    place::talk::Chain opening_;
};

}  // namespace ril
