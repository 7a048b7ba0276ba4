#pragma once
// The Never Ending Cave: 32 floors under Bonsai Village, one part a floor. Tables, talks and
// chains in Map113_1.yaml; the shell keeps the two healing spots of floor 31 and the floors that
// never meet a random battle.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

class Map113_1 : public place::talk::TalkScene<Map113_1> {
public:
    Map113_1();
    static std::vector<std::string> hook_names() { return {"heal_hp", "heal_mp"}; }
    // The spots' service: HP (mode 1) or MP (any other mode) of every living member to its
    // maximum; a member at 0 HP is not revived. Every slot's labels are refreshed.
    static void kaihuku(int mode);
};

}  // namespace ril
