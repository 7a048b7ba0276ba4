#pragma once
// The second party's first world map. At the chapter's opening a picture pans across the map
// before the home castle opens; when the prince and the saint first walk out, they talk.
#include "game/scenes/place/talk/Chain.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Field10_1cls : place::PlaceRecord {};

class Field10_1 : public place::talk::TalkScene<Field10_1, Field10_1cls> {
public:
    static const place::PlaceDef& data();
    static place::talk::TalkRules talk_rules();

    bool init();

protected:
    bool story_triggers() override;
};

// The live build's record (null while no Field10_1 lives).
extern Field10_1cls*& f10_1;


}  // namespace ril
