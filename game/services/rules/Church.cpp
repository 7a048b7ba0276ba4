/*
 * Decides whether a revival or a blessing may happen, carries it out on the stored values, and
 * supplies the priest's words and the town's music. Both actions run their checks again at the
 * moment they act, so if the purse, the orbs or the class flag changed after the question was
 * asked, the answer is a refusal with nothing written. No function here keeps state between calls.
 * The list of taught spells and the blessing itself use the same lookup by level, which keeps
 * their contents and order alike.
 */
#include "game/services/rules/Church.hpp"

#include "game/core/Common.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/services/rules/RulesText.hpp"

namespace ril::church_rules {

using rules_text::fmt;
using rules_text::Text2;
using rules_text::tr;

namespace {

// Character 3's spells by level, levels 3 to 41 (0: none at that level).
constexpr signed char kSpellsOfCharacter3[39] = {
    1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0,  // 3-22
    0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 4, 0, 10,    // 23-41
};

// Gives the spell learned at exactly this level, or 0 for none; callers walk the levels upward
// from 1 and keep the non-zero results. A character without a case learns nothing from a blessing.
int bless_spell(int character, int level) {
    switch (character) {
        case 1:
        case 6:
            return level == 42 ? 10 : 0;
        case 2:
            switch (level) {
                case 10: return 61;
                case 38: return 10;
                case 40: return 13;
                case 43: return 11;
                default: return 0;
            }
        case 3:
            // The table starts at level 3, so level 17 reads index 14 and gives spell 2. The range
            // test must come first, because other levels would index outside the 39 entries.
            return (level >= 3 && level <= 41) ? kSpellsOfCharacter3[level - 3] : 0;
        default:
            return 0;
    }
}

struct JobTitle {
    int character;
    Text2 title;
};

// A character with no entry, such as 5, keeps the stored title when blessed.
constexpr JobTitle kBlessedTitles[] = {
    {1, {"オサノスの剣士", "swordsman of Susanoo"}},
    {2, {"オサノスの聖女", "Saint lady of Susanoo"}},
    {3, {"百識の賢者", "Grand Sorcerer"}},
    {4, {"覇剣の騎士", "Knight with true loyalty"}},
    {6, {"オサノスの剣士", "swordsman of Susanoo"}},
};

// The index is the line number less one, and Priest_Line repeats the size 15 as its upper limit.
// Inserting a line in the middle shifts the numbers that callers pass.
constexpr Text2 kPriestLines[15] = {
    {"他にも何か困りごとはあるかね？", "Anything else?"},
    {"よし、これで\n聖霊の祝福が授けられた。", "Okay, with this, you have received\nthe blessing of the Holy spirit."},
    {"聖霊よ、われらの父よ。", "Our father, the Great Holy Spirit."},
    {"聖霊の祝福を受けるには\n「祝福のオーブ」が必要じゃ。",
     "You will need \"Blessed Orb\" to get\nblessing of Holy Spirit."},
    {"聖霊の祝福じゃな。", "It's the blessing of the Holy spirit."},
    {"誰を回復するのかね？", "Who shall I heal?"},
    {"誰が祝福を受けるのかね？", "Who's going to receive the\nblessing?"},
    {"今はまだ祝福を受けられないようじゃ。", "You can't receive a blessing right\nnow."},
    {"既に祝福を受けているようじゃ。", "Look's like they've already\nreceived a blessing"},
    {"生きているようじゃが？", "It looks like it's alive?"},
    {"その力、広く人々のために\n役立てるようにの。", "Your power, will be of great use\nto a lot of people."},
    {"気をつけて行きなさい。\n聖霊のご加護があらんことを。", "Be careful.\nMay the Holy Spirit be with us."},
    {"今こそここに解き放ちたまえ！", "Now is the time to release it!"},
    {"願わくば御名を祟めさせたまえ。\nその力を分ち与えたまえ。",
     "Hopefully, we will raise your name,\nand divide your power."},
    {"傷つき倒れた者を癒し、\n再び立ち上がる力を与えたまえ！",
     "Heal those who have fallen, and\ngive them the power to stand up\nonce again!"},
};

}  // namespace

int Revival_Price(int character) { return level(character) * 10; }

// HP is tested first, so a living character is reported as Alive with price 0 even when the purse
// is short. A purse equal to the price is enough: at level 12 the price is 120, so 120 Ril pass
// and 119 give NotEnough, with the 120 returned for the message.
ReviveCheck Revive_Check(int character) {
    if (hp_now(character) != 0) return {ReviveRefusal::Alive, 0};
    const int price = Revival_Price(character);
    if (get_int(active_purse_key()) < price) return {ReviveRefusal::NotEnough, price};
    return {ReviveRefusal::None, price};
}

bool Church_Revive(int character) {
    const ReviveCheck check = Revive_Check(character);
    if (check.refusal != ReviveRefusal::None) return false;
    // The key is fetched once, so the amount is read from and written back to the same purse. The
    // check just above found at least the price in it.
    const char* purse = active_purse_key();
    set_int(purse, get_int(purse) - check.price);
    set_int(keys::now_hp(character), hp_bound(character));
    set_int(keys::now_mp(character), mp_bound(character));
    // The payment and the revival are one action: one flush.
    flush();
    return true;
}

BlessRefusal Bless_Start_Check() { return get_int(stored::orb) > 0 ? BlessRefusal::None : BlessRefusal::NoOrb; }

// The class flag is tested first, so a blessed character 3 gets AlreadyBlessed even while
// crack_check returns 1. The orb is not looked at here; Church_Bless joins this check with
// Bless_Start_Check.
BlessRefusal Bless_Check(int character) {
    if (get_bool(keys::jobchange(character))) return BlessRefusal::AlreadyBlessed;
    Common common;
    if (common.crack_check() == 1 && character == 3) return BlessRefusal::NotNow;
    return BlessRefusal::None;
}

// Character 2 at level 40 gives 61, 10, 13; the spell of level 43 is left out. The list is empty
// when no level reached so far has a spell.
std::vector<int> Bless_Spells(int character, int level) {
    std::vector<int> out;
    for (int l = 1; l <= level; ++l) {
        const int spell = bless_spell(character, l);
        if (spell != 0) out.push_back(spell);
    }
    return out;
}

bool Church_Bless(int character) {
    if (Bless_Start_Check() != BlessRefusal::None || Bless_Check(character) != BlessRefusal::None) return false;
    // Orbs are read now, not when the church opened, so an orb found meanwhile is not lost.
    set_int(stored::orb, get_int(stored::orb) - 1);
    flush();
    // From here on Bless_Check refuses this character, which keeps a second call from taking
    // another orb and adding the same spells again.
    set_bool(keys::jobchange(character), true);
    for (const JobTitle& t : kBlessedTitles) {
        // The title is stored as finished text in the language in use now, not as a number to
        // translate when it is shown.
        if (t.character == character) set_string(keys::job(character), tr(t.title));
    }
    flush();
    // Known spells stay where they are and new ones go behind them: with 4 known, character 2 at
    // level 40 gets slots 5, 6 and 7, and the count ends at 7.
    int n = get_int(keys::pc_mahoucnt(character));
    const int level = get_int(keys::lv(character));
    for (int l = 1; l <= level; ++l) {
        const int spell = bless_spell(character, l);
        if (spell == 0) continue;
        ++n;
        // The spell is written before the count, so the count never covers a slot that is not
        // filled yet.
        set_int(keys::pc_mahou(character, n), spell);
        set_int(keys::pc_mahoucnt(character), n);
        flush();
    }
    return true;
}

// Maps not listed get bgm_f3.mp3, so a new map needs a case only when it plays something else. The
// result points to a string literal; the caller must not free it.
const char* Church_BGM(int lastmap) {
    switch (lastmap) {
        case 1:
            return "bgm_f6.mp3";
        case 6: case 40: case 145: case 155: case 171: case 222:
            return "bgm_f5.mp3";
        case 15: case 90: case 156: case 172: case 223: case 238: case 245:
            return "bgm_f4.mp3";
        case 18: case 31: case 45: case 103: case 123: case 135: case 154: case 221:
            return "bgm_f2.mp3";
        case 43: case 97:
            return "bgm_f7.mp3";
        case 52: case 89: case 102:
            return "bgm_f8.mp3";
        default:
            return "bgm_f3.mp3";
    }
}

std::string Priest_Line(int line) {
    if (line < 1 || line > 15) return {};
    return tr(kPriestLines[line - 1]);
}

// Each translation needs its one %d, since the same price is filled into whichever text tr picks.
std::string Revive_Price_Question(int price) {
    static constexpr Text2 kText{"回復の儀式には\n%dリルが必要じゃが、よいかね？",
                                 "The recovery ceremony requires\n%d Rils, is that okay?"};
    return fmt(tr(kText), price);
}

std::string Revive_Too_Poor(int price) {
    static constexpr Text2 kText{"儀式には%dリルが必要じゃが\nリルが足りないようじゃ。",
                                 "The recovery ceremony requires\n%d Rils, looks like you don't have\nenough."};
    return fmt(tr(kText), price);
}

std::string Bless_Prayer(const std::string& name) {
    static constexpr Text2 kText{"この者、%sの\n奥底に秘められし大いなる力。",
                                 "This person, %s has a great power\nhidden deep within."};
    return fmt(tr(kText), name.c_str());
}

}  // namespace ril::church_rules
