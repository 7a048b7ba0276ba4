#pragma once
// The combat tutorial's line table and the steps at which its presses are accepted. The steps a
// line does not advance (2, 9, 12, 17, 24) wait for a press or for the end of a turn.
#include "game/battle/scripted/Battle2Texts.hpp"

namespace ril::scripted {

enum class LineKind {
    Line,           // show the text, go to `next`
    TopMenu,        // show the fight / run / repeat menu
    TopMenuAtRest,  // the menu only while no command is being chosen (phase 0)
    Nothing,
};

struct TutorialLine {
    LineKind kind;
    Text text;
    int next;
};

// The row of a step; steps outside 0-24 do nothing.
TutorialLine tutorial_line(int step);

// Steps that wait for a press.
inline constexpr int kStepFight = 2;
inline constexpr int kStepAttack = 9;
inline constexpr int kStepTarget = 12;
inline constexpr int kStepDefend = 17;
inline constexpr int kStepItem = 24;

// A tap on a member panel chooses a member at these steps only.
inline bool panel_step(int step) { return step == kStepAttack || step == kStepDefend || step == kStepItem; }

}  // namespace ril::scripted
