/*
 * Holds the tutorial's dialogue as one constant table and hands out a row by its step number. A
 * row's place in the table is its step, and its `next` is an absolute step, so the table runs
 * itself only between waits. No row leads to 3, 10, 13 or 18: whoever drives the steps has to set
 * these once the awaited press or turn end has come.
 */
#include "game/battle/scripted/TutorialScript.hpp"

namespace ril::scripted {

namespace {

constexpr Text kNone{"", ""};

// Inserting or removing a row shifts every later step: the `next` values after it and the kStep
// constants in the header must be renumbered with it. Rows 2, 9, 12, 17 and 24 name themselves as
// `next`, which keeps the same prompt or menu in force however often the row is read.
constexpr TutorialLine kLines[] = {
    {LineKind::Line,
     {"戦闘に突入したらまず、【たたかう】  \n【にげる】【リピート】を選ぶんだ。",
      "When you got contact, first you can\ngo; [Fight], [Run], and [Repeat]."},
     1},
    {LineKind::Line, {"今はもちろん【たたかう】を選びなさい。", "Of course you will choose [Fight]\nnow."}, 2},
    {LineKind::TopMenu, kNone, 2},
    {LineKind::Line, {"次は行動を選ぶぞ。", "Next, you decide your action to take"}, 4},
    {LineKind::Line,
     {"戦闘中に取れる行動は４種類。  \n【攻撃】【魔法】【防御】【道具】だ。",
      "You have four different actions to\ntake during combat; [Attack],\n[Spell], [Defense], and [Items]."},
     5},
    {LineKind::Line, {"まずは基本の【攻撃】をしてみよう。", "Why not Attack, first of all basics?"}, 6},
    {LineKind::Line,
     {"攻撃させたいキャラクターをタップすると  \nコマンドのボタンが表示される。",
      "When you tap the character icon\nto take action, you will see the\ncommands."},
     7},
    {LineKind::Line, {"攻撃をするには、  \n【攻撃ボタン】を押すんだ。", "To attack, tap [Attack] of course."}, 8},
    {LineKind::Line, {"やってみなさい。", "Just do it."}, 9},
    {LineKind::Line, {"キャラクターを選択！", "Choose a character!"}, 9},
    {LineKind::Line, {"攻撃を選択したら、  \n次は攻撃する敵を選ぶんだ。", "Then, you will choose your target,\nright?"}, 11},
    {LineKind::Line, {"やってみなさい。", "Go ahead."}, 12},
    {LineKind::Line, {"攻撃対象を選択！", "Select target monster!"}, 12},
    {LineKind::Line, {"では次は、【防御】を選びなさい。", "Next, choose [Defense]."}, 14},
    {LineKind::Line, {"防御をすると  \n敵から受けるダメージを減らせるぞ。", "You will get less damage when\nyou defend yourself."}, 15},
    {LineKind::Line, {"防御をするには  \nキャラクターをタップしてから", "To defend, tap the character and"}, 16},
    {LineKind::Line, {"防御ボタンを押すんだ。", "then tap [Defense]."}, 17},
    {LineKind::TopMenuAtRest, kNone, 17},
    {LineKind::Line, {"では次は、【道具】を使ってみよう。", "For now, let’s use one of [Items]."}, 19},
    {LineKind::Line, {"道具を選択して  \n自分にきずぐすりを使ってみなさい。", "Go for it and try Healing Potion to\nyourself."}, 20},
    {LineKind::Line, {"道具を選択するには  \nキャラクターをタップしてから", "Tap the character as you already\nknow,"}, 21},
    {LineKind::Line, {"【道具】ボタンを押すんだ。", "then choose [Items]."}, 22},
    {LineKind::Line, {"道具を選択したら、  \n次は使う道具と相手を選ぶんだ。", "Now, choose your item and whom\nyou want to use it for."}, 23},
    {LineKind::Line, {"きずぐすりを選んで  \n自分に使ってみなさい。", "This time, you will use Healing\npotion to yourself."}, 24},
    {LineKind::TopMenuAtRest, kNone, 24},
};

}  // namespace

TutorialLine tutorial_line(int step) {
    constexpr int n = static_cast<int>(sizeof kLines / sizeof kLines[0]);
    // The table has 25 rows, so -1 and 25 both end here. The given step comes back as `next`, so a
    // caller that stores it stays where it was.
    if (step < 0 || step >= n) return {LineKind::Nothing, kNone, step};
    return kLines[step];
}

}  // namespace ril::scripted
