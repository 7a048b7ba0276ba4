#pragma once
// The party as the menu shows it, and the page arithmetic every list of the menu shares.
#include <array>
#include <cstddef>

namespace ril::menu_rules {

// Party slots 1-4 as the menu shows them; entry 0 stays empty.
struct MenuParty {
    std::array<int, 5> member_id{};  // character id per slot ("member1".."member4")
    int pc_end = 1;                  // shown slots plus 1 (loop bound)

    int shown() const { return pc_end - 1; }
    bool has_slot(int slot) const { return slot >= 1 && slot < pc_end; }
    int character(int slot) const { return has_slot(slot) ? member_id[static_cast<std::size_t>(slot)] : 0; }
};

// Reads the party: "member" slots (kept within 0-4), but only slot 1 during the arena tournament
// ("story_flg" 37 with "map24flg" above 0).
MenuParty Menu_Party();

// The keys the place scene watches: opening the menu sets "menu"; closing it from the top level
// also lets scripts and animations run again ("eventstop", "animestop").
void Menu_Open();
void Menu_Close();

// Last page of a list of count entries, per_page to a page: 0 for an empty list.
int Get_Max_Page(int count, int per_page);

}  // namespace ril::menu_rules
