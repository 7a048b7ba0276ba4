// Hit-and-Blow on screen; the secret, scores, prizes and coins are the rules'
// (coin_rules::HitAndBlow).
#include "game/games/Game2.hpp"

#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/games/CoinGameScreen.hpp"
#include "game/core/registry/SceneRegistry.hpp"
#include "game/services/MenuBuild.hpp"
#include "game/services/rules/RulesText.hpp"

namespace ril {

// Shared by the layer, its button callbacks and the helpers. The node pointers are plain pointers
// into the current scene's tree, while common is owned here and goes when g2 is reassigned.
Game2cls g2;

using rules_text::fmt;
using rules_text::Text2;
using rules_text::tr;

namespace {
// Indexed by the kind given to Set_Mes_Pos. Entry 0 only keeps the numbering 1-based, as kind 0
// shows the caller's text instead. A further line also needs the upper bound in Set_Mes_Pos
// raised.
constexpr Text2 kLines[5] = {
    {"", ""},
    {"４桁の数を予想してCHECKを押してください", "Guess the 4-digits and hit CHECK."},
    {"同じ数字を２カ所以上では使えません", "You can't use the same numbers\non two places."},
    {"１プレイ１００枚のコインが必要になります", "1 play requires 100 coins."},
    {"ゲームを続けますか？", "Would you like to continue?"},
};
constexpr Text2 kWin{"正解しました！\n%i枚のコインを獲得しました", "You got it right!\nYou earned %i coins."};
// Arguments in order: misses so far, the four digits, hits, blows. Both languages get the same
// argument list, so their placeholders must agree in number, type and order; kHistory takes the
// same list.
constexpr Text2 kMiss{"外れ！\n%i回目　 %i%i%i%i　 HIT×%i　 BLOW×%i", "MISS!\nchallenge%i　 %i%i%i%i　 HIT×%i　 BLOW×%i"};
constexpr Text2 kHistory{"%i回目　 %i%i%i%i　 HIT×%i　 BLOW×%i", "challenge%i　 %i%i%i%i　 HIT×%i　 BLOW×%i"};
constexpr Text2 kLost{"８回ミスしたので失敗になります\n答えは%i%i%i%iでした",
                      "You missed 8 tries so you fail.\nThe answer was %i%i%i%i"};
// Index 0 is unused, so that a position 1-4 serves as index here, in digit_item and in game.digit,
// and as button tag.
constexpr float kDigitX[5] = {0, 125, 255, 385, 515};
}  // namespace

// createScene may have handed g2 to a newer layer before this one is destroyed, so the pointer is
// cleared only while it still names this layer.
Game2::~Game2() {
    if (g2.game_layer == this) g2.game_layer = nullptr;
}

engine::Scene* Game2::createScene() {
    // Drops the node pointers of the previous scene. It has to happen before create(), because
    // init() fills g2 with the new nodes.
    g2 = Game2cls{};
    g2.common = std::make_unique<Common>();
    g2.root_scene = engine::Scene::create();
    if (Game2* layer = create()) {
        g2.game_layer = layer;
        g2.root_scene->add_child(layer);
    }
    return g2.root_scene;
}

Game2* Game2::create() {
    auto* layer = engine::make<Game2>();
    return layer->init() ? layer : nullptr;
}

bool Game2::init() {
    engine::TouchListener l;
    l.swallow = true;
    l.began = [this](const engine::Touch& t) { return touch_began(t); };
    add_touch_listener(std::move(l));
    // createScene has already made one; this covers a layer made through create() alone.
    if (!g2.common) g2.common = std::make_unique<Common>();
    g2.user_default = &engine::store();
    g2.common->bgm_select("bgm_casino.mp3");

    // The first game is staked (and stored) on entry; the secret is drawn with it.
    game = {};
    // Has to run before the frame is built, which shows the count after the stake and the prize
    // for a win without a miss.
    game.start(coin_screen::draw());
    font_size = text_size() + 5;

    coin_screen::Frame f = coin_screen::build(this, "game_back2.jpg", game.coin_cnt, std::to_string(game.prize));
    g2.back_sprite = f.back_sprite;
    g2.coin_window = f.coin_window;
    g2.coin_window2 = f.coin_window2;
    g2.get_coin_sprite = f.get_coin_sprite;
    g2.coin_label = f.coin_label;
    g2.prize_label = f.second_label;

    g2.num_window = ui::sprite(this, "num_window.png", 320, 740);
    for (int p = 1; p <= 4; ++p) {
        const size_t i = static_cast<size_t>(p);
        // The position is passed as the button's tag, and NumPush reads it back from the sender.
        // The first picture is no1.png because start() sets all four digits to 1.
        g2.digit_menu[i] = ui::button(this, "no1.png", "no1.png", kDigitX[i], 740,
                                      [this](engine::Node* s) { NumPush(s); }, &g2.digit_item[i], p);
    }
    g2.check_menu = ui::button(this, "check_btn.png", "check_btn.png", 320, 570,
                               [this](engine::Node* s) { PushCheck(s); }, &g2.check_item, engine::kNoTag, 1);
    const float msize = static_cast<float>(text_size());
    // One row per miss, 42 apart going down: row 1 at y 455, row 8 at 455 - 42 * 7 = 161.
    for (int n = 1; n <= 8; ++n)
        g2.hist_label[static_cast<size_t>(n)] = ui::label(this, "", msize, ui::kWhite, 80, 455.0f - 42.0f * (n - 1));
    // The yes/no pair stands over the history lines.
    coin_screen::add_yes_no(f, this, [this](engine::Node* s) { PushSelect3(s); });
    g2.yes_no_menu = f.yes_no_menu;
    coin_screen::add_message(f, this);
    g2.mes_window = f.mes_window;
    g2.mes_label = f.mes_label;
    Set_Mes_Pos(1);
    return true;
}

// Draws a new secret only; coins, prize, misses and the digits shown stay as they are.
void Game2::Atari_Set() { game.Atari_Set(coin_screen::draw()); }

void Game2::digit_picture(int position) {
    // The digit is 1-9, so the pictures used are no1.png to no9.png. Call it after each change of
    // game.digit, as nothing else updates the button.
    const std::string pic = fmt("no%i.png", game.digit[static_cast<size_t>(position)]);
    ui::set_pictures(g2.digit_item[static_cast<size_t>(position)], pic, pic);
}

void Game2::NumPush(engine::Node* sender) {
    if (!sender) return;
    g2.common->se_select("se_select.mp3");
    // The rules return 0 for a tag outside 1-4. Testing it keeps digit_picture from indexing
    // digit_item with such a tag.
    if (game.NumPush(sender->tag()) != 0) digit_picture(sender->tag());
}

void Game2::PushCheck(engine::Node*) {
    // The hidden button marks a finished game. The rules' PushCheck does not look at the phase
    // itself, so a press let through here would be scored again.
    if (!g2.check_menu->visible()) return;
    g2.common->se_select("se_check.mp3");
    using Check = coin_rules::HitAndBlow::Check;
    const auto& d = game.digit;
    switch (game.PushCheck()) {
        // A repeated digit costs no try: the rules return before they count or score, so the prize
        // and the history stay as they are.
        case Check::Repeat: Set_Mes_Pos(2); return;
        case Check::Win:
            g2.common->se_select("se_hb_win.mp3");
            g2.get_coin_sprite->set_texture("get_coin2.png");
            // The amount comes from last_payout because the rules have already set prize to 0 at
            // this point.
            Set_Mes_Pos(0, fmt(tr(kWin), game.last_payout));
            coin_screen::set_number(g2.coin_label, game.coin_cnt);
            // The prize shows what was won until the next game.
            g2.check_menu->set_visible(false);
            return;
        case Check::Miss:
            Set_Mes_Pos(0, fmt(tr(kMiss), game.miss_cnt, d[1], d[2], d[3], d[4], game.hit_cnt, game.blow_cnt));
            // miss_cnt already includes this miss, so the first one goes to row 1. The eighth
            // comes back as Lost and writes no history row.
            g2.hist_label[static_cast<size_t>(game.miss_cnt)]->set_text(
                fmt(tr(kHistory), game.miss_cnt, d[1], d[2], d[3], d[4], game.hit_cnt, game.blow_cnt));
            coin_screen::set_number(g2.prize_label, game.prize);
            return;
        case Check::Lost: {
            const auto& a = game.answer;
            Set_Mes_Pos(0, fmt(tr(kLost), a[1], a[2], a[3], a[4]));
            coin_screen::set_number(g2.prize_label, 0);
            // Stays hidden until PushSelect3 has started another game.
            g2.check_menu->set_visible(false);
            return;
        }
    }
}

void Game2::PushSelect3(engine::Node* sender) {
    if (!sender || !g2.yes_no_menu->visible()) return;
    g2.get_coin_sprite->set_texture("get_coin.png");
    if (sender->tag() != 1) {
        // The pair stays through the fade, which takes no touch.
        coin_screen::leave(coin_rules::Game::HitAndBlow);
        return;
    }
    // With fewer coins than the stake, nothing in the game has changed. The yes/no pair is left
    // visible, so the player can still answer no and leave.
    if (!game.new_game(coin_screen::draw())) {
        Set_Mes_Pos(3);
        return;
    }
    Set_Mes_Pos(1);
    coin_screen::set_number(g2.coin_label, game.coin_cnt);
    coin_screen::set_number(g2.prize_label, game.prize);
    g2.check_menu->set_visible(true);
    g2.yes_no_menu->set_visible(false);
    // new_game has put every digit back to 1, so the four pictures must be redrawn, and the rows
    // of the last game emptied, to match it.
    for (int p = 1; p <= 4; ++p) digit_picture(p);
    for (int n = 1; n <= 8; ++n) g2.hist_label[static_cast<size_t>(n)]->set_text("");
}

bool Game2::touch_began(const engine::Touch&) {
    // The first touch after a win or a loss moves the phase from 2 to 3 and brings up the
    // question, so the result stays readable until then. Later touches change nothing, as the
    // phase is no longer 2.
    if (game.game_state == 2) {
        game.touch();
        Set_Mes_Pos(4);
        g2.yes_no_menu->set_visible(true);
    }
    return true;
}

void Game2::Set_Mes_Pos(int kind, const std::string& text) {
    // Kinds 1-4 ignore text; any other kind shows it as given, even when empty.
    coin_screen::place_message(g2.mes_label, kind >= 1 && kind <= 4 ? tr(kLines[kind]) : text);
}

void register_game2_scene() {
    register_scene("Game2", &Game2::createScene);
}

}  // namespace ril
