// High-Low on screen; the cards, pot and coins are the rules' (coin_rules::HighLow).
#include "game/games/Game1.hpp"

#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/games/CoinGameScreen.hpp"
#include "game/core/registry/SceneRegistry.hpp"
#include "game/services/rules/RulesText.hpp"

namespace ril {

// Plays High-Low by passing taps to the rules object and redrawing cards, pot and coins from its
// fields. PushSelect2 takes the BIG or SMALL guess, and PushSelect answers the yes/no question
// according to game_state: 1 asks whether to go on with the pot, 3 whether to start another play.
// State 2 waits for a touch anywhere, which brings up the question again. The nodes are shared
// through g1, which createScene resets before a new layer fills it.
Game1cls g1;

using rules_text::fmt;
using rules_text::Text2;
using rules_text::tr;

namespace {
// Indexed by the kind given to Set_Mes_Pos. Entry 0 is blank because kind 0 shows the caller's own
// text.
constexpr Text2 kLines[6] = {
    {"", ""},
    {"BIGかSMALLを選択してください", "Please select BIG or SMALL."},
    {"１プレイ３０枚のコインが必要になります", "1 play requires 30 coins."},
    {"正解しました！\nゲームを続けますか？", "You got it right!\nWould you like to continue?"},
    {"外れました！\nゲームを続けますか？", "Wrong!\nWould you like to continue?"},
    {"ゲームを続けますか？", "Would you like to continue?"},
};
constexpr Text2 kJackpot{"獲得コインの上限に達しました\n%i枚のコインを獲得しました",
                         "You have reached the maximum\namount of receivable coins.\nYou earned %i coins."};
constexpr Text2 kEarned{"%i枚のコインを獲得しました", "You earned %i coins."};

// Card 12, for example, gives "s12.png".
std::string face(int card) { return fmt("s%d.png", card); }
}  // namespace

Game1::~Game1() {
    // A newer scene may already have put its own layer in g1, so the pointer is cleared only if it
    // is still this one.
    if (g1.game_layer == this) g1.game_layer = nullptr;
}

engine::Scene* Game1::createScene() {
    // Drops the node pointers of an earlier scene. It must come before create(), since init fills
    // g1 again.
    g1 = Game1cls{};
    g1.common = std::make_unique<Common>();
    g1.root_scene = engine::Scene::create();
    if (Game1* layer = create()) {
        g1.game_layer = layer;
        g1.root_scene->add_child(layer);
    }
    return g1.root_scene;
}

Game1* Game1::create() {
    auto* layer = engine::make<Game1>();
    return layer->init() ? layer : nullptr;
}

bool Game1::init() {
    engine::TouchListener l;
    l.swallow = true;
    l.began = [this](const engine::Touch& t) { return touch_began(t); };
    add_touch_listener(std::move(l));
    // createScene has already made one; this covers a layer made through create() alone.
    if (!g1.common) g1.common = std::make_unique<Common>();
    g1.user_default = &engine::store();
    g1.common->bgm_select("bgm_casino.mp3");

    // The first play is staked (and stored) on entry.
    game = {};
    // Must precede the building of the screen, which reads coin_cnt and open_card from the started
    // game.
    game.start(coin_screen::draw());
    font_size = text_size() + 5;

    coin_screen::Frame f = coin_screen::build(this, "game_back1.jpg", game.coin_cnt, "0");
    coin_screen::add_yes_no(f, this, [this](engine::Node* s) { PushSelect(s); });
    g1.back_sprite = f.back_sprite;
    g1.coin_window = f.coin_window;
    g1.coin_window2 = f.coin_window2;
    g1.get_coin_sprite = f.get_coin_sprite;
    g1.coin_label = f.coin_label;
    g1.pot_label = f.second_label;
    g1.yes_no_menu = f.yes_no_menu;

    g1.big_small_menu = coin_screen::button_pair(this, "big.png", "big_pushed.png", "small.png", "small_pushed.png",
                                                 [this](engine::Node* s) { PushSelect2(s); }, 317, 290, 100, 1);

    g1.open_card_sprite = engine::Sprite::create(face(game.open_card));
    g1.open_card_sprite->set_position(180, 625);
    add_child(g1.open_card_sprite);
    g1.hidden_card_sprite = engine::Sprite::create("z2.png");
    g1.hidden_card_sprite->set_position(460, 625);
    add_child(g1.hidden_card_sprite);
    // The message pointers are copied after this call, and Set_Mes_Pos needs mes_label to be set.
    coin_screen::add_message(f, this);
    g1.mes_window = f.mes_window;
    g1.mes_label = f.mes_label;
    Set_Mes_Pos(1);
    return true;
}

void Game1::Card_No_Set() { game.Card_No_Set(coin_screen::draw()); }

// Used both for going on and for a new play: the second card is face down again and the guess
// buttons return.
void Game1::show_open_card() {
    g1.open_card_sprite->set_texture(face(game.open_card));
    g1.hidden_card_sprite->set_texture("z2.png");
    g1.big_small_menu->set_visible(true);
    Set_Mes_Pos(1);
}

void Game1::PushSelect2(engine::Node* sender) {
    // The buttons are hidden at the end of a guess, so a second tap on the same card is ignored
    // here.
    if (!sender || !g1.big_small_menu->visible()) return;
    g1.common->se_select("se_game.mp3");
    // The card is turned over before guess runs, so the picture cannot depend on what guess
    // changes in the game.
    g1.hidden_card_sprite->set_texture(face(game.hidden_card));
    const auto outcome = game.guess(sender->tag());
    if (outcome == coin_rules::HighLow::Outcome::Wrong) {
        Set_Mes_Pos(4);
        g1.yes_no_menu->set_visible(true);
    } else {
        g1.common->se_select("se_bs_win.mp3");
        g1.get_coin_sprite->set_texture("get_coin2.png");
        if (outcome == coin_rules::HighLow::Outcome::Right) {
            Set_Mes_Pos(3);
            g1.yes_no_menu->set_visible(true);
        } else {
            // The remaining outcome is the payout at the coin limit. It shows no yes/no buttons,
            // and the coin label is updated at once because the payout is already made.
            Set_Mes_Pos(0, fmt(tr(kJackpot), game.last_payout));
            coin_screen::set_number(g1.coin_label, game.coin_cnt);
        }
    }
    coin_screen::set_number(g1.pot_label, game.pot);
    g1.big_small_menu->set_visible(false);
}

void Game1::PushSelect(engine::Node* sender) {
    if (!sender || !g1.yes_no_menu->visible()) return;
    g1.get_coin_sprite->set_texture("get_coin.png");
    // Tag 1 is yes; any other tag counts as no.
    const bool yes = sender->tag() == 1;
    if (game.game_state == 1) {
        if (yes) {
            // Going on leaves the pot label as it is, while a new play below sets it to 0.
            game.go_on(coin_screen::draw());
            show_open_card();
        } else {
            game.collect();
            Set_Mes_Pos(0, fmt(tr(kEarned), game.last_payout));
            coin_screen::set_number(g1.coin_label, game.coin_cnt);
            // The pot shows what was collected until the next play.
            coin_screen::set_number(g1.pot_label, game.last_payout);
        }
        g1.yes_no_menu->set_visible(false);
    } else if (game.game_state == 3) {
        if (!yes) {
            g1.yes_no_menu->set_visible(false);
            coin_screen::leave(coin_rules::Game::HighLow);
            return;
        }
        // When the play cannot be paid for, the message asks for 30 coins and the yes/no buttons
        // stay, so the player can still answer no and leave.
        if (!game.new_play(coin_screen::draw())) {
            Set_Mes_Pos(2);
            return;
        }
        g1.yes_no_menu->set_visible(false);
        coin_screen::set_number(g1.coin_label, game.coin_cnt);
        coin_screen::set_number(g1.pot_label, 0);
        show_open_card();
    }
}

bool Game1::touch_began(const engine::Touch&) {
    // Other states ignore the touch. In state 2 the rules move on first, then the question and its
    // buttons appear for PushSelect.
    if (game.game_state == 2) {
        game.touch();
        Set_Mes_Pos(5);
        g1.yes_no_menu->set_visible(true);
    }
    // The touch is claimed in every state, and as the listener swallows, it does not reach
    // listeners behind this layer.
    return true;
}

void Game1::Set_Mes_Pos(int kind, const std::string& text) {
    // Kinds 1 to 5 use the fixed lines and ignore text; any other kind shows text, so kind 0
    // without text blanks the message.
    coin_screen::place_message(g1.mes_label, kind >= 1 && kind <= 5 ? tr(kLines[kind]) : text);
}

void register_game1_scene() {
    register_scene("Game1", &Game1::createScene);
}

}  // namespace ril
