// A character joining the party: its record rebuilt at the level the story calls for.
#include <algorithm>

#include "engine/random.hpp"
#include "game/core/Common.hpp"
#include "game/core/GrowthTables.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"

namespace ril {

void Common::member_level_set(int chara) {
    if (get_int(stored::newgameplus) != 0) {
        set_int(key("now_hp%i", chara), hp_bound(chara));
        set_int(key("now_mp%i", chara), mp_bound(chara));
        flush();
        return;
    }
    std::string flag = key("jobchange%d", chara);
    const Growth* g = growth_of(chara, get_bool(flag));
    if (!g) return;  // only the joining characters have growth tables

    int weapon = get_int(key("pc_buki%i", chara));
    int armour = get_int(key("pc_yoroi%i", chara));
    int shield = get_int(key("pc_tate%i", chara));
    int helmet = get_int(key("pc_kabuto%i", chara));

    int story = get_int(stored::story_flg);
    int level = get_int("lv1");
    if (story == 3 && chara == 2) level = 5;
    if (story == 33 && chara == 4) level = get_int("lv1") + 5;
    if (chara == 7) level = 10;
    if (chara == 5) level = 45;
    // The growth and experience tables end at level 99; a record always has a level.
    level = std::clamp(level, 1, 99);

    int exp = chara == 5 ? lvup_exp_check(3, 45) : lvup_exp_check(chara, level - 1);

    int hp = g->hp.level1, mp = g->mp.level1, strength = g->strength.level1,
        vitality = g->vitality.level1, speed = g->speed.level1;
    int count = chara == 7 ? 2 : 1;
    for (int k = 2; k <= level; ++k) {
        bool blessed = get_bool(flag);
        std::uint32_t r = engine::random_u32();
        int b = static_cast<int>(r % 2u) + (blessed ? 1 : 0);
        hp += g->hp.increment(k) + b;
        strength += g->strength.increment(k) + b;
        vitality += g->vitality.increment(k) + b;
        speed += g->speed.increment(k) + b;
        if (g->has_mp) mp += g->mp.increment(k) + b;
        for (const SpellAt& s : g->spells) {
            if (s.level != k) continue;
            ++count;
            set_int(key("pc%i_mahou%i", chara, count), s.spell);
            set_int(key("pc%i_mahoucnt", chara), count);
        }
    }

    int attack = strength + get_int(key("buki_at%i", weapon));
    int defence = vitality + get_int(key("yoroi_df%i", armour)) + get_int(key("tate_df%i", shield)) +
                  get_int(key("kabuto_df%i", helmet));

    set_int(key("pw%i", chara), strength);
    set_int(key("mi%i", chara), vitality);
    set_int(key("at%i", chara), attack);
    set_int(key("df%i", chara), defence);
    set_int(key("sp%i", chara), speed);
    set_int(key("old_sp%i", chara), speed);
    set_int(key("max_hp%i", chara), hp);
    set_int(key("max_mp%i", chara), mp);
    set_int(key("old_hp%i", chara), hp);
    set_int(key("old_mp%i", chara), mp);
    set_int(key("now_hp%i", chara), hp);
    set_int(key("now_mp%i", chara), mp);
    set_int(key("exp%i", chara), exp);
    set_int(key("lv%i", chara), level);
    set_int(key("pc_akuse%i", chara), 0);
    for (int a = 1; a <= 6; ++a) set_int(key("pc%i_abi%i", chara, a), 0);
    flush();
}

}  // namespace ril
