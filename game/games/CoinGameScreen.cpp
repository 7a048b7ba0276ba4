/*
 * Builds the pieces that the coin games' screens share and hands them back in a Frame, whose node
 * pointers the game keeps using. build comes first and leaves the yes/no and message pointers null
 * until add_yes_no and add_message fill them. The other functions work on a label, button or game
 * passed to them and keep no state between calls.
 */
#include "game/games/CoinGameScreen.hpp"

#include <algorithm>

#include "engine/random.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/core/registry/SceneRegistry.hpp"
#include "game/services/MenuBuild.hpp"

namespace ril::coin_screen {

namespace {
// The text is right-aligned in a box 200 wide whose lower-left corner is at (x, y), so digits grow
// to the left. With x = 100 the right edge stays at 300.
engine::Label* counter(engine::Node* layer, const std::string& text, float size, float x, float y) {
    auto* l = engine::Label::create(text, ui::kFont, size, {200, 50}, engine::HAlign::Right, engine::VAlign::Top);
    l->set_anchor({0, 0});
    l->set_color(ui::kWhite);
    l->set_position(x, y);
    layer->add_child(l);
    return l;
}
}  // namespace

Frame build(engine::Node* layer, const std::string& backdrop, int coins, const std::string& second) {
    Frame f;
    const float font_size = static_cast<float>(text_size() + 5);
    f.back_sprite = ui::sprite(layer, backdrop, 320, 568);
    f.coin_window = ui::sprite(layer, "coin_window.png", 190, 890);
    f.coin_window2 = ui::sprite(layer, "coin_window2.png", 460, 874);
    f.get_coin_sprite = ui::sprite(layer, "get_coin.png", 465, 929);
    f.coin_label = counter(layer, std::to_string(coins), font_size, 100, 850);
    f.second_label = counter(layer, second, font_size, 360, 844);
    return f;
}

void add_yes_no(Frame& f, engine::Node* layer, engine::MenuCallback yes_no) {
    f.yes_no_menu = button_pair(layer, "yes.png", "yes.png", "no.png", "no.png", std::move(yes_no), 320, 300, 130);
    // Hidden until the game has a question to ask; the game has to show it itself.
    f.yes_no_menu->set_visible(false);
}

void add_message(Frame& f, engine::Node* layer) {
    f.mes_window = ui::sprite(layer, "game_mes.png", 320, 90);
    f.mes_label = ui::label(layer, "", static_cast<float>(text_size()), ui::kWhite, 60, 110);
}

engine::Menu* button_pair(engine::Node* layer, const std::string& first, const std::string& first_pressed,
                          const std::string& second, const std::string& second_pressed, engine::MenuCallback cb,
                          float x, float y, float padding, int z) {
    // Both buttons get the same callback, which tells them apart by the tag: 1 for the first, 2
    // for the second.
    auto* a = engine::MenuItemImage::create(first, first_pressed, cb);
    a->set_tag(1);
    auto* b = engine::MenuItemImage::create(second, second_pressed, cb);
    b->set_tag(2);
    auto* m = engine::Menu::create({a, b});
    m->set_position(x, y);
    m->align_items_horizontally(padding);
    layer->add_child(m, z);
    return m;
}

// More lines need a lower corner: no break gives y = 110, one gives 85 and two give 50. A null
// label is ignored.
void place_message(engine::Label* label, const std::string& text) {
    if (!label) return;
    static constexpr float kY[3] = {110, 85, 50};
    const auto breaks = std::count(text.begin(), text.end(), '\n');
    // The test also guards the index, as kY has just three entries.
    if (breaks < 3) label->set_position(60, kY[breaks]);
    label->set_text(text);
}

void set_number(engine::Label* label, int n) {
    if (label) label->set_text(std::to_string(n));
}

void leave(coin_rules::Game game) {
    // Leave_Game has to run first, because its result names the scene and entry to open.
    const coin_rules::HallReturn to = coin_rules::Leave_Game(game);
    open_scene(to.class_name, to.entry, 3);
}

coin_rules::Draw draw() {
    return [] { return engine::random_u32(); };
}

}  // namespace ril::coin_screen
