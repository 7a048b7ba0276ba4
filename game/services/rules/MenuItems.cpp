/*
 * Shows bags page by page and carries out using, giving and throwing away their entries. Each
 * action checks the bag position and its refusals first, writes its effect, and only then removes
 * the entry through item_delete, so a refused action leaves everything as it was. Item_Use handles
 * only items that need a target; warp and escape items are merely classified here. Worn entries
 * can be neither given nor thrown away.
 */
#include "game/services/rules/MenuItems.hpp"

#include <algorithm>

#include "engine/random.hpp"
#include "game/core/Common.hpp"
#include "game/core/Keys.hpp"
#include "game/services/rules/Equipment.hpp"
#include "game/services/rules/RulesText.hpp"

namespace ril::menu_rules {

using rules_text::fmt;
using rules_text::item_name;
using rules_text::pc_name;
using rules_text::Text2;
using rules_text::tr;

namespace {

constexpr Text2 kEquipped{"そのアイテムは装備中です", "This item is already equipped."};

int bag_item(int c, int p) { return get_int(keys::pc_item(c, p)); }
// Positions count from 1, so this also rejects the 0 that stands for an item not found.
bool in_bag(int c, int p) { return p >= 1 && p <= bag_count(c); }

// One seed: the item id, the key pattern of the stat it raises (%i is the character) and a message
// taking the name, then the amount.
struct Seed {
    int id;
    const char* base;  // the base value the seed raises
    Text2 message;
};

constexpr Seed kSeeds[] = {
    {12, "old_sp%i", {"%sのすばやさが%d上がった", "%s Speed has %d UP"}},
    {13, "old_mp%i", {"%sのMPが%d上がった", "%s MP has %d UP"}},
    {14, "mi%i", {"%sのまもりが%d上がった", "%s Vitality has %d UP"}},
    {15, "old_hp%i", {"%sのHPが%d上がった", "%s HP has %d UP"}},
    {16, "pw%i", {"%sのちからが%d上がった", "%s Strength has %d UP"}},
};

const Seed* seed_of(int id) {
    for (const Seed& s : kSeeds)
        if (s.id == id) return &s;
    return nullptr;
}

}  // namespace

// Pages count from 0. With 12 entries, page 2 starts at position 11 and stops after 12, giving two
// rows; a negative page gives none.
std::vector<BagRow> Bag_Rows(int character, int page) {
    Common common;
    std::vector<BagRow> rows;
    const int count = bag_count(character);
    for (int k = 1; k <= kRowsPerPage && page >= 0; ++k) {
        const int position = k + page * kRowsPerPage;
        if (position > count) break;
        const int id = bag_item(character, position);
        rows.push_back({position, id, item_name(id), common.Item_Icon_Select(id),
                        common.emark_check(character, position) == 1});
    }
    return rows;
}

int Bag_Max_Page(int character) { return Get_Max_Page(bag_count(character), kRowsPerPage); }

// Ids 101 to 599 get text and stats, ids below 100 the text alone, and the rest an empty string.
std::string Item_Describe(int id) {
    const std::string data = get_string(keys::item_data(id));
    if (id >= 101 && id <= 599) {
        Common common;
        return fmt("%s\n%s", data.c_str(), common.Get_Soubi_St(id).c_str());
    }
    return id < 100 ? data : std::string();
}

// Only ids 101 to 599 are checked; for others all five entries keep both marks off.
std::vector<WearMark> Item_Wear_Marks(const MenuParty& party, int id) {
    std::vector<WearMark> marks(5);
    if (id < 101 || id > 599) return marks;
    Common common;
    for (int s = 1; s < party.pc_end; ++s) {
        const int c = party.character(s);
        marks[static_cast<size_t>(s)] = {common.soubi_check(c, id) == 0, common.soubi_check2(c, id) == 1};
    }
    return marks;
}

bool Menu_Soubi_Check(int character, int position) {
    Common common;
    return common.emark_check(character, position) == 1;
}

// A negative expected_id trusts the position as given. Otherwise a mismatch searches the bag again
// for that id, and if it is gone the range test below ends the call with nothing removed.
void item_delete(int character, int position, int expected_id) {
    Common common;
    // The entry to remove must still be the one the player chose; positions move when bags change.
    if (expected_id >= 0 && (!in_bag(character, position) || bag_item(character, position) != expected_id))
        position = common.emark_set(character, expected_id);
    if (!in_bag(character, position)) return;
    common.com_item_delete(position, bag_count(character), character);
}

ItemUse Item_Use_Kind(int id) {
    switch (id) {
        case 1: case 2: case 4: case 5: case 19: case 10:
        case 12: case 13: case 14: case 15: case 16:
            return ItemUse::ChooseTarget;
        case 6:
            return ItemUse::Warp;
        case 7:
            return ItemUse::Escape;
        default:
            return ItemUse::Unusable;
    }
}

std::string Item_Use_Refusal(int id) {
    static constexpr Text2 kCannot{"そのアイテムは使えません", "This item can't be used."};
    return Item_Use_Kind(id) == ItemUse::Unusable ? std::string(tr(kCannot)) : std::string();
}

// The target must be standing for every item but 10, which needs one at 0 HP. Seeds raise a base
// stat; the other items change current HP or MP.
ItemResult Item_Use(int user, int position, int target) {
    static constexpr Text2 kCannotOnDown{"戦闘不能中のキャラには使えません", "Unusable to knocked out\ncharacters."};
    static constexpr Text2 kOnlyOnDown{"戦闘不能中のキャラにしか使えません", "Usable only to knocked out\ncharacters."};
    static constexpr Text2 kHealed{"%sのHPが%d回復した", "%s HP has healed %d"};
    static constexpr Text2 kHealedAll{"%sのHPが全回復した", "%s HP has healed All"};
    static constexpr Text2 kMpHealed{"%sのMPが%d回復した", "%s MP has healed %d"};
    static constexpr Text2 kAllHealed{"%sのHPとMPが全回復した", "%s HP and MP has healed All"};
    static constexpr Text2 kRevived{"%sが生き返った", "%s is revived"};

    ItemResult r;
    if (!in_bag(user, position)) return r;
    const int id = bag_item(user, position);
    // Warp and escape items also leave here, with done false and an empty message, because
    // Item_Use_Refusal has text only for unusable ones.
    if (Item_Use_Kind(id) != ItemUse::ChooseTarget) {
        r.message = Item_Use_Refusal(id);
        return r;
    }
    // Values and bounds are read once, before any write, and the cases below work from these
    // copies.
    const std::string hp_k = keys::now_hp(target), mp_k = keys::now_mp(target);
    const int hp = hp_now(target), mp = mp_now(target);
    const int max_hp = hp_bound(target), max_mp = mp_bound(target);
    if (id != 10 && hp == 0) {
        r.message = tr(kCannotOnDown);
        return r;
    }
    if (id == 10 && hp != 0) {
        r.message = tr(kOnlyOnDown);
        return r;
    }
    const std::string name = pc_name(target);
    if (const Seed* seed = seed_of(id)) {
        // Rolls 3, 4 or 5.
        r.amount = 3 + static_cast<int>(engine::random_u32() % 3u);
        const std::string base = key(seed->base, target);
        set_int(base, get_int(base) + r.amount);
        flush();
        // The seed changed a base value, so the derived ones must be recomputed after that write.
        Soubi_St_Set3(target);
        r.message = fmt(tr(seed->message), name.c_str(), r.amount);
    } else {
        switch (id) {
            case 1:
            case 2:
                // Item 1 rolls 45 to 59. Item 2 uses 9999 so that the bound below decides the
                // result.
                r.amount = id == 1 ? 45 + static_cast<int>(engine::random_u32() % 15u) : 9999;
                // The message reports the roll, not the HP gained: at 90 of 100 with a roll of 50,
                // 100 is stored and 50 is shown.
                set_int(hp_k, std::min(hp + r.amount, max_hp));
                r.message = id == 1 ? fmt(tr(kHealed), name.c_str(), r.amount) : fmt(tr(kHealedAll), name.c_str());
                break;
            case 4:
                // Rolls 30 to 44, bounded in the same way.
                r.amount = 30 + static_cast<int>(engine::random_u32() % 15u);
                set_int(mp_k, std::min(mp + r.amount, max_mp));
                r.message = fmt(tr(kMpHealed), name.c_str(), r.amount);
                break;
            case 5:
            case 19:
                set_int(hp_k, max_hp);
                set_int(mp_k, max_mp);
                r.message = fmt(tr(kAllHealed), name.c_str());
                break;
            case 10:
                set_int(hp_k, max_hp);
                r.message = fmt(tr(kRevived), name.c_str());
                break;
        }
        flush();
        r.hpmp_changed = true;
    }
    // Comes last, so that the refusals above cost no item; passing id guards against a position
    // that has shifted.
    item_delete(user, position, id);
    r.done = true;
    return r;
}

// Refusals are tested in order: worn entry, full bag, same person. Someone with a full bag who
// picks themselves is therefore told the bag is full.
ItemResult Item_Give(int giver, int position, int receiver) {
    static constexpr Text2 kFull{"これ以上アイテムを持てません", "You can't carry anymore items."};
    static constexpr Text2 kSame{"同じ人には渡せません", "You can't give this to the same\nperson."};
    static constexpr Text2 kPassed{"%sは%sを渡した", "%s passed %s."};
    ItemResult r;
    if (!in_bag(giver, position)) return r;
    if (Menu_Soubi_Check(giver, position)) {
        r.message = tr(kEquipped);
        return r;
    }
    const int count = bag_count(receiver);
    // A bag at or over its size takes nothing more.
    if (count >= max_item()) {
        r.message = tr(kFull);
        return r;
    }
    if (receiver == giver) {
        r.message = tr(kSame);
        return r;
    }
    // Read before the bags change, since both the message and the removal need the id.
    const int id = bag_item(giver, position);
    r.message = fmt(tr(kPassed), pc_name(giver).c_str(), item_name(id).c_str());
    // The receiver gets the item before the giver loses it. The two are different characters here,
    // so the add does not touch the giver's positions.
    bag_add(receiver, id);
    flush();
    item_delete(giver, position, id);
    r.done = true;
    return r;
}

std::string Item_Throw_Refusal(int character, int position) {
    return Menu_Soubi_Check(character, position) ? std::string(tr(kEquipped)) : std::string();
}

// Asks Item_Throw_Refusal again, so worn gear is kept even if the caller skipped that check. The
// message is built before the removal, while the entry can still be read.
ItemResult Item_Throw(int character, int position) {
    static constexpr Text2 kThrown{"%sは%sを捨てた", "%s threw out %s"};
    ItemResult r;
    if (!in_bag(character, position)) return r;
    r.message = Item_Throw_Refusal(character, position);
    if (!r.message.empty()) return r;
    const int id = bag_item(character, position);
    r.message = fmt(tr(kThrown), pc_name(character).c_str(), item_name(id).c_str());
    item_delete(character, position, id);
    r.done = true;
    return r;
}

}  // namespace ril::menu_rules
