#pragma once
// The High-Low card game of the game halls ("Big or Small"): a scene of its own, 30 coins a
// play, entered from a hall's table and left back to the hall named by "yuugi".
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "engine/store.hpp"
#include "game/core/Common.hpp"
#include "game/games/rules/CoinRules.hpp"

namespace ril {

class Game1;

struct Game1cls {
    engine::Scene* root_scene = nullptr;
    Game1* game_layer = nullptr;
    engine::Sprite* back_sprite = nullptr;
    engine::Sprite* coin_window = nullptr;
    engine::Sprite* coin_window2 = nullptr;
    engine::Sprite* get_coin_sprite = nullptr;
    engine::Label* coin_label = nullptr;
    engine::Label* pot_label = nullptr;
    engine::Menu* yes_no_menu = nullptr;
    engine::Menu* big_small_menu = nullptr;
    engine::Sprite* open_card_sprite = nullptr;
    engine::Sprite* hidden_card_sprite = nullptr;
    engine::Sprite* mes_window = nullptr;
    engine::Label* mes_label = nullptr;
    engine::Store* user_default = nullptr;
    std::unique_ptr<Common> common;
};
extern Game1cls g1;

class Game1 : public engine::ColorLayer {
public:
    Game1() : engine::ColorLayer({255, 255, 255, 255}) {}
    ~Game1() override;

    static engine::Scene* createScene();
    static Game1* create();
    bool init();

    void PushSelect2(engine::Node* sender);  // BIG (1) / SMALL (2)
    void PushSelect(engine::Node* sender);   // yes (1) / no (2)
    virtual bool touch_began(const engine::Touch& touch);
    void Card_No_Set();
    void Set_Mes_Pos(int kind, const std::string& text = {});

    int font_size = 0;
    coin_rules::HighLow game;  // coins, pot, both cards, the last result and the phase

private:
    void show_open_card();
};

void register_game1_scene();

}  // namespace ril
