#pragma once
// The derived-value rule: attack, defence, speed and the HP and MP maxima of a character follow
// from its base values, worn equipment, equipped abilities and accessory. One rule, shared by the
// battle's level-up, the party menu's pages, the seeds and the story scenes.
#include <array>

namespace ril {

// What an accessory adds (only the stat it raises).
enum class AkuseStat { None = -1, Attack = 0, Defence = 1, Speed = 2, MaxHp = 3, MaxMp = 4 };
struct AkuseBonus {
    AkuseStat stat = AkuseStat::None;
    int value = 0;
    bool doubles_speed = false;  // accessory 519
};
AkuseBonus akuse_bonus(int accessory);

// The six ability slots "pc%i_abi1".."pc%i_abi6" of a character.
std::array<int, 6> equipped_abilities(int character);

// Ability factors ×1.1, ×1.2, ×1.3 in that order, each truncated; an ability counts once.
enum class AbilityStat { Attack, MaxHp, MaxMp };
int apply_ability_factors(int value, AbilityStat stat, const std::array<int, 6>& abilities);

// Recomputes and stores "at%i", "df%i", "sp%i", "max_hp%i", "max_mp%i" of a character, lowering
// "now_hp%i" / "now_mp%i" to a new maximum below them.
void Soubi_St_Set3(int character);

}  // namespace ril
