#include "game/core/VersionUp.hpp"

#include <iterator>

#include "game/core/Common_data.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"

namespace ril {

namespace {

// A step's keys are written before its "version_check" value, so a store cut off in the middle of
// a step runs the step again on the next start instead of skipping the rest of it.
void finish_step(int step) {
    set_int(stored::version_check, step);
    flush();
}

// These texts were added in Japanese only; the next language change or new game rewrites them.
void step1() {
    set_string(keys::item_data(604), "装備できるアビリティが2つ増える\n※類似アビリティの重複なし");
    set_string(keys::item_data(611), "装備できるアビリティが3つ増える\n※類似アビリティの重複なし");
    set_string(keys::item_data(615), "戦闘勝利後の取得リルが2倍になる\n※１人のみ有効");
    set_string(keys::item_data(619), "戦闘勝利後の取得経験値が2倍になる\n※類似アビリティの重複なし");
    set_string(keys::item_data(625), "戦闘勝利後の取得経験値が3倍になる\n※類似アビリティの重複なし");
    set_string(keys::ruura_name(37), "老人の家");
}

void step2() {
    set_int(stored::max_coupon, 7);
    set_int(keys::coupon_get(7), 1);
}

void step3() {
    set_string(keys::item_data(313), "聖霊に認められた勇者のための伝説の神盾");
    set_string(keys::item_data(314), "素晴らしい防御力を誇る真の騎士のための聖盾");
}

void step4() {
    set_int(stored::max_coupon, 10);
    for (int n : {2, 4, 5}) set_int(keys::coupon_get(n), 2);
    for (int n : {8, 9, 10}) set_int(keys::coupon_get(n), 1);
}

void step5() { set_string(stored::reviewurl, review_page_address()); }

void step6() { set_string(keys::item(110), "アイアンソード"); }

void step7() {
    set_string(keys::item(626), "聖霊剣装備");
    set_string(keys::item_data(626), "聖霊剣が装備できるようになる");
    set_int(keys::item_buy(626), 2);
    set_int(keys::item_sell(626), 2);
    set_int(keys::item_buy(619), 2);
    set_int(keys::item_sell(619), 2);
}

constexpr void (*kSteps[])() = {step1, step2, step3, step4, step5, step6, step7};

}  // namespace

void VersionUp::version_check() {
    static_assert(std::size(kSteps) == kCurrent);
    for (int step = 1; step <= kCurrent; ++step) {
        int reached = get_int(stored::version_check);
        if (reached < 0) reached = 0;  // a damaged value upgrades from the start
        if (reached != step - 1) continue;
        kSteps[step - 1]();
        finish_step(step);
    }
}

}  // namespace ril
