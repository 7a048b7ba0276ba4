#pragma once
// The ending, built once per stage from "start_pos" 1-7. Its stages, lines and chains are in
// Map112_1.yaml; the shell keeps what no step holds: a line that moves on to the next by itself
// and the review prompt with its return to the title.
#include "engine/menu.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map112_1cls : place::PlaceRecord {
    engine::Sprite* review_back = nullptr;
    engine::Menu* review_menu = nullptr;
};

class Map112_1 : public place::talk::TalkScene<Map112_1, Map112_1cls> {
public:
    Map112_1();
    static std::vector<std::string> hook_names() {
        return {"next_line", "review"};
    }
    // The file's form, with no pad, menu or money display over the layer.
    static const place::PlaceDef& data();
    // The review prompt's buttons: 1 opens the store page and stays; any other, the title.
    void PushSelect(int tag) override;

protected:
    // Sid walks in place as himself in the temple and at the reunion, whoever leads the party.
    std::string party_picture(int slot, int code, bool at_build) override;

private:
    void show_review();
};

}  // namespace ril
