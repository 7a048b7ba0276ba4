#pragma once
// The first world map. While the opening has not been seen, the saint walks by herself from
// the shrine to the castle; afterwards it is an ordinary world map with two road conversations.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

class Field1 : public place::talk::TalkScene<Field1> {
public:
    static const place::PlaceDef& data();

    bool init();
    bool touch_began(const engine::Touch& touch) override;
    // The opening's walk tick (in place of the usual one while the opening runs).
    void opening_update(float dt);
    // The opening's end: into the castle.
    void event_set();

    int opening_flg = 0;
    int opening_step = 0;

protected:
    void on_build() override;
    bool walls_block() const override { return opening_flg == 0; }
    bool exits_paused() const override { return opening_flg == 1; }
};

// The live build's record (null while no Field1 lives).
extern place::PlaceRecord*& f1;

}  // namespace ril
