// A character joining the party: its record rebuilt at the level the story calls for.
#include <algorithm>

#include "engine/random.hpp"
#include "game/core/Common.hpp"
#include "game/core/GrowthTables.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"

namespace ril {

// Rebuilds a record by starting from the level 1 values and replaying each level-up with its
// random bonus, so two runs can give different stats.
void Common::member_level_set(int chara) {
    // In new game plus the record is kept, and only the current hit and magic points are set to
    // their bounds.
    if (get_int(stored::newgameplus) != 0) {
        set_int(keys::now_hp(chara), hp_bound(chara));
        set_int(keys::now_mp(chara), mp_bound(chara));
        flush();
        return;
    }
    std::string flag = keys::jobchange(chara);
    const Growth* g = growth_of(chara, get_bool(flag));
    if (!g) return;  // only the joining characters have growth tables

    int weapon = get_int(keys::worn(keys::Equip::Buki, chara));
    int armour = get_int(keys::worn(keys::Equip::Yoroi, chara));
    int shield = get_int(keys::worn(keys::Equip::Tate, chara));
    int helmet = get_int(keys::worn(keys::Equip::Kabuto, chara));

    int story = get_int(stored::story_flg);
    // The level of character 1 is the default and the cases below override it. At stage 33,
    // character 4 joins five levels higher: 20 gives 25.
    int level = get_int("lv1");
    if (story == 3 && chara == 2) level = 5;
    if (story == 33 && chara == 4) level = get_int("lv1") + 5;
    if (chara == 7) level = 10;
    if (chara == 5) level = 45;
    // The growth and experience tables end at level 99; a record always has a level.
    level = std::clamp(level, 1, 99);

    // Character 5 is fixed at level 45 and gets its experience through character 3's number.
    int exp = chara == 5 ? lvup_exp_check(3, 45) : lvup_exp_check(chara, level - 1);

    int hp = g->hp.level1, mp = g->mp.level1, strength = g->strength.level1,
        vitality = g->vitality.level1, speed = g->speed.level1;
    // Number of the last spell slot in use. Character 7 begins at 2 because its starting record
    // fills slots 1 and 2, so learned spells go in from slot 3.
    int count = chara == 7 ? 2 : 1;
    for (int k = 2; k <= level; ++k) {
        bool blessed = get_bool(flag);
        std::uint32_t r = engine::random_u32();
        // One roll is shared by all stats of a level: the bonus is 0 or 1, or 1 or 2 when blessed.
        int b = static_cast<int>(r % 2u) + (blessed ? 1 : 0);
        hp += g->hp.increment(k) + b;
        strength += g->strength.increment(k) + b;
        vitality += g->vitality.increment(k) + b;
        speed += g->speed.increment(k) + b;
        if (g->has_mp) mp += g->mp.increment(k) + b;
        for (const SpellAt& s : g->spells) {
            if (s.level != k) continue;
            ++count;
            set_int(keys::pc_mahou(chara, count), s.spell);
            set_int(keys::pc_mahoucnt(chara), count);
        }
    }

    int attack = strength + get_int(keys::equip_value(keys::Equip::Buki, weapon));
    // The accessory adds nothing to either sum, and its worn id is reset to 0 below.
    int defence = vitality + get_int(keys::equip_value(keys::Equip::Yoroi, armour)) + get_int(keys::equip_value(keys::Equip::Tate, shield)) +
                  get_int(keys::equip_value(keys::Equip::Kabuto, helmet));

    set_int(keys::pw(chara), strength);
    set_int(keys::mi(chara), vitality);
    set_int(keys::at(chara), attack);
    set_int(keys::df(chara), defence);
    set_int(keys::sp(chara), speed);
    set_int(keys::old_sp(chara), speed);
    set_int(keys::max_hp(chara), hp);
    set_int(keys::max_mp(chara), mp);
    set_int(keys::old_hp(chara), hp);
    set_int(keys::old_mp(chara), mp);
    set_int(keys::now_hp(chara), hp);
    set_int(keys::now_mp(chara), mp);
    set_int(keys::exp(chara), exp);
    set_int(keys::lv(chara), level);
    set_int(keys::worn(keys::Equip::Akuse, chara), 0);
    for (int a = 1; a <= 6; ++a) set_int(keys::pc_abi(chara, a), 0);
    flush();
}

}  // namespace ril
