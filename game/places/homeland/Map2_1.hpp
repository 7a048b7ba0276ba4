#pragma once
// The opening castle: hall, throne floor, treasury and training ground, where a new game's story
// begins. Tables, people, talks and cut-scenes are in Map2_1.yaml; this shell keeps the castle's
// own logic: the hero marking time on the throne floor and the hooks its content calls.
#include <string>
#include <vector>

#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

class Map2_1 : public place::talk::TalkScene<Map2_1> {
public:
    Map2_1();
    static std::vector<std::string> hook_names();

    // The people tick: the figures' runs; on the throne floor the hero marks time.
    void npcmoveupdate(float dt) override;

protected:
    void start_figure_timer(bool on) override;
};

}  // namespace ril
