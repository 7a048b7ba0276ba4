#pragma once
// The forest altar: three rooms of forest shrine. At stage 3 the party brings Loussier to the
// altar and finds the holy sword; at stage 8 Sid comes back for her and fights the possessed
// soldiers until the castle's guests arrive. Tables, talks and chains in Map9_1.yaml.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

class Map9_1 : public place::talk::TalkScene<Map9_1> {
public:
protected:
    // No random battle in the altar room while Loussier is being brought there.
    bool encounter_allowed() const override;
};

}  // namespace ril
