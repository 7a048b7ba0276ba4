/*
 * Holds the scripted battle's messages as constant pairs, from which pick() returns one string.
 * Many are printf patterns: the caller passes the same arguments whichever language comes back, so
 * both strings of a pair must take the same conversions in the same order.
 */
#pragma once
// Every text the scripted battle shows, in both languages.
namespace ril::scripted {

// Both pointers refer to string literals, which live as long as the program and are not to be
// freed.
struct Text {
    const char* jp;
    const char* en;
};

// The text in the language chosen by "english" (any value but 0 is English).
const char* pick(const Text& t);

namespace text {
inline constexpr Text kAppeared{"モンスターがあらわれた！", "Monsters are appeared!!"};
inline constexpr Text kItem{"アイテム", "Item"};
inline constexpr Text kChooseCharacter{"キャラクターを選択！", "Choose the character!"};
inline constexpr Text kChooseAction{"行動を選択！", "Choose your action!"};
inline constexpr Text kChooseTarget{"対象のキャラクターを選択！", "Choose the target character!"};
inline constexpr Text kAttackOn{"攻撃→%s", "Attack→%s"};
inline constexpr Text kDefense{"防御", "Defense"};
inline constexpr Text kNotInBattle{"戦闘中は使えません", "You can't use this while in battle."};
inline constexpr Text kCanNotUse{"使えません", "can not use"};
inline constexpr Text kAttack{"%sの攻撃", "%s Attack!"};
inline constexpr Text kUsed{"%sは%sを使った", "%s used %s!"};
inline constexpr Text kDefending{"%sは身を守っている！", "%s is defensing!"};
// The first %s is the line shown above the result; with Palpy and 9 the second line reads "Gave
// Palpy 9 damage."
inline constexpr Text kGave{"%s\n%sに%dダメージを与えた", "%s\nGave %s %d damage."};
inline constexpr Text kReceived{"%s\n%sは%dダメージを受けた", "%s\n%s received %d damage."};

// Tutorial answers.
inline constexpr Text kGood{"よし、そうだ。", "Good"};
inline constexpr Text kRunScold{"こらこら。  \n訓練中に逃げてどうする？",
                                "Oh, hey. What’s more important\nthan this combat exercise?"};
inline constexpr Text kRepeatScold{"こらこら。  \n訓練中にリピートは良くないぞ？",
                                   "Oh, hey. What’s more important\nthan this combat exercise?"};
inline constexpr Text kFirstTurnDone{"よし、いいだろう。", "Alright."};
inline constexpr Text kSecondTurnDone{"よし、いいぞ。  \nその調子だ。", "Good.\nYou are making progress."};

// The auto-played fight.
inline constexpr Text kGrandNova{"シドはグランドノヴァを唱えた", "Sid chanted grand nova"};
// Nothing separates the first %s from the word after it, so that argument has to bring its own
// space or line break.
inline constexpr Text kDefeated{"%s%sを倒した！\n", "%sdefeated %s!\n"};
}  // namespace text

}  // namespace ril::scripted
