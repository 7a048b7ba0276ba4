#pragma once
// What the two coin games' screens share: the backdrop and coin frames with their counters, the
// yes/no pair, the message placed by its line breaks, and the way back to the hall.
#include <string>

#include "engine/engine.hpp"
#include "game/games/rules/CoinRules.hpp"

namespace ril::coin_screen {

struct Frame {
    engine::Sprite* back_sprite = nullptr;
    engine::Sprite* coin_window = nullptr;
    engine::Sprite* coin_window2 = nullptr;
    engine::Sprite* get_coin_sprite = nullptr;
    engine::Label* coin_label = nullptr;
    engine::Label* second_label = nullptr;  // the pot or the prize
    engine::Menu* yes_no_menu = nullptr;
    engine::Sprite* mes_window = nullptr;
    engine::Label* mes_label = nullptr;
};

// The backdrop, the coin frames and the two counters ("msize" + 5). Each game adds its own
// pieces after these, then the yes/no pair, then the message window, so that the later ones are
// drawn over the earlier ones.
Frame build(engine::Node* layer, const std::string& backdrop, int coins, const std::string& second);
// The hidden yes/no pair (tags 1 and 2).
void add_yes_no(Frame& f, engine::Node* layer, engine::MenuCallback yes_no);
// The message window and its white text.
void add_message(Frame& f, engine::Node* layer);
// Two buttons tagged 1 and 2 side by side, `padding` apart, centred on (x, y).
engine::Menu* button_pair(engine::Node* layer, const std::string& first, const std::string& first_pressed,
                          const std::string& second, const std::string& second_pressed, engine::MenuCallback cb,
                          float x, float y, float padding, int z = 0);
// The message, its lower-left corner set by its line breaks (three or more keep the place).
void place_message(engine::Label* label, const std::string& text);
void set_number(engine::Label* label, int n);
// Leaves for the hall of "yuugi" through a 3-second fade (the coins are stored already).
void leave(coin_rules::Game game);
// The game's random source as the rules draw from it.
coin_rules::Draw draw();

}  // namespace ril::coin_screen
