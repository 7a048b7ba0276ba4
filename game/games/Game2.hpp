#pragma once
// The Hit-and-Blow number game of the game halls: a scene of its own, 100 coins a game, entered
// from a hall's table and left back to the hall named by "yuugi".
#include <array>
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "engine/store.hpp"
#include "game/core/Common.hpp"
#include "game/games/rules/CoinRules.hpp"

namespace ril {

class Game2;

struct Game2cls {
    engine::Scene* root_scene = nullptr;
    Game2* game_layer = nullptr;
    engine::Sprite* back_sprite = nullptr;
    engine::Sprite* coin_window = nullptr;
    engine::Sprite* coin_window2 = nullptr;
    engine::Sprite* get_coin_sprite = nullptr;
    engine::Label* coin_label = nullptr;
    engine::Label* prize_label = nullptr;
    engine::Menu* check_menu = nullptr;
    engine::MenuItemImage* check_item = nullptr;
    engine::Menu* yes_no_menu = nullptr;
    std::array<engine::MenuItemImage*, 5> digit_item{};  // positions 1-4
    std::array<engine::Menu*, 5> digit_menu{};
    engine::Sprite* num_window = nullptr;
    std::array<engine::Label*, 9> hist_label{};  // misses 1-8
    engine::Sprite* mes_window = nullptr;
    engine::Label* mes_label = nullptr;
    engine::Store* user_default = nullptr;
    std::unique_ptr<Common> common;
};
extern Game2cls g2;

class Game2 : public engine::ColorLayer {
public:
    Game2() : engine::ColorLayer({255, 255, 255, 255}) {}
    ~Game2() override;

    static engine::Scene* createScene();
    static Game2* create();
    bool init();

    void NumPush(engine::Node* sender);
    void PushCheck(engine::Node* sender);
    void PushSelect3(engine::Node* sender);  // yes (1) / no (2)
    virtual bool touch_began(const engine::Touch& touch);
    void Atari_Set();
    void Set_Mes_Pos(int kind, const std::string& text = {});

    int font_size = 0;
    coin_rules::HitAndBlow game;  // coins, prize, misses, digits, the secret and the phase

private:
    void digit_picture(int position);
};

void register_game2_scene();

}  // namespace ril
