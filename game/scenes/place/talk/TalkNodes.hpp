#pragma once
// The nodes of a place scene's conversations, made once by the build on the scene's layer: the
// yes/no menu, the voice button, the mark, portrait and face, the message window with its label,
// the speaker's name plate and the full-screen cover used by the inn and the chains.
#include <functional>
#include <string>

#include "engine/engine.hpp"
#include "game/core/Common.hpp"

namespace ril::place::talk {

struct TalkNodesLayout {
    bool yes_no = false;       // scenes that ask questions
    bool cover = false;        // scenes with an inn or cover fades
    engine::Vec2 cover_at{0, 0};
};

class TalkNodes {
public:
    // Adds the nodes to `layer` at `start` in the build's order and z.
    void build(engine::Node* layer, engine::Vec2 start, const TalkNodesLayout& layout,
               std::function<void(int tag)> on_answer, std::function<void()> on_voice);

    engine::Menu* yes_no_menu = nullptr;
    engine::Menu* choice_menu = nullptr;  // made on first use by a question of several buttons
    engine::Menu* voice_menu = nullptr;
    engine::Sprite* bikuri = nullptr;
    engine::Sprite* pc_event = nullptr;
    engine::Sprite* pc_face = nullptr;
    engine::Sprite* mes_window = nullptr;
    engine::Label* mes_label = nullptr;
    engine::Sprite* name_window = nullptr;
    engine::Label* name_label = nullptr;
    engine::Sprite* overlay = nullptr;
    engine::Node* layer = nullptr;

    // Runs `action` on `node`, then `then` (the primitive of every step machine).
    static void run_then(engine::Node* node, engine::ActionPtr action, std::function<void()> then);
};

}  // namespace ril::place::talk
