#include "game/places/ending/Map112_1.hpp"

#include "engine/platform.hpp"
#include "engine/render.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/scenes/place/ContentPlace.hpp"

namespace ril {

namespace {
constexpr int kReviewZ = 100;
constexpr int kReviewMenuZ = 110;
constexpr float kReviewBelow = 140;
constexpr float kTitleFade = 3.0f;
constexpr int kTempleStage = 5;
constexpr int kReunionStage = 7;
}  // namespace

const place::PlaceDef& Map112_1::data() {
    static const place::PlaceDef def = [] {
        place::PlaceDef d = place::make_place_def(shell_name());
        d.no_overlays = true;
        return d;
    }();
    return def;
}

Map112_1::Map112_1() {
    // A line that holds its time moves on by itself: taps never close an ending talk.
    register_hook("next_line", [this] {
        if (kaiwa_cnt == 0 || kaiwa_cnt >= kaiwa_max) return;
        ++kaiwa_cnt;
        talk.kaiwa_set();
    });
    register_hook("review", [this] { show_review(); });
}

std::string Map112_1::party_picture(int slot, int code, bool at_build) {
    const int stage = place::PlaceCore::start_no;
    if (slot == 1 && !at_build && (stage == kTempleStage || stage == kReunionStage)) return key("pc1_%d.png", code);
    return TalkScene::party_picture(slot, code, at_build);
}

void Map112_1::show_review() {
    // The game counts as cleared once the prompt shows, whatever is pressed after.
    set_int(stored::gameclear, 1);
    flush();
    stop_timers();
    Map112_1cls& r = rec();
    const bool en = english();
    // The prompt sits at the screen's centre wherever the last stage's walk left the view.
    const engine::Vec2 at = r.field_layer->to_local({engine::kDesignWidth / 2, engine::kDesignHeight / 2});
    if (!r.review_back) {
        r.review_back = engine::Sprite::create(en ? "review_back_eng.png" : "review_back.png");
        r.review_back->set_position(at.x, at.y);
        r.field_layer->add_child(r.review_back, kReviewZ);
        std::vector<engine::MenuItemImage*> items;
        for (int tag = 1; tag <= 3; ++tag) {
            std::string pic = "review_btn" + std::to_string(tag) + (en ? "_eng.png" : ".png");
            auto* b = engine::MenuItemImage::create(pic, pic, [this, tag](engine::Node*) { PushSelect(tag); });
            b->set_tag(tag);
            items.push_back(b);
        }
        r.review_menu = engine::Menu::create(items);
        r.review_menu->align_items_vertically();
        r.review_menu->set_position(at.x, at.y - kReviewBelow);
        r.field_layer->add_child(r.review_menu, kReviewMenuZ);
    }
    r.review_back->set_visible(true);
    r.review_menu->set_visible(true);
}

void Map112_1::PushSelect(int tag) {
    Map112_1cls& r = rec();
    if (!r.review_menu || !r.review_menu->visible()) return;
    if (tag == 1) {
        // An empty address opens nothing; the prompt stays for another press.
        engine::open_url(get_string(stored::reviewurl, ""));
        return;
    }
    r.review_back->set_visible(false);
    r.review_menu->set_visible(false);
    leave_to("Newgame", 0, kTitleFade);
}

RIL_PLACE_SHELL(Map112_1)

}  // namespace ril
