#pragma once
// Items page of the party menu: the bag shown five to a page, item effects and their targets,
// giving, throwing away, and removing an entry from a bag.
#include <string>
#include <vector>

#include "game/services/rules/MenuParty.hpp"

namespace ril::menu_rules {

inline constexpr int kRowsPerPage = 5;

struct BagRow {
    int position;  // bag position, from 1
    int id;
    std::string name;
    int icon;      // "item_icon%d.png"
    bool equipped;
};

// Rows of one page of the character's bag (at most five; none past the bag's end).
std::vector<BagRow> Bag_Rows(int character, int page);
int Bag_Max_Page(int character);

// Description shown when a row is first pressed: the item's text, and for gear also its stats.
std::string Item_Describe(int id);

// Per party slot, for gear: the member cannot wear it / needs the blessing for it.
struct WearMark {
    bool cannot_wear = false;
    bool needs_blessing = false;
};
std::vector<WearMark> Item_Wear_Marks(const MenuParty& party, int id);  // indexed by slot, 0 empty

// The bag position is one the character wears.
bool Menu_Soubi_Check(int character, int position);

// Removes a bag entry, moving the later entries and their worn positions up by one. With an
// expected id the entry is removed only when it holds that id (else the first entry that does).
void item_delete(int character, int position, int expected_id = -1);

enum class ItemUse { Unusable, Warp, Escape, ChooseTarget };
ItemUse Item_Use_Kind(int id);

struct ItemResult {
    bool done = false;  // false: refused; the bag and every value are as they were
    std::string message;
    int amount = 0;             // rolled heal or seed amount
    bool hpmp_changed = false;  // the target's HP/MP labels need refreshing
};

// The use button on a bag entry: the message for an item that cannot be used (empty otherwise).
std::string Item_Use_Refusal(int id);

// Uses the item at the user's bag position on the target character; on success the item leaves
// the user's bag.
ItemResult Item_Use(int user, int position, int target);

// Gives the entry at the giver's bag position to the receiver.
ItemResult Item_Give(int giver, int position, int receiver);

// The throw button: the refusal for worn gear (empty when it may be thrown away).
std::string Item_Throw_Refusal(int character, int position);
// "Yes" to the throw question.
ItemResult Item_Throw(int character, int position);

}  // namespace ril::menu_rules
