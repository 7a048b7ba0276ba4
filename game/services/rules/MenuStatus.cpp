/*
 * Builds the status page's texts by reading one character's stored values through formatted keys
 * and joining them into newline-separated columns. Status_Texts gathers all three sub-pages in one
 * call and leans on small helpers for single numbers and spell columns. Nothing is kept between
 * calls, so a change in the store shows only once the texts are built again.
 */
#include "game/services/rules/MenuStatus.hpp"

#include "game/core/Common.hpp"
#include "game/core/Keys.hpp"
#include "game/services/rules/RulesText.hpp"

namespace ril::menu_rules {

using rules_text::fmt;
using rules_text::item_name;

namespace {

std::string value_line(const char* pattern, int character) {
    return fmt("%i", get_int(key(pattern, character)));
}

std::string spell_column(int character, int first, int last) {
    std::string out;
    for (int i = first; i <= last; ++i) {
        const int spell = get_int(keys::pc_mahou(character, i));
        if (spell != 0) out += get_string(keys::mahou(spell));
        // The break is added for an empty position too, so each spell keeps its own row: with only
        // position 3 filled, its name follows two blank lines.
        out += "\n";
    }
    return out;
}

}  // namespace

std::string Next_Level_Text(int character) {
    const int lv = get_int(keys::lv(character));
    if (lv == 99) return "-";
    Common common;
    return fmt("%i", common.lvup_exp_check(character, lv) - get_int(keys::exp(character)));
}

StatusTexts Status_Texts(int character) {
    StatusTexts t;
    const int c = character;
    t.job = get_string(keys::job(c));

    t.st_values = "： " + value_line("pw%i", c) + "\n： " + value_line("sp%i", c) + "\n： " +
                  value_line("mi%i", c) + "\n\n： " + value_line("max_hp%i", c) + "\n： " +
                  value_line("max_mp%i", c) + "\n\n： " + value_line("at%i", c) + "\n： " +
                  value_line("df%i", c) + "\n\n： " + value_line("exp%i", c) + "\n： " + Next_Level_Text(c);

    // An empty gear slot shows the bare "： " on its line.
    auto gear = [c](const char* pattern) {
        const int id = get_int(key(pattern, c));
        return id == 0 ? std::string() : item_name(id);
    };
    t.eq_values = "： " + gear("pc_buki%i") + "\n： " + gear("pc_yoroi%i") + "\n： " + gear("pc_tate%i") +
                  "\n： " + gear("pc_kabuto%i") + "\n： " + gear("pc_akuse%i");

    for (int d = 1; d <= 6; ++d) {
        const int abi = get_int(keys::pc_abi(c, d));
        // Unlike the spells, empty ability slots leave no line. Ability 4 takes its name from item
        // 604.
        if (abi != 0) t.abi_text += item_name(600 + abi) + "\n";
    }

    t.spell_text1 = spell_column(c, 1, 20);
    t.spell_text2 = spell_column(c, 21, 40);
    return t;
}

int Status_Page_Turn(int page, int delta) {
    // The remainder keeps the sign of the dividend, so page 0 with delta -1 gives -1 and needs the
    // 3 added back.
    const int next = (page + delta) % kStatusPages;
    return next < 0 ? next + kStatusPages : next;
}

}  // namespace ril::menu_rules
