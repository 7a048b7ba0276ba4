/*
 * Works out which flower reward is due and hands it over, using the flower count and one "given"
 * flag per reward in the store. Item_Get_Check picks the index and Hand_Over gives that reward and
 * has its flag set, so the next check moves on. The remaining functions supply texts and list
 * marks and change nothing in the store.
 */
#include "game/games/rules/CheckinRewards.hpp"

#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/services/rules/RulesText.hpp"

namespace ril::checkin_rules {

using rules_text::fmt;
using rules_text::item_name;
using rules_text::Text2;
using rules_text::tr;

Reward Reward_Of(int index) {
    if (index < 1 || index > static_cast<int>(kRewards.size())) return {0, 0};
    return kRewards[static_cast<size_t>(index - 1)];
}

std::string Given_Key(int index) { return keys::gps_item_get(index); }

Due Item_Get_Check() {
    Due d;
    // The early returns below leave these at the first reward, so next_item and next_count tell
    // what lies ahead only when due_no is 0.
    d.next_item = kRewards[0].item;
    d.next_count = kRewards[0].flowers;
    // The last flag alone stands for all eight: the loop below offers the lowest index first, so
    // reward 8 comes up only after the others are given.
    if (get_bool(Given_Key(8))) {
        d.due_no = kAllGiven;
        return d;
    }
    const int points = get_int(stored::gps_point);
    // With 6 flowers and rewards 1 and 2 given, index 3 (5 flowers) is due. Once that is given
    // too, nothing is due and the next one is at 8 flowers.
    for (int i = 1; i <= 8; ++i) {
        if (points >= Reward_Of(i).flowers && !get_bool(Given_Key(i))) {
            d.due_no = i;
            return d;
        }
    }
    for (const Reward& r : kRewards) {
        if (r.flowers > points) {
            d.next_item = r.item;
            d.next_count = r.flowers;
            break;
        }
    }
    return d;
}

HandOverResult Hand_Over(Common& common, int due_no) {
    HandOverResult out;
    const Reward r = Reward_Of(due_no);
    // Item 0 means an index outside 1-8. That and a reward already given both return NotDue.
    if (r.item == 0 || get_bool(Given_Key(due_no))) return out;
    // Asked before "nose" is set, so that a full party leaves the store untouched.
    if (common.takarabako_slot() == 0) {
        out.kind = HandOver::NoRoom;
        return out;
    }
    // Unflushed: the pick-up clears it again in the item's own flush.
    set_bool(stored::nose, true);
    out.text = common.takarabako(r.item, Given_Key(due_no));
    out.kind = HandOver::Given;
    return out;
}

std::string Count_Text() {
    static constexpr Text2 kText{"これまでにそなたが集めた花は\n全部で%i枚だな", "The amount of flower you've\ncollected this far is %i."};
    return fmt(tr(kText), get_int(stored::gps_point));
}

std::string Due_Text(int item) {
    static constexpr Text2 kText{"では%sを授けよう。", "Well then, we'll give %s."};
    return fmt(tr(kText), item_name(item).c_str());
}

std::string Next_Text(int count, int item) {
    static constexpr Text2 kText{"花が%i枚になったら\n%sを授けよう。", "When you get %i flowers,\nwe'll give you %s."};
    return fmt(tr(kText), count, item_name(item).c_str());
}

std::string Flowers_Label(int flowers) {
    static constexpr Text2 kText{"%d枚", "%dflowers"};
    return fmt(tr(kText), flowers);
}

std::string Row_Placeholder() {
    static constexpr Text2 kText{"アイテム", "Item"};
    return tr(kText);
}

int List_Entry(int page, int row) {
    // Pages count from 0, rows from 1: page 1, row 3 is entry 8, and row 4 would be 9, which gives
    // 0.
    const int e = page * 5 + row;
    return e >= 1 && e < kListEntries ? e : 0;
}

std::string Equip_Back(Common& common, int character, int item) {
    // Items numbered below 100 are not checked and get the plain back.
    if (item >= 100 && common.soubi_check(character, item) != 1) return "c_win_back3.png";
    return "c_win_back.png";
}

}  // namespace ril::checkin_rules
