/*
 * Builds the party view the menu pages loop over, and sets or clears the stored keys that mark the
 * menu as open.
 */
#include "game/services/rules/MenuParty.hpp"

#include <algorithm>

#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"

namespace ril::menu_rules {

MenuParty Menu_Party() {
    MenuParty p;
    for (int s = 1; s <= 4; ++s) p.member_id[static_cast<size_t>(s)] = party_member(s);
    // A stored count outside 0-4 must not walk past the four slots.
    p.pc_end = party_size() + 1;
    // A bound of 2 leaves only slot 1; the other ids stay in member_id, but character() returns 0
    // for them.
    if (get_int(stored::story_flg) == 37 && get_int(stored::map24flg) > 0) p.pc_end = 2;
    return p;
}

void Menu_Open() {
    set_int(stored::menu, 1);
    flush();
}

void Menu_Close() {
    set_int(stored::menu, 0);
    set_int(stored::eventstop, 0);
    set_int(stored::animestop, 0);
    flush();
}

// Pages count from 0: at 5 per page, 10 entries end on page 1 and 11 on page 2.
int Get_Max_Page(int count, int per_page) {
    if (count <= 0 || per_page <= 0) return 0;
    return (count - 1) / per_page;
}

}  // namespace ril::menu_rules
