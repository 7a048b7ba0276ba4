/*
 * Creates the conversation nodes on one layer and keeps raw pointers to them for the talk code to
 * show, move and fill later. Everything starts out unseen: most nodes are set invisible, while the
 * cover is only made transparent. The yes/no menu and the cover depend on the layout, so their
 * pointers stay null in scenes that do not ask for them. Button presses leave through the two
 * callbacks given to build, and run_then chains a callback behind an action on a node.
 */
#include "game/scenes/place/talk/TalkNodes.hpp"

#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"

namespace ril::place::talk {

void TalkNodes::build(engine::Node* on, engine::Vec2 start, const TalkNodesLayout& layout,
                      std::function<void(int)> on_answer, std::function<void()> on_voice) {
    layer = on;
    if (layout.yes_no) {
        // Both buttons share this handler, and only the sender's tag tells them apart: pressing no
        // calls on_answer(2). The callback is captured by copy because the buttons outlive this
        // call.
        auto answer = [on_answer](engine::Node* sender) {
            if (on_answer) on_answer(sender->tag());
        };
        auto* yes = engine::MenuItemImage::create("yes.png", "yes.png", answer);
        yes->set_tag(1);
        auto* no = engine::MenuItemImage::create("no.png", "no.png", answer);
        no->set_tag(2);
        yes_no_menu = engine::Menu::create({yes, no});
        yes_no_menu->set_position(start);
        yes_no_menu->align_items_horizontally(static_cast<float>(smargin()));
        on->add_child(yes_no_menu, 0);
        yes_no_menu->set_visible(false);
    }

    auto* voice = engine::MenuItemImage::create("se_start.png", "se_start.png", [on_voice](engine::Node*) {
        if (on_voice) on_voice();
    });
    voice_menu = engine::Menu::create({voice});
    voice_menu->set_anchor({0, 0});
    voice_menu->set_position(start);
    on->add_child(voice_menu, 6);
    voice_menu->set_visible(false);

    bikuri = engine::Sprite::create("bikuri.png");
    on->add_child(bikuri, 5);
    bikuri->set_visible(false);

    pc_event = engine::Sprite::create("pc1_event.png");
    pc_event->set_position(start);
    on->add_child(pc_event, 5);
    pc_event->set_visible(false);
    pc_face = engine::Sprite::create("face1_1.png");
    pc_face->set_position(start);
    on->add_child(pc_face, 5);
    pc_face->set_visible(false);

    mes_window = engine::Sprite::create("mes_window3.png");
    on->add_child(mes_window, 6);

    float msize = static_cast<float>(text_size());
    mes_label = engine::Label::create("Touch Layer", "Verdana-Bold", msize);
    mes_label->set_anchor({0, 0});
    mes_label->set_alignment(engine::HAlign::Left);
    mes_label->set_color({0, 0, 0, 255});
    // Window and label share z 6, so z alone does not put the text over its window; keep the
    // window added first. The same holds for the name plate and its label.
    on->add_child(mes_label, 6);

    name_window = engine::Sprite::create("name_window3.png");
    on->add_child(name_window, 6);
    name_label = engine::Label::create("", "Verdana-Bold", msize);
    name_label->set_anchor({0, 0});
    name_label->set_alignment(engine::HAlign::Center);
    name_label->set_color({255, 255, 255, 255});
    on->add_child(name_label, 6);
    name_window->set_visible(false);
    name_label->set_visible(false);

    if (layout.cover) {
        overlay = engine::Sprite::create("area17.jpg");
        overlay->set_position(layout.cover_at);
        // Zero opacity instead of set_visible(false) lets a fade on its own bring the cover up.
        overlay->set_opacity(0);
        on->add_child(overlay, 6);
    }

    mes_window->set_visible(false);
    mes_label->set_visible(false);
}

void TalkNodes::run_then(engine::Node* node, engine::ActionPtr action, std::function<void()> then) {
    // With a null node neither the action nor the callback runs, so a step sequence waiting on it
    // goes no further. Check first when the node is optional, such as the overlay.
    if (!node) return;
    node->run_action(engine::sequence(std::move(action), engine::call_func(std::move(then))));
}

}  // namespace ril::place::talk
