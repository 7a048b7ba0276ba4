#pragma once
// The eight rewards the check-in flowers are exchanged for: which one is due, handing it over,
// and the texts and marks of the exchange and the reward list.
#include <array>
#include <string>

#include "game/core/Common.hpp"

namespace ril::checkin_rules {

struct Reward {
    int flowers;
    int item;
};
inline constexpr std::array<Reward, 8> kRewards{{
    {1, 19}, {3, 422}, {5, 151}, {8, 152}, {11, 524}, {15, 315}, {19, 21}, {23, 153},
}};
inline constexpr int kAllGiven = 999;
// One past the last reward: the list's entry count.
inline constexpr int kListEntries = 9;

// The reward of index 1-8 ({0, 0} outside).
Reward Reward_Of(int index);
// "gps_item_get%i".
std::string Given_Key(int index);

struct Due {
    int due_no = 0;  // 0 nothing due, 1-8 the reward due, 999 all given
    int next_item = 0;
    int next_count = 0;
};
// The first reward reached and not given yet (in table order); when none, the next one still
// ahead of "gps_point".
Due Item_Get_Check();

enum class HandOver { Given, NoRoom, NotDue };
struct HandOverResult {
    HandOver kind = HandOver::NotDue;
    std::string text;
};
// Hands reward `due_no` to the first member with room, without the treasure sound: the item and
// its "gps_item_get%i" flag in one flush, the flag only when the item was picked up; "nose" is
// set only around that pick-up. With no room nothing is written and the reward stays due.
HandOverResult Hand_Over(Common& common, int due_no);

// ---- texts -----------------------------------------------------------------------------------

std::string Count_Text();
std::string Due_Text(int item);
std::string Next_Text(int count, int item);
// The list's flowers label ("%dflowers" / "%d枚").
std::string Flowers_Label(int flowers);
std::string Row_Placeholder();

// The reward list entry of a row on a page (1-based), 0 for a row past the last reward.
int List_Entry(int page, int row);
// The back picture of a member's window for the chosen reward: marked when it is equipment the
// character cannot wear.
std::string Equip_Back(Common& common, int character, int item);

}  // namespace ril::checkin_rules
