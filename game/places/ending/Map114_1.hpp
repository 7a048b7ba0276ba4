#pragma once
// The drag-walk test scene: the party steps by touches, not by the walk timer. A touch (or a
// finger moved) starts a step when none runs, and the end of each step starts the next while
// "move" holds a direction; lifting the finger makes the running step the last. Walls stop
// nothing. Its form, spot and talk are in Map114_1.yaml.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

class Map114_1 : public place::talk::TalkScene<Map114_1> {
public:
    bool init();
    // Starts a step by "move" unless one runs ("old_move" not 0) or no direction is held.
    void step();

protected:
    void on_build() override;
    bool steps_by_touch() const override { return true; }
    bool walls_block() const override { return false; }
    // Its own paces, as its build wrote them: "amove" for the party, "amove2" for the camera.
    float step_seconds() const override;
    float view_seconds() const override;

private:
    // The leader's step has ended: the next one, while a direction is held.
    void step_ended();
};

}  // namespace ril
