/*
 * Previews, lists and puts on the gear of one character. A preview sets the stored derived value
 * against one rebuilt from base stats, worn pieces and the accessory's bonus, and writes nothing.
 * Candidates come from the bag, filtered by id range and by soubi_check. Soubi_Equip repeats those
 * tests before it writes the worn id and its bag position, then has Soubi_St_Set3 recompute the
 * derived values. The shop reuses the same preview for each shown member who may wear the item.
 */
#include "game/services/rules/MenuEquipment.hpp"

#include <algorithm>
#include <array>

#include "game/core/Common.hpp"
#include "game/core/Keys.hpp"
#include "game/services/rules/Equipment.hpp"
#include "game/services/rules/RulesText.hpp"

namespace ril::menu_rules {

using rules_text::fmt;
using rules_text::Text2;
using rules_text::tr;

namespace {

// Indexed by SoubiKind from kWeapon to kAccessory, so the order must follow that enum; %i takes
// the character.
constexpr const char* kWornItem[5] = {"pc_buki%i", "pc_yoroi%i", "pc_tate%i", "pc_kabuto%i", "pc_akuse%i"};
constexpr const char* kWornPos[5] = {"buki_pos%i", "yoroi_pos%i", "tate_pos%i", "kabuto_pos%i", "akuse_pos%i"};
// Indexed by kind - kArmour, and here %i takes the item id, not the character.
constexpr const char* kDefenceTable[3] = {"yoroi_df%i", "tate_df%i", "kabuto_df%i"};

// The accessory's bonus as the preview reads it: its stat (kStNone without one) and value.
struct AccessoryBonus {
    int stat;
    int bonus;
};

// The cast needs the values of AkuseStat other than None to equal those of StKind; renumbering
// either enum alone would put a bonus on the wrong stat.
AccessoryBonus accessory(int id) {
    const AkuseBonus b = akuse_bonus(id);
    return {b.stat == AkuseStat::None ? kStNone : static_cast<int>(b.stat), b.value};
}

// Gives 0 when the accessory raises another stat, so callers can add the result without testing it
// first.
int bonus_of(int id, int stat) {
    const AccessoryBonus a = accessory(id);
    return a.stat == stat ? a.bonus : 0;
}

int multiply(int value, int character, AbilityStat stat) {
    return apply_ability_factors(value, stat, equipped_abilities(character));
}

int worn(int character, int kind) { return get_int(key(kWornItem[kind], character)); }

// The factor covers strength and weapon value together. Callers add the accessory bonus
// afterwards, so that bonus is not multiplied.
int attack_base(int character, int weapon) {
    return multiply(get_int(keys::pw(character)) + get_int(keys::equip_value(keys::Equip::Buki, weapon)), character, AbilityStat::Attack);
}

// Sums the base value and three defence pieces, with id standing in for the worn piece of the
// given kind. With base 20, armour 10, shield 5 and helmet 3, trying a shield worth 8 gives 20 +
// 10 + 8 + 3 = 41. A kind of -1 matches no piece, so all three worn ones count.
int defence_base(int character, int kind, int id) {
    int d = get_int(keys::mi(character));
    for (int k = kArmour; k <= kHelmet; ++k)
        d += get_int(key(kDefenceTable[k - kArmour], k == kind ? id : worn(character, k)));
    return d;
}

// The bonus joins after the ability factor and before the cap: 980 with a bonus of 50 gives 999,
// not 1030.
int hp_base(int c, int bonus = 0) {
    return std::min(multiply(get_int(keys::old_hp(c)), c, AbilityStat::MaxHp) + bonus, 999);
}
int mp_base(int c, int bonus = 0) {
    return std::min(multiply(get_int(keys::old_mp(c)), c, AbilityStat::MaxMp) + bonus, 999);
}

bool in_kind(int kind, int id) {
    switch (kind) {
        case kWeapon: return id >= 100 && id <= 199;
        case kArmour: return id >= 200 && id <= 299;
        case kShield: return id >= 300 && id <= 399;
        case kHelmet: return id >= 400 && id <= 499;
        case kAccessory: return id >= 500;
        default: return false;
    }
}

// Also the size of the flag array in Soubi_Set, so ids must be tested against it before indexing.
constexpr int kCandidateIds = 550;  // ids from 550 up are never offered

}  // namespace

// An accessory takes two steps: the new piece's own stat decides the line, and only if it has none
// is the loss of the current accessory shown.
SoubiPreview Soubi_St_Set(int id, int character, int kind) {
    const int c = character;
    const int acc = worn(c, kAccessory);
    SoubiPreview p;
    switch (kind) {
        case kWeapon:
            p.st_kind = kStAttack;
            p.st_old = get_int(keys::at(c));
            p.st_new = attack_base(c, id) + bonus_of(acc, kStAttack);
            return p;
        case kArmour:
        case kShield:
        case kHelmet:
            p.st_kind = kStDefence;
            p.st_old = get_int(keys::df(c));
            p.st_new = defence_base(c, kind, id) + bonus_of(acc, kStDefence);
            return p;
        case kAccessory:
            break;
        default:
            p.st_kind = kStNone;
            return p;
    }
    const AccessoryBonus a = accessory(id);
    switch (a.stat) {
        // The stat the new accessory changes.
        case kStAttack:
            return {get_int(keys::at(c)), attack_base(c, worn(c, kWeapon)) + a.bonus, kStAttack};
        case kStDefence:
            return {get_int(keys::df(c)), defence_base(c, -1, 0) + a.bonus, kStDefence};
        case kStSpeed: {
            const int s = get_int(keys::old_sp(c));
            // Accessory 519 doubles the base speed instead of adding its bonus: 30 becomes 60.
            return {get_int(keys::sp(c)), id == 519 ? s * 2 : s + a.bonus, kStSpeed};
        }
        case kStHp:
            return {get_int(keys::max_hp(c)), hp_base(c, a.bonus), kStHp};
        case kStMp:
            return {get_int(keys::max_mp(c)), mp_base(c, a.bonus), kStMp};
        default:
            break;
    }
    // Removing (or an accessory without a bonus): what the current accessory's loss does.
    const AccessoryBonus now = accessory(acc);
    // Attack and defence just drop the bonus from the stored value. HP and MP are rebuilt from the
    // base because of the cap: with 980 + 50 stored as 999, subtracting would show 949 where the
    // true value is 980.
    switch (now.stat) {
        case kStAttack:
            return {get_int(keys::at(c)), get_int(keys::at(c)) - now.bonus, kStAttack};
        case kStDefence:
            return {get_int(keys::df(c)), get_int(keys::df(c)) - now.bonus, kStDefence};
        case kStSpeed:
            return {get_int(keys::sp(c)),
                    acc == 519 ? get_int(keys::old_sp(c)) : get_int(keys::sp(c)) - now.bonus, kStSpeed};
        case kStHp:
            return {get_int(keys::max_hp(c)), hp_base(c), kStHp};
        case kStMp:
            return {get_int(keys::max_mp(c)), mp_base(c), kStMp};
        default:
            return {0, 0, kStNone};
    }
}

std::string Soubi_Preview_Text(int kind, const SoubiPreview& p) {
    static constexpr Text2 kAttack{"攻撃力 : %i → %i", "Attack : %i → %i"};
    static constexpr Text2 kDefence{"防御力 : %i → %i", "Defense : %i → %i"};
    static constexpr Text2 kSpeed{"すばやさ : %i → %i", "Speed : %i → %i"};
    // Only an accessory takes its stat from the preview; weapons read as attack and any other kind
    // as defence.
    int stat = kind == kWeapon ? kStAttack : kind == kAccessory ? p.st_kind : kStDefence;
    switch (stat) {
        case kStAttack: return fmt(tr(kAttack), p.st_old, p.st_new);
        case kStDefence: return fmt(tr(kDefence), p.st_old, p.st_new);
        case kStSpeed: return fmt(tr(kSpeed), p.st_old, p.st_new);
        case kStHp: return fmt("HP : %i → %i", p.st_old, p.st_new);
        case kStMp: return fmt("MP : %i → %i", p.st_old, p.st_new);
        default: return {};
    }
}

bool Soubi_Change_Allowed(int character) { return character != 5 && character < 12 && character > 0; }

// Flags by id rather than collecting in bag order, which drops duplicates and leaves the list
// ascending.
std::vector<int> Soubi_Set(int kind, int character) {
    Common common;
    std::array<bool, kCandidateIds> flag{};
    const int count = bag_count(character);
    for (int p = 1; p <= count; ++p) {
        const int id = get_int(keys::pc_item(character, p));
        if (id < 0 || id >= kCandidateIds || !in_kind(kind, id)) continue;
        flag[static_cast<size_t>(id)] = common.soubi_check(character, id) == 1;
    }
    std::vector<int> out{0};
    for (int id = 1; id < kCandidateIds; ++id)
        if (flag[static_cast<size_t>(id)]) out.push_back(id);
    return out;
}

std::string Soubi_Candidate_Label(int id) {
    static constexpr Text2 kRemove{"はずす", "Remove equipment"};
    return id == 0 ? std::string(tr(kRemove)) : rules_text::item_name(id);
}

std::vector<std::string> Soubi_Row_Labels(int character) {
    static constexpr Text2 kAbility{"アビリティ", "Ability"};
    std::vector<std::string> out;
    for (int k = kWeapon; k <= kAccessory; ++k) out.push_back(rules_text::item_name(worn(character, k)));
    out.push_back(tr(kAbility));
    return out;
}

bool Soubi_Equip(int kind, int character, int id) {
    if (!Soubi_Change_Allowed(character) || kind < kWeapon || kind > kAccessory) return false;
    Common common;
    const int position = common.emark_set(character, id);
    // Removal (id 0) skips the bag, kind and wearer tests; for a real piece, position 0 means the
    // bag does not hold it.
    if (id != 0 && (position == 0 || !in_kind(kind, id) || common.soubi_check(character, id) != 1)) return false;
    // The worn piece, its place and the attack, defence, speed and maximums it gives: one commit.
    engine::StoreBatch change;
    set_int(key(kWornItem[kind], character), id);
    set_int(key(kWornPos[kind], character), position);
    flush();
    // Must follow the two writes above, since the derived values depend on the piece now worn.
    Soubi_St_Set3(character);
    return true;
}

// Entries stay at shown = false for empty slots, members who may not wear the item, accessories
// and ids up to 99. For the others the difference is signed: 40 → 52 gives 12, 40 → 35 gives -5.
std::vector<ShopDiff> Shop_Preview(const MenuParty& party, int item) {
    std::vector<ShopDiff> out(5);
    if (item <= 99) return out;
    Common common;
    const int kind = (item >= 201 && item <= 299)   ? kArmour
                     : (item >= 301 && item <= 399) ? kShield
                     : (item >= 401 && item <= 499) ? kHelmet
                     : (item >= 501 && item <= 599) ? kAccessory
                                                    : kWeapon;
    if (kind == kAccessory) return out;
    for (int s = 1; s < party.pc_end; ++s) {
        const int c = party.character(s);
        if (c == 0 || common.soubi_check(c, item) != 1) continue;
        const SoubiPreview p = Soubi_St_Set(item, c, kind);
        out[static_cast<size_t>(s)] = {true, kind == kWeapon, p.st_new - p.st_old};
    }
    return out;
}

}  // namespace ril::menu_rules
