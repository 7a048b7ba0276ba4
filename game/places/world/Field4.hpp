#pragma once
// The fourth world map: one part (a snow map late in the story), Crack's long talk on leaving
// the castle, and the title card that carries the party into the temple.
#include "game/scenes/place/talk/Chain.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Field4cls : place::PlaceRecord {
    // The temple's name shown by the title card.
    engine::Label* caption = nullptr;
};

class Field4 : public place::talk::TalkScene<Field4, Field4cls> {
public:
    Field4();

    bool init();
    static std::vector<std::string> hook_names() { return {"caption_over_leader"}; }
};

// The live build's record (null while no Field4 lives).
extern Field4cls*& f4;

}  // namespace ril
