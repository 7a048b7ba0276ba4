/*
 * Derives a character's attack, defence, speed and HP and MP maxima and stores them under keys
 * apart from the base values. Soubi_St_Set3 reads the abilities and the accessory once and then
 * works out one value after another from them. Base values are only read, so a repeated run with
 * the same equipment gives the same result and bonuses never pile up. Nothing here notices a
 * change of gear, abilities or base values; whoever makes one has to call it afterwards.
 */
#include "game/services/rules/Equipment.hpp"

#include <algorithm>

#include "game/core/Keys.hpp"

namespace ril {

namespace {
// Ceiling for the HP and MP maxima only; attack, defence and speed are stored without a cap.
constexpr int kMaxGauge = 999;

int trunc_mul(int v, double f) { return static_cast<int>(static_cast<double>(v) * f); }
}  // namespace

// An unlisted id, 0 included, gives stat None and value 0, so the caller can add the bonus without
// testing for an accessory.
AkuseBonus akuse_bonus(int id) {
    switch (id) {
        case 501: return {AkuseStat::Attack, 5};
        case 506: return {AkuseStat::Attack, 10};
        case 511: return {AkuseStat::Attack, 15};
        case 515: return {AkuseStat::Attack, 25};
        case 522: return {AkuseStat::Attack, 30};
        case 523: return {AkuseStat::Attack, 25};
        case 502: return {AkuseStat::Defence, 5};
        case 507: return {AkuseStat::Defence, 10};
        case 512: return {AkuseStat::Defence, 15};
        case 516: return {AkuseStat::Defence, 25};
        case 503: return {AkuseStat::Speed, 5};
        case 508: return {AkuseStat::Speed, 10};
        case 513: return {AkuseStat::Speed, 15};
        case 517: return {AkuseStat::Speed, 25};
        // The value stays 0 because the flag makes Soubi_St_Set3 double the speed instead of
        // adding to it.
        case 519: return {AkuseStat::Speed, 0, true};
        case 504: return {AkuseStat::MaxHp, 10};
        case 509: return {AkuseStat::MaxHp, 20};
        case 514: return {AkuseStat::MaxHp, 30};
        case 518: return {AkuseStat::MaxHp, 40};
        case 505: return {AkuseStat::MaxMp, 10};
        case 510: return {AkuseStat::MaxMp, 20};
        case 520: return {AkuseStat::MaxMp, 40};
        case 521: return {AkuseStat::MaxMp, 30};
        default: return {};
    }
}

std::array<int, 6> equipped_abilities(int c) {
    std::array<int, 6> a{};
    for (int k = 0; k < 6; ++k) a[static_cast<size_t>(k)] = get_int(keys::pc_abi(c, k + 1));
    return a;
}

// Rows follow the order of AbilityStat and columns the order of the factors, so a change to the
// enum must be matched here. Cutting the fraction after each step changes results: 57 with all
// three abilities goes 62, 74, 96, while a single factor of 1.716 would give 97.
int apply_ability_factors(int v, AbilityStat stat, const std::array<int, 6>& abi) {
    static constexpr int kAbility[3][3] = {{2, 8, 16}, {5, 13, 21}, {6, 14, 22}};
    static constexpr double kFactor[3] = {1.1, 1.2, 1.3};
    const int* row = kAbility[static_cast<int>(stat)];
    for (int k = 0; k < 3; ++k)
        if (std::find(abi.begin(), abi.end(), row[k]) != abi.end()) v = trunc_mul(v, kFactor[k]);
    return v;
}

void Soubi_St_Set3(int c) {
    const auto abi = equipped_abilities(c);
    const AkuseBonus acc = akuse_bonus(get_int(keys::worn(keys::Equip::Akuse, c)));
    auto bonus = [&](AkuseStat s) { return acc.stat == s ? acc.value : 0; };
    int now_hp = get_int(keys::now_hp(c));
    int now_mp = get_int(keys::now_mp(c));

    int a = get_int(keys::pw(c)) + get_int(keys::equip_value(keys::Equip::Buki, get_int(keys::worn(keys::Equip::Buki, c))));
    // The accessory is added after the factors and is not multiplied: 57 with ability 2 and
    // accessory 501 gives 62 + 5 = 67.
    a = apply_ability_factors(a, AbilityStat::Attack, abi) + bonus(AkuseStat::Attack);
    set_int(keys::at(c), a);

    // Defence is a plain sum of base, three worn pieces and accessory; no ability factor applies
    // to it.
    int d = get_int(keys::mi(c)) + get_int(keys::equip_value(keys::Equip::Yoroi, get_int(keys::worn(keys::Equip::Yoroi, c)))) +
            get_int(keys::equip_value(keys::Equip::Tate, get_int(keys::worn(keys::Equip::Tate, c)))) +
            get_int(keys::equip_value(keys::Equip::Kabuto, get_int(keys::worn(keys::Equip::Kabuto, c)))) + bonus(AkuseStat::Defence);
    set_int(keys::df(c), d);

    int s = get_int(keys::old_sp(c));
    s = acc.doubles_speed ? s * 2 : s + bonus(AkuseStat::Speed);
    set_int(keys::sp(c), s);

    int h = apply_ability_factors(get_int(keys::old_hp(c)), AbilityStat::MaxHp, abi) + bonus(AkuseStat::MaxHp);
    // The cap comes before the comparison, so current HP is held to the maximum really stored. HP
    // is only ever lowered here: a higher maximum does not heal, and a character at 0 stays at 0.
    h = std::min(h, kMaxGauge);
    set_int(keys::max_hp(c), h);
    if (now_hp > h) set_int(keys::now_hp(c), h);

    int m = apply_ability_factors(get_int(keys::old_mp(c)), AbilityStat::MaxMp, abi) + bonus(AkuseStat::MaxMp);
    m = std::min(m, kMaxGauge);
    set_int(keys::max_mp(c), m);
    if (now_mp > m) set_int(keys::now_mp(c), m);
    // One flush for the whole recomputation: the save never holds half of it.
    flush();
}

}  // namespace ril
