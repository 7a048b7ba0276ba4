#include "game/battle/engine/BattleEngine.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/log.hpp"
#include "game/battle/engine/EngineParts.hpp"
#include "game/battle/rules/Behaviour.hpp"
#include "game/battle/rules/Growth.hpp"
#include "game/battle/rules/Lists.hpp"
#include "game/battle/rules/Rules.hpp"
#include "game/battle/rules/Setup.hpp"
#include "game/battle/view/MessagePlacement.hpp"
#include "game/core/Continue.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/scenes/registry/PlaceCatalogue.hpp"
#include "game/scenes/registry/SceneRegistry.hpp"

namespace ril::battle {

using namespace parts;

// ------------------------------------------------------------------------------------------
// The animation tick

void BattleEngine::rise(int slot, bool& rose) {
    auto i = static_cast<size_t>(slot);
    screen.num_visible[i] = true;
    rose = true;
    v().rise_number(slot);
}

void BattleEngine::effect_anime() {
    if (critical_pc != 0) {
        if (critical_frame == critical_cnt) {
            critical_pc = 0;
            screen.critical_visible = false;
            return;
        }
        if (critical_frame == 1) se("battle_critical1.mp3");
        int c = b.pc_no[static_cast<size_t>(critical_pc)];
        screen.critical_pic = (common_.crack_check() == 1 && c == 3) ? "critical10.png" : format("critical%d.png", c);
        screen.critical_visible = true;
        critical_frame += 1;
        return;
    }
    int a = b.now_pc;
    if (a < 0 || a >= kSlots) return;
    auto ai = static_cast<size_t>(a);
    bool member = a >= 1 && a <= 4;
    int kind = b.dougu_kind[ai];
    auto revive_spell = [&] {
        int s = b.mahou_no[ai];
        return (b.ktype[ai] == 2 && s >= 9 && s <= 11) || (b.ktype[ai] == 3 && b.dougu_no[ai] == 10);
    };

    if (ef_no != 0) {
        if (damage_anime == 0 && member) {
            bool reflecting = false;
            for (int e = kFirstEnemy; e <= kLastEnemy; ++e) reflecting |= b.taisei[static_cast<size_t>(e)][22] != 0;
            if (b.ktype[ai] == 1 || (b.ktype[ai] == 3 && kind >= 1 && kind <= 3) ||
                (b.ktype[ai] == 2 && kind >= 1 && kind <= 3 && !reflecting))
                damage_anime = 1;
        }
        // Targets of an enemy's support spell.
        auto enemy_support_target = [&](int e) {
            int s = b.mahou_no[ai];
            bool any = s >= 9 && s <= 11;
            if (!any && b.e_hp[static_cast<size_t>(e)] == 0) return false;
            if (any && b.enemy_no[static_cast<size_t>(e)] == 0) return false;
            if (b.khani[ai] == 8 && b.ktaisyou[ai] != e) return false;
            if (s == 11 && b.enemy_cnt <= 1 && e != kFirstEnemy) return false;
            return true;
        };
        if (ef_frame >= ef_cnt) {
            ef_no = 0;
            bool rose = false, cleared = false;
            if (member) {
                for (int e = kFirstEnemy; e <= kLastEnemy; ++e) {
                    auto i = static_cast<size_t>(e);
                    if (b.e_hp[i] == 0 || !enemy_in_range(a, e)) continue;
                    screen.ef_visible[i] = false;
                    screen.critical_visible = false;
                    if ((kind >= 4 && kind <= 6) || b.hansya_mahou[i] != 0) {
                        b.anime_flg = false;
                        cleared = true;
                    } else {
                        rise(e, rose);
                    }
                }
            } else {
                for (int e = kFirstEnemy; e <= kLastEnemy; ++e) {
                    if (!enemy_support_target(e)) continue;
                    auto i = static_cast<size_t>(e);
                    screen.ef_visible[i] = false;
                    if (b.damage[i] < 1)
                        b.anime_flg = false, cleared = true;
                    else
                        rise(e, rose);
                }
                Enemy_kaihuku_End(b);
            }
            // Nothing left to rise: the animation is over all the same.
            if (!rose && !cleared) b.anime_flg = false;
        } else {
            if (ef_frame == 1) se(member ? format("efse%d.mp3", ef_no) : std::string("efse99.mp3"));
            std::string pic = format("ef%d_%d.png", ef_no, ef_frame);
            if (member) {
                if (b.ktype[ai] == 2) Reflect_Scan(b);
                for (int e = kFirstEnemy; e <= kLastEnemy; ++e) {
                    auto i = static_cast<size_t>(e);
                    if (b.e_hp[i] == 0 || !enemy_in_range(a, e) || b.hansya_mahou[i] != 0) continue;
                    if (ef_kind == 2) {
                        screen.critical_pic = pic;
                        screen.critical_visible = true;
                    } else {
                        screen.ef_pic[i] = pic;
                        screen.ef_visible[i] = true;
                    }
                }
            } else {
                for (int e = kFirstEnemy; e <= kLastEnemy; ++e) {
                    if (!enemy_support_target(e)) continue;
                    screen.ef_pic[static_cast<size_t>(e)] = pic;
                    screen.ef_visible[static_cast<size_t>(e)] = true;
                }
            }
            ef_frame += 1;
        }
    }

    if (damage_anime > 0) {
        damage_anime = damage_anime == 1 ? 2 : 1;
        for (int e = kFirstEnemy; e <= kLastEnemy; ++e) {
            auto i = static_cast<size_t>(e);
            if (b.e_hp[i] != 0 && enemy_in_range(a, e)) screen.enemy_visible[i] = damage_anime == 1;
        }
    }

    if (ef2_no != 0) {
        auto member_target = [&](int m, bool any) {
            if (m >= b.pc_max) return false;
            if (!any && b.now_hp[static_cast<size_t>(m)] == 0) return false;
            return member_in_range(a, m);
        };
        if (ef2_frame >= ef2_cnt) {
            ef2_no = 0;
            bool rose = false, cleared = false;
            if (!member) {
                for (int m = 1; m <= 4; ++m) {
                    if (!member_target(m, false)) continue;
                    auto i = static_cast<size_t>(m);
                    screen.ef_visible[i] = false;
                    if ((b.ktype[ai] == 2 && kind > 3) || b.hansya_mahou[i] != 0) {
                        b.anime_flg = false;
                        cleared = true;
                    } else {
                        rise(m, rose);
                    }
                }
            } else {
                bool any = revive_spell();
                for (int m = 1; m <= 4; ++m) {
                    if (!member_target(m, any)) continue;
                    auto i = static_cast<size_t>(m);
                    // A knocked-out member gets its mark back until the revival hides it.
                    if (b.now_hp[i] > 0) {
                        screen.ef_visible[i] = false;
                    } else {
                        screen.ef_pic[i] = "ef303_1.png";
                        screen.ef_visible[i] = true;
                    }
                    if (b.damage[i] >= 1) rise(m, rose);
                }
                if (!rose) b.anime_flg = false;
                Player_kaihuku_End(b);
            }
            if (!rose && !cleared) b.anime_flg = false;
        } else {
            std::string pic = format("ef%d_%d.png", ef2_no, ef2_frame);
            bool any = member && revive_spell();
            if (!member && b.ktype[ai] == 2) Reflect_Scan(b);
            for (int m = 1; m <= 4; ++m) {
                if (!member_target(m, any)) continue;
                auto i = static_cast<size_t>(m);
                if (!member && b.hansya_mahou[i] != 0) continue;
                screen.ef_pic[i] = pic;
                screen.ef_visible[i] = true;
            }
            ef2_frame += 1;
        }
    }
}

void BattleEngine::Damage_Anime_End() {
    int a = b.now_pc;
    if (a >= 0 && a < kSlots) {
        for (int s = 1; s <= kLastEnemy; ++s) screen.num_visible[static_cast<size_t>(s)] = false;
        if (damage_anime != 0)
            for (int e = kFirstEnemy; e <= kLastEnemy; ++e)
                if (b.e_hp[static_cast<size_t>(e)] != 0) screen.enemy_visible[static_cast<size_t>(e)] = true;
    }
    damage_anime = 0;
    b.anime_flg = false;
}

}  // namespace ril::battle
