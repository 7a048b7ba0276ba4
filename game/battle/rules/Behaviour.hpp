#pragma once
// Enemy behaviour: what each enemy does with its roll 0-9, and the decision and message steps of
// an enemy's action that the turn engine runs step by step.
#include "game/battle/rules/BattleState.hpp"

namespace ril::battle {

enum class ActKind { Attack, Poison, Paralyze, Hypnotic, Mental, Double, Triple, Defend, Spell };

struct Act {
    ActKind kind;
    int spell;  // for Spell
    bool operator==(const Act&) const = default;
};

// The behaviour row of an enemy id for a roll; a plain attack for ids without a row.
Act enemy_action(int id, int roll);

// Which routine an enemy's action runs at this step.
enum class EnemyRoutine {
    None,      // an animation runs: nothing happens
    Confused,  // the confused message (step 1) or the end of the action (later steps)
    Asleep,    // the same for sleep
    Normal,    // Enemy_Normal_Attack
    Double,
    Triple,
    Defend,    // Enemy_bougyo
    Spell,     // Enemy_Mahou_Attack
};

// The head of Enemy_Attack: raises `mes_step`, handles confusion (its roll) and sleep, and picks
// the routine of the behaviour row (setting `e_attack_kind` or `mahou_no`). At step 1 of a
// confused or sleeping enemy the message is set.
EnemyRoutine Enemy_Attack(BattleState& b);

// Step-1 message of a plain attack or one of its variants; a plain attack rolls for the deadly
// attack (`critical` 1).
void Enemy_Normal_Attack_Message(BattleState& b);
// Step 1 of a double (hits 2) or triple (hits 3) attack: message and command.
void Enemy_Multi_Attack_Message(BattleState& b, int hits);
// Step 1 of defending.
void Enemy_bougyo(BattleState& b);
// Step 1 of a spell. Returns false when the enemy is sealed (the sealed message is shown and
// nothing is cast); otherwise sets the class and the chant message.
bool Enemy_Mahou_Message(BattleState& b);

}  // namespace ril::battle
