/*
 * Resolves the actions of a battle on the shared BattleState: damage, healing, status effects,
 * reflected spells, poison and the resistances from equipment. The event setters act for the slot
 * in `now_pc`: they choose targets, record amounts in `damage`, set the message step and call the
 * hooks for sound and animation. Recorded healing reaches the hit points later, in the two
 * kaihuku_End functions. The table `taisei` ties it together: entries below 20 hold resistances
 * and abilities, those from 20 on hold temporary effects, which Turn_End_Status counts down except
 * for entry 22.
 */
#include "game/battle/rules/Rules.hpp"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "engine/random.hpp"
#include "game/battle/rules/Lists.hpp"
#include "game/core/Keys.hpp"

namespace ril::battle {

namespace {

// Used by BattleState::h() when no hooks are attached, so the rules can call a hook without
// testing a pointer first.
BattleHooks g_no_hooks;

std::uint32_t rnd() { return engine::random_u32(); }

// The fraction is cut off, not rounded: 55 times 1.1 is 60.5 and gives 60. Chained factors lose a
// fraction at each step, so their order can change the result.
int trunc_mul(int v, double f) { return static_cast<int>(static_cast<double>(v) * f); }

bool slot_ok(int s) { return s >= 0 && s < kSlots; }

// Enemy slot s is hit by the action of slot a (range `khani` of a).
bool enemy_in_range(const BattleState& b, int a, int s) {
    // Range 2 looks in the first three entries of `group_target` and range 3 compares with the
    // single target, so Player_Attack_Sub must have settled both beforehand. Every other range
    // value hits all enemies.
    switch (b.khani[a]) {
        case 2: return std::find(b.group_target[a].begin(), b.group_target[a].begin() + 3, s) !=
                       b.group_target[a].begin() + 3;
        case 3: return b.ktaisyou[a] == s;
        default: return true;
    }
}

const char* tr(const char* ja, const char* en) { return english() ? en : ja; }

// The kinds are the same numbers that `ktype` takes for a member who has lost control: 5, 6 and 7.
// Enemies get no label.
void set_status_label(BattleState& b, int t, int kind) {
    if (!b.is_member(t)) return;
    switch (kind) {
        case 5: b.koudou[t] = tr("混乱", "confused"); break;
        case 6: b.koudou[t] = tr("眠り", "sleep"); break;
        case 7: b.koudou[t] = tr("麻痺", "paralyzed"); break;
        default: break;
    }
}

}  // namespace

BattleHooks& BattleState::h() { return hooks ? *hooks : g_no_hooks; }

int BattleState::hp_of(int slot) const {
    if (!slot_ok(slot)) return 0;
    return is_enemy(slot) ? e_hp[slot] : now_hp[slot];
}

std::string format(const char* pattern, ...) {
    va_list ap;
    va_start(ap, pattern);
    va_list ap2;
    va_copy(ap2, ap);
    // The first pass only measures, and it uses up `ap`, so the second pass needs the copy. The
    // buffer has one byte more for the terminator, which is then cut off. An empty result or a
    // formatting error gives an empty string. Callers may pass `b.mes.c_str()` and assign the
    // result to `b.mes`, because the text is built in a separate string first.
    int n = std::vsnprintf(nullptr, 0, pattern, ap);
    va_end(ap);
    std::string out;
    if (n > 0) {
        out.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(out.data(), out.size(), pattern, ap2);
        out.resize(static_cast<size_t>(n));
    }
    va_end(ap2);
    return out;
}

bool english() { return ril::english(); }

void strip_last_break(std::string& s) {
    if (!s.empty() && s.back() == '\n') s.pop_back();
}

// Unlisted spells have base 0, and Random_damage_Plus leaves 0 unchanged, so they deal no damage.
int spell_base(int s) {
    switch (s) {
        case 30: return 15;
        case 31: return 115;
        case 32: return 275;
        case 33: return 25;
        case 34: return 55;
        case 35: return 155;
        case 36: return 30;
        case 37: return 75;
        case 38: return 215;
        case 39: return 335;
        case 40: return 25;
        case 41: return 60;
        case 42: return 125;
        case 45: return 275;
        case 46: return 80;
        case 201: return 13;
        case 202: return 55;
        case 203: return 135;
        case 204: return 25;
        case 205: return 75;
        case 206: return 180;
        case 207: return 230;
        default: return 0;
    }
}

// The result is also the index into an enemy's `taisei` row that tells how it reacts to the
// element. Spell 39 has an element of its own, apart from 36 to 38. A result of -1 skips the
// reaction.
int spell_element(int s) {
    if (s >= 30 && s <= 32) return 0;
    if (s >= 33 && s <= 35) return 1;
    if (s >= 36 && s <= 38) return 2;
    if (s >= 40 && s <= 42) return 3;
    if (s == 39) return 4;
    if (s == 45 || s == 46) return 5;
    return -1;
}

// Gives the entry of an enemy's `taisei` row that rates its resistance to a status spell. On -1
// Enemy_Jammer_Check reports no effect without rolling.
int jammer_entry(int s) {
    switch (s) {
        case 43:
        case 44: return 6;
        case 65: return 9;
        case 66:
        case 67: return 12;
        case 68: return 11;
        case 69: return 8;
        case 70: return 10;
        case 71: return 7;
        case 72: return 13;
        default: return -1;
    }
}

// Scatters a value by up to a sixteenth either way. For 45 the divisor is 45 / 16 + 1 = 3, so the
// offset is 0 to 2 and the result 43 to 47. Values below 16 come back unchanged, and a value that
// is not negative never becomes negative. The guard keeps the modulus above zero for negative
// input.
int Random_damage_Plus(int v) {
    int d = v / 16 + 1;
    if (d <= 0) d = 1;
    bool plus = (rnd() % 2u) == 1u;
    int r = static_cast<int>(rnd() % static_cast<std::uint32_t>(d));
    return plus ? v + r : v - r;
}

void Player_Attack_Sub(BattleState& b) {
    int a = b.now_pc;
    if (!slot_ok(a)) return;
    // The chosen enemy may have fallen before this member's turn, so the first living enemy takes
    // its place. When none is alive the old target stays.
    if (b.khani[a] == 2 || b.khani[a] == 3) {
        int t = b.ktaisyou[a];
        if (!b.is_enemy(t) || b.e_hp[t] == 0) {
            for (int s = kFirstEnemy; s <= kLastEnemy; ++s) {
                if (b.e_hp[s] != 0) {
                    t = s;
                    break;
                }
            }
            b.ktaisyou[a] = t;
        }
    }
    if (b.khani[a] == 2) {
        int t = b.ktaisyou[a];
        // A target that belongs to the group in `egr` brings all three group entries with it;
        // otherwise the group shrinks to the target alone. The zeros are fillers that match no
        // enemy slot.
        if (t != 0 && std::find(b.egr.begin(), b.egr.end(), t) != b.egr.end())
            b.group_target[a] = {b.egr[0], b.egr[1], b.egr[2], 0};
        else
            b.group_target[a] = {t, 0, 0, 0};
    }
    // One chance in forty. This only raises the flag, so a critical set earlier survives it. The
    // test after it must come last, because it takes the critical away from three characters and
    // from item use.
    if (rnd() % 40u == 1u) b.critical = 1;
    int c = b.pc_no[a];
    if (c == 5 || c == 12 || c == 13 || b.ktype[a] == 3) b.critical = 0;
}

// Here `a` is the enemy that is hit and `m` the attacking member. The amount is only recorded for
// display and later use; the enemy's hit points are not touched.
void Enemy_Damage_Calculation(BattleState& b, int a, int m) {
    if (!slot_ok(a) || !slot_ok(m)) return;
    int dmg = 0;
    if (b.ktype[m] == 1) {
        int A = b.at[m];
        if (b.taisei[m][10] == 1) A *= 2;
        // Half the attack less a quarter of the defence: 100 against 40 gives 50 - 10 = 40. A
        // critical keeps the full 100 and ignores defence. The floor of 1 follows at once, so
        // strong defence cannot produce a negative amount, and a guarding enemy halves only what
        // is above 1.
        if (b.critical != 1) A = A / 2 - b.e_df[a] / 4;
        if (A <= 0) A = 1;
        if (b.ktype[a] == 4 && A != 1) A /= 2;
        dmg = Random_damage_Plus(A);
    } else if (b.ktype[m] == 2 || b.ktype[m] == 3) {
        int s = b.mahou_no[m];
        if (s >= 30 && s <= 46) {
            int D = spell_base(s);
            int e = spell_element(s);
            if (e >= 0) {
                // The element's reaction comes first, then the caster's power, the ability and the
                // critical, with truncation at each step. Spell 34 starts at 55: reaction 2 makes
                // it 33, power 1 makes it 36, and a critical makes it 64.
                switch (b.taisei[a][e]) {
                    case 1: D = trunc_mul(D, 1.2); break;
                    case 2: D = trunc_mul(D, 0.6); break;
                    case 3: D = 0; break;
                    default: break;
                }
            }
            // Entry 5 means different things on the two sides: for an enemy it is the reaction to
            // element 5, for a member the spell power that Player_Taisei_Check sets. Items that
            // follow a spell gain from it too, but not from entry 6, which is tested together with
            // `ktype` 2.
            switch (b.taisei[m][5]) {
                case 1: D = trunc_mul(D, 1.1); break;
                case 2: D = trunc_mul(D, 1.2); break;
                case 3: D = trunc_mul(D, 1.3); break;
                default: break;
            }
            if (b.taisei[m][6] == 1 && b.ktype[m] == 2) D = trunc_mul(D, 1.8);
            if (b.critical == 1) D = trunc_mul(D, 1.8);
            dmg = Random_damage_Plus(D);
        }
    }
    b.mes = format(tr("%s\n%sに%dダメージを与えた", "%s\nGave %s %d damage."), b.mes.c_str(),
                   b.name[a].c_str(), dmg);
    b.damage[a] = dmg;
    b.num_color[a] = NumColor::Red;
    // Being hit ends sleep, even when the damage came out as 0.
    b.taisei[a][26] = 0;
}

void Player_Damage_Calculation(BattleState& b, int e, int t) {
    if (!slot_ok(e) || !slot_ok(t)) return;
    int dmg = 0;
    NumColor color = NumColor::Red;
    if (b.ktype[e] == 1) {
        // This attack takes a tenth of the maximum MP instead of hit points, so 85 gives 8. The
        // amount shares the `damage` array with ordinary hits, and the cyan colour sets it apart.
        if (b.e_attack_kind == 4) {
            dmg = trunc_mul(b.max_mp[t], 0.1);
            color = NumColor::Cyan;
            b.mes = format(tr("%s\n%sのＭＰが%d減った", "%s\n%s's MP was reduced by %d."),
                           b.mes.c_str(), b.name[t].c_str(), dmg);
        } else {
            int A = b.e_at[e];
            if (b.critical != 1) {
                // Entry 10 halves the member's defence here and doubles the attack in
                // Enemy_Damage_Calculation. With attack 80 and defence 60 the hit is 40 - 15 = 25,
                // scattered to 24 to 26; with entry 10 set it is 40 - 7 = 33 before scattering.
                int D = b.df[t];
                if (b.taisei[t][10] == 1) D /= 2;
                A = A / 2 - D / 4;
            }
            dmg = Random_damage_Plus(std::max(A, 1));
            // Guarding halves the amount after the scatter, so a hit of 1 becomes 0. With entry 9
            // guarding takes away the whole hit.
            if (b.ktype[t] == 4) dmg = (b.taisei[t][9] == 1) ? 0 : dmg / 2;
            b.mes = format(tr("%s\n%sは%dダメージを受けた", "%s\n%s received %d damage."),
                           b.mes.c_str(), b.name[t].c_str(), dmg);
        }
    } else if (b.ktype[e] == 2) {
        int s = b.mahou_no[e];
        int D = spell_base(s);
        // Entry 1 protects against ids up to 199, and entry 2 or the counter in entry 21 against
        // ids above 200. Several protections together still halve only once: spell 202 falls from
        // 55 to 27.
        if ((s <= 199 && b.taisei[t][1] == 1) ||
            (s > 200 && (b.taisei[t][2] == 1 || b.taisei[t][21] > 0)))
            D /= 2;
        dmg = Random_damage_Plus(D);
        // Spells 30 to 32 name the member they hit. For the others the caller runs through the
        // party from slot 1, and the shared line is added only there, so it appears once. It
        // appears even when member 1 is down, because Enemy_event_set4 does not skip fallen
        // members.
        if (s >= 30 && s <= 32)
            b.mes = format(tr("%s\n%sは%dダメージを受けた", "%s\n%s received %d damage."),
                           b.mes.c_str(), b.name[t].c_str(), dmg);
        else if (t == 1)
            b.mes = format(tr("%s\n全員ダメージを受けた", "%s\nEveryone took damage."), b.mes.c_str());
    }
    b.damage[t] = dmg;
    b.num_color[t] = color;
    // A hit wakes a sleeping member. The label and `ktype` are reset together with the counter, as
    // they were set together when sleep began.
    if (b.taisei[t][26] >= 1) {
        b.koudou[t].clear();
        b.ktype[t] = -1;
        b.taisei[t][26] = 0;
    }
}

void Player_kaihuku_Calculation(BattleState& b, int t) {
    int a = b.now_pc;
    if (!slot_ok(a) || !slot_ok(t)) return;
    bool enemy_caster = b.is_enemy(a);
    int target_max = b.is_enemy(t) ? b.e_max_hp[t] : b.max_hp[t];
    int target_hp = enemy_caster ? b.e_hp[t] : b.now_hp[t];
    // Two values are special: -1 means that there is no amount to show, and 999 means a full
    // restore, which the kaihuku_End functions cut down to the maximum. Neither is scattered.
    int amount = -1;
    bool spread = true;
    if (b.ktype[a] == 2) {
        int s = b.mahou_no[a];
        switch (s) {
            case 1: amount = 45; break;
            case 2: amount = 125; break;
            case 3:
            case 5:
            case 10:
            case 11: amount = 999; break;
            case 4: amount = 110; break;
            case 9: amount = target_max / 10; break;
            default: amount = -1; break;
        }
        // The ability strengthens only the spells with a fixed amount. Spell 1 goes from 45 to 81,
        // which the scatter at the end turns into 76 to 86.
        if (b.taisei[a][6] == 1 && (s == 1 || s == 2 || s == 4)) amount = trunc_mul(amount, 1.8);
        // A revival spell on a target that still stands has no amount. The matching message comes
        // later from the kaihuku_End function.
        if ((s == 9 || s == 10 || s == 11) && target_hp != 0) amount = -1;
        if (s == 9) spread = false;
    } else if (b.ktype[a] == 3) {
        int i = b.dougu_no[a];
        switch (i) {
            case 1: amount = 45; break;
            case 126: amount = 125; break;
            case 2:
            case 5:
            case 10:
            case 19:
            case 130: amount = 999; break;
            case 21:
            case 145: amount = 110; break;
            case 4: amount = 30; break;
            default: amount = -1; break;
        }
        if (i == 10) {
            spread = false;
            if (!b.is_enemy(t) && b.now_hp[t] != 0) amount = -1;
        }
    }
    if (amount != 999 && amount != -1 && spread) amount = Random_damage_Plus(amount);
    b.damage[t] = amount;
    b.num_color[t] = NumColor::Green;
}

int Syouhi_Mp_Check(const BattleState& b, int spell, int slot) {
    int c = get_int(keys::mahou_mp(spell));
    if (!slot_ok(slot)) return c;
    // Doubling comes before halving, so entries 6 and 7 together leave the cost as it was. Entry 8
    // overrides both and makes any spell cost 1. With entry 7 alone a cost of 7 becomes 3. An
    // invalid slot gets the plain cost.
    if (b.taisei[slot][6] == 1) c *= 2;
    if (b.taisei[slot][8] == 1)
        c = 1;
    else if (b.taisei[slot][7] == 1)
        c /= 2;
    return c;
}

void Mp_Consumption(BattleState& b) {
    int a = b.now_pc;
    // Only spells cost MP. An item that follows a spell also passes through here and is turned
    // away by its `ktype`.
    if (!slot_ok(a) || b.ktype[a] != 2) return;
    b.sel_mp = Syouhi_Mp_Check(b, b.mahou_no[a], a);
    b.now_mp[a] -= b.sel_mp;
}

void Player_event_set(BattleState& b) {
    b.mes_wait = false;
    int a = b.now_pc;
    if (!slot_ok(a)) return;
    // Player_Attack_Sub has to run first: it replaces fallen targets, fills the group and decides
    // the critical, all of which the loop reads.
    auto damage_all = [&] {
        Player_Attack_Sub(b);
        for (int s = kFirstEnemy; s <= kLastEnemy; ++s)
            if (b.e_hp[s] != 0 && enemy_in_range(b, a, s)) Enemy_Damage_Calculation(b, s, a);
        b.mes_step = 2;
        b.anime_flg = true;
        if (b.critical == 1) b.h().critical_picture(a);
    };
    if (b.ktype[a] == 1) {
        // Under illusion a weapon attack misses half of the time. A miss goes straight to step 3,
        // where a hit goes to step 2, and no target or damage is worked out. Spells and items are
        // not affected.
        if (b.taisei[a][28] >= 1 && (rnd() & 1u) == 1u) {
            b.h().mes_wait();
            b.mes = tr("ミス！ダメージを与えられない！", "Missed! No damage!");
            b.mes_step = 3;
            return;
        }
        damage_all();
        b.h().weapon_animation(a);
        return;
    }
    if (b.ktype[a] != 2 && b.ktype[a] != 3) return;
    int kind = b.dougu_kind[a];
    if (kind >= 1 && kind <= 3) {
        damage_all();
        Mp_Consumption(b);
        // Kinds 4 to 6 below record no damage: they settle the targets and start the animation,
        // while Enemy_Jammer_Check decides whether the effect takes hold.
        b.h().spell_animation(a);
    } else if (kind >= 4 && kind <= 6) {
        Player_Attack_Sub(b);
        b.mes_step = 2;
        b.anime_flg = true;
        Mp_Consumption(b);
        b.h().spell_animation(a);
    } else if (kind == 7 || kind == 8) {
        int s = b.mahou_no[a];
        bool revive = (b.ktype[a] == 2 && s >= 9 && s <= 11) || (b.ktype[a] == 3 && b.dougu_no[a] == 10);
        for (int t = 1; t < b.pc_max && t <= 4; ++t) {
            // Range 8 means the chosen member alone; with other ranges the whole party gets an
            // amount. Fallen members are included only for a revival.
            if (b.khani[a] == 8 && t != b.ktaisyou[a]) continue;
            if (b.now_hp[t] > 0 || revive) Player_kaihuku_Calculation(b, t);
        }
        b.mes_step = 2;
        b.anime_flg = true;
        Mp_Consumption(b);
        b.h().mes_wait();
        b.h().se("efse99.mp3");
        b.h().support_animation(a);
    }
}

void Enemy_event_set(BattleState& b) {
    b.mes_wait = false;
    int e = b.now_pc;
    if (!slot_ok(e)) return;
    // Only a plain attack can miss: a critical or an attack with a side effect lands even under
    // illusion. The random number is drawn last, so it is used up only when a miss is possible.
    if (b.taisei[e][28] >= 1 && b.critical == 0 && b.e_attack_kind == 0 && (rnd() & 1u) == 1u) {
        b.h().mes_wait();
        b.mes = tr("ミス！ダメージを与えられない！", "Missed! No damage! ");
        b.mes_step = 3;
        return;
    }
    b.ktype[e] = 1;
    b.khani[e] = 3;
    b.dougu_kind[e] = 0;
    int t = b.ktaisyou[e];
    Player_Damage_Calculation(b, e, t);
    b.mes_step = 2;
    b.anime_flg = true;
    if (b.critical == 1) {
        b.h().se("battle_critical2.mp3");
    } else {
        static const char* sounds[] = {"efse100.mp3", "efse401.mp3", "efse402.mp3", "efse403.mp3",
                                       "efse404.mp3"};
        b.h().se(sounds[std::clamp(b.e_attack_kind, 0, 4)]);
    }
    b.h().enemy_hit_animation(e);
    // Must follow the damage calculation, which wakes the target by clearing the sleep entry. The
    // other way round, a sleep caused by this very blow would vanish at once. The status line is
    // also appended to the damage message.
    Enemy_Attack_Status(b, t);
}

static void enemy_multi_hit(BattleState& b) {
    b.mes_wait = false;
    int e = b.now_pc;
    if (!slot_ok(e)) return;
    Player_Damage_Calculation(b, e, b.ktaisyou[e]);
    b.h().se("efse100.mp3");
    b.anime_flg = true;
    b.h().enemy_hit_animation(e);
    // Later hits of the same attack may find the step already past 1, and it must not be set back.
    // The attack's `ktype`, target and kind are not set here and have to be in place before the
    // call.
    if (b.mes_step == 1) b.mes_step = 2;
}

void Enemy_event_set2(BattleState& b) { enemy_multi_hit(b); }
void Enemy_event_set3(BattleState& b) { enemy_multi_hit(b); }

void Enemy_event_set4(BattleState& b) {
    b.mes_wait = false;
    int e = b.now_pc;
    if (!slot_ok(e)) return;
    int s = b.mahou_no[e];
    int kind = b.dougu_kind[e];
    if (kind >= 1 && kind <= 6) {
        b.ktype[e] = 2;
        if (kind <= 3) {
            b.khani[e] = kind;
            for (int i = 1; i < b.pc_max && i <= 4; ++i)
                if (b.khani[e] != 3 || i == b.ktaisyou[e]) Player_Damage_Calculation(b, e, i);
        } else {
            // Maps kinds 4, 5 and 6 to ranges 1, 2 and 3. Player_Jammer_Check then treats 3 as one
            // member and the rest as the whole party.
            b.khani[e] = kind - 3;
        }
        b.mes_step = 2;
        b.h().se(format("efse%d.mp3", s));
        b.anime_flg = true;
        b.h().enemy_hit_animation(e);
        return;
    }
    b.ktype[e] = 2;
    b.khani[e] = kind;
    bool revive = s >= 9 && s <= 11;
    if (b.enemy_cnt <= 1) {
        b.ktaisyou[e] = kFirstEnemy;
    } else if (revive) {
        // A revival picks one of the three slots without looking at its state. If that enemy is
        // still standing, Enemy_kaihuku_End answers that there was no effect.
        b.ktaisyou[e] = static_cast<int>(rnd() % 3u) + kFirstEnemy;
    } else {
        // The caster itself is alive, so a living target exists; a bound keeps a broken
        // line-up from spinning for ever.
        int t = 0;
        for (int tries = 0; tries < 1000; ++tries) {
            t = static_cast<int>(rnd() % 3u) + kFirstEnemy;
            if (b.e_hp[t] != 0) break;
        }
        if (b.e_hp[t] == 0) t = e;
        b.ktaisyou[e] = t;
    }
    for (int i = kFirstEnemy; i <= kLastEnemy; ++i) {
        if (b.khani[e] == 8 && i != b.ktaisyou[e]) continue;
        if (s == 11 && b.enemy_cnt <= 1 && i != kFirstEnemy) continue;
        bool alive = b.e_hp[i] != 0;
        // A revival must reach fallen enemies, so it asks whether the slot holds an enemy at all.
        // Other support asks whether the enemy is alive.
        if (revive ? b.enemy_no[i] != 0 : alive) Player_kaihuku_Calculation(b, i);
    }
    b.mes_step = 2;
    b.anime_flg = true;
    b.h().enemy_support_animation(s);
}

// Applies what Player_kaihuku_Calculation recorded in `damage` and carries out the effects that
// have no amount. The numbers in each test are spell ids for `is_s` and item ids for `is_i`; the
// two never match in the same call, since `ktype` holds one value.
void Player_kaihuku_End(BattleState& b) {
    int a = b.now_pc;
    if (!slot_ok(a)) return;
    int t = b.ktaisyou[a];
    if (!slot_ok(t)) t = 0;
    bool spell = b.ktype[a] == 2;
    bool item = b.ktype[a] == 3;
    int s = spell ? b.mahou_no[a] : -1;
    int i = item ? b.dougu_no[a] : -1;
    auto is_s = [&](std::initializer_list<int> l) { return spell && std::find(l.begin(), l.end(), s) != l.end(); };
    auto is_i = [&](std::initializer_list<int> l) { return item && std::find(l.begin(), l.end(), i) != l.end(); };
    auto each_member = [&](auto fn) {
        for (int m = 1; m < b.pc_max && m <= 4; ++m)
            if (b.now_hp[m] > 0) fn(m);
    };
    auto wake = [&](int m, int entry) {
        // Label and `ktype` are reset only if the effect was active. Otherwise curing the party
        // would wipe the chosen command of members who were well.
        if (b.taisei[m][entry] > 0) {
            b.koudou[m].clear();
            b.ktype[m] = -1;
        }
        b.taisei[m][entry] = 0;
    };
    auto cure_all = [&](int m) {
        // Confusion, sleep and paralysis are the three effects that take over `ktype`, so only
        // they call for a reset. The loop after it also ends the sealed magic, illusion and
        // poison.
        if (b.taisei[m][25] > 0 || b.taisei[m][26] > 0 || b.taisei[m][31] > 0) {
            b.koudou[m].clear();
            b.ktype[m] = -1;
        }
        for (int e : {25, 26, 27, 28, 30, 31}) b.taisei[m][e] = 0;
    };
    // Works from the given hit points and ignores `damage`. The floor of 1 matters for spell 9: a
    // maximum of 8 divided by 10 is 0, which would leave the member down.
    auto revive = [&](int hp) {
        if (b.now_hp[t] > 0) {
            b.h().mes_wait();
            b.mes = format(tr("%s\n効果がなかった", "%s\nThere was no effect."), b.mes.c_str());
        } else {
            b.now_hp[t] = std::max(hp, 1);
            b.h().member_revived(t);
        }
    };

    if ((spell && s >= 1 && s <= 3) || is_i({1, 2, 5, 19, 126})) {
        if (b.now_hp[t] > 0) b.now_hp[t] += b.damage[t];
    }
    if (is_s({4, 5}) || is_i({21, 145})) each_member([&](int m) { b.now_hp[m] += b.damage[m]; });
    // Items 5 and 19 are also in the hit point list above, so the one recorded amount is added to
    // both HP and MP. The loop at the end cuts both back to their maximums.
    if (is_i({4, 5, 19})) {
        if (b.now_hp[t] > 0) b.now_mp[t] += b.damage[t];
    }
    if (is_s({8}) || is_i({3})) b.taisei[t][30] = 0;
    if (is_s({14}) || is_i({8})) each_member([&](int m) { wake(m, 26); });
    if (is_s({15}) || is_i({9})) each_member([&](int m) { wake(m, 25); });
    if (is_s({9})) revive(b.max_hp[t] / 10);
    if (is_s({10}) || is_i({10, 130})) revive(b.max_hp[t]);
    if (is_s({11})) {
        for (int m = 1; m < b.pc_max && m <= 4; ++m) {
            if (b.now_hp[m] == 0) {
                b.now_hp[m] = b.max_hp[m];
                b.h().member_revived(m);
            }
        }
    }
    if (is_s({12}) || is_i({18})) cure_all(t);
    if (is_s({13})) each_member(cure_all);
    auto defend = [&](int m) {
        // The defence rises only when the effect is not yet running; casting again just renews the
        // five turns. Without the test, repeated casts would multiply the value. The speed effect
        // follows the same rule.
        if (b.taisei[m][20] == 0) b.df[m] = trunc_mul(b.df[m], 1.5);
        b.taisei[m][20] = 5;
    };
    if (is_s({60})) defend(t);
    if (is_s({61})) each_member(defend);
    if (is_s({62})) each_member([&](int m) { b.taisei[m][21] = 5; });
    if (is_s({63})) b.taisei[t][22] = 1;
    if (is_s({64})) each_member([&](int m) {
        if (b.taisei[m][23] == 0) b.sp[m] = trunc_mul(b.sp[m], 1.5);
        b.taisei[m][23] = 5;
    });
    for (int m = 1; m < b.pc_max && m <= 4; ++m) {
        b.now_hp[m] = std::min(b.now_hp[m], b.max_hp[m]);
        b.now_mp[m] = std::min(b.now_mp[m], b.max_mp[m]);
    }
}

void Enemy_kaihuku_End(BattleState& b) {
    int a = b.now_pc;
    if (!slot_ok(a)) return;
    int t = b.ktaisyou[a];
    // A target outside the enemy slots falls back to the first enemy, so the cases below index the
    // enemy arrays with a valid slot.
    if (!b.is_enemy(t)) t = kFirstEnemy;
    int s = b.mahou_no[a];
    auto each_enemy = [&](auto fn) {
        for (int e = kFirstEnemy; e <= kLastEnemy; ++e)
            if (b.e_hp[e] > 0) fn(e);
    };
    auto revive_one = [&](int e, int hp) {
        b.e_hp[e] = std::max(hp, 1);
        b.h().enemy_revived(e);
    };
    switch (s) {
        case 1:
        case 2:
        case 3: b.e_hp[t] += b.damage[t]; break;
        case 4:
        case 5: each_enemy([&](int e) { b.e_hp[e] += b.damage[e]; }); break;
        case 9:
        case 10:
            if (b.e_hp[t] > 0) {
                b.h().mes_wait();
                b.mes = tr("効果がなかった", "There was no effect.");
            } else {
                revive_one(t, s == 9 ? trunc_mul(b.e_max_hp[t], 0.1) : b.e_max_hp[t]);
            }
            break;
        case 11:
            // Runs over as many slots as there were enemies in the battle's count, at most three,
            // so that empty slots are not revived.
            for (int e = kFirstEnemy; e < kFirstEnemy + std::clamp(b.enemy_cnt, 0, 3); ++e)
                if (b.e_hp[e] == 0) revive_one(e, b.e_max_hp[e]);
            break;
        case 12:
            // Clearing the counters is enough here, as enemies have no label, and Turn_End_Status
            // gives them no controlling `ktype`.
            for (int e : {25, 26, 27, 28, 30, 31}) b.taisei[t][e] = 0;
            break;
        case 13:
            each_enemy([&](int m) {
                for (int e : {25, 26, 27, 28, 30, 31}) b.taisei[m][e] = 0;
            });
            break;
        case 14: each_enemy([&](int e) { b.taisei[e][26] = 0; }); break;
        case 15: each_enemy([&](int e) { b.taisei[e][25] = 0; }); break;
        case 60:
        case 61: {
            auto defend = [&](int e) {
                if (b.taisei[e][20] == 0) b.e_df[e] = trunc_mul(b.e_df[e], 1.5);
                b.taisei[e][20] = 5;
            };
            if (s == 60)
                defend(t);
            else
                each_enemy(defend);
            break;
        }
        case 63: b.taisei[t][22] = 1; break;
        case 64:
            each_enemy([&](int e) {
                if (b.taisei[e][23] == 0) b.e_sp[e] = trunc_mul(b.e_sp[e], 1.5);
                b.taisei[e][23] = 5;
            });
            break;
        default: break;
    }
    each_enemy([&](int e) { b.e_hp[e] = std::min(b.e_hp[e], b.e_max_hp[e]); });
}

int Enemy_Jammer_Check_Sub(BattleState& b, int slot, int entry) {
    // Drawn before the checks, so each call uses one random number. Rating 1 always lands, 2 lands
    // on 36 to 99 (64 in 100), 3 never lands, and other ratings land on 0 to 64 (65 in 100).
    std::uint32_t r = rnd() % 100u;
    if (!slot_ok(slot) || entry < 0 || entry >= kTaisei) return 0;
    switch (b.taisei[slot][entry]) {
        case 1: return 1;
        case 2: return r >= 36 ? 1 : 0;
        case 3: return 0;
        default: return r <= 64 ? 1 : 0;
    }
}

void Enemy_Jammer_Check(BattleState& b) {
    int a = b.now_pc;
    if (!slot_ok(a)) return;
    int s = b.mahou_no[a];
    int entry = jammer_entry(s);
    b.mes.clear();
    for (int e = kFirstEnemy; e <= kLastEnemy; ++e) {
        // The range test reads the targets that Player_Attack_Sub settled when the action began.
        // Each enemy within range adds one line to the message, and the last line break is taken
        // off at the end.
        if (b.e_hp[e] == 0 || !enemy_in_range(b, a, e)) continue;
        const char* n = b.name[e].c_str();
        if (entry < 0 || !Enemy_Jammer_Check_Sub(b, e, entry)) {
            b.mes = format(tr("%s%sには効かなかった！\n", "%sIt had no effect on %s!\n"), b.mes.c_str(), n);
            continue;
        }
        switch (s) {
            case 43:
            case 44:
                b.mes = format(tr("%s%sを倒した！\n", "%sdefeated %s!\n"), b.mes.c_str(), n);
                // The hit points go to 0 before the hooks are called, so the check for the
                // battle's end already sees this enemy as fallen.
                b.e_hp[e] = 0;
                b.h().enemy_fade_out(e);
                b.h().battle_end_check();
                break;
            case 65:
                b.mes = format(tr("%s%sのMPを吸収した！\n", "%sabsorbed %s's MP!\n"), b.mes.c_str(), n);
                // The gain is a tenth of the caster's own maximum, not of the enemy's MP: with a
                // maximum of 85 it is 8, and the total stops at the maximum.
                b.now_mp[a] = std::min(b.now_mp[a] + b.max_mp[a] / 10, b.max_mp[a]);
                break;
            case 66:
            case 67:
                b.mes = format(tr("%s%sの守備力を下げた！\n", "%s%s's defense power decreased!\n"), b.mes.c_str(), n);
                if (b.taisei[e][24] == 0) b.e_df[e] = b.e_df[e] / 2;
                b.taisei[e][24] = 5;
                break;
            case 68:
                b.mes = format(tr("%s%sは混乱した！\n", "%s%s is confused!\n"), b.mes.c_str(), n);
                b.taisei[e][25] = 5;
                break;
            case 69:
                b.mes = format(tr("%s%sは眠った！\n", "%s%s fell asleep.\n"), b.mes.c_str(), n);
                b.taisei[e][26] = 5;
                break;
            case 70:
                b.mes = format(tr("%s%sの魔法を封じた！\n", "%s%s's magic sealed!\n"), b.mes.c_str(), n);
                b.taisei[e][27] = 5;
                break;
            case 71:
                b.mes = format(tr("%s%sは幻につつまれた！\n", "%s%s is caught in an illusion!\n"), b.mes.c_str(), n);
                b.taisei[e][28] = 5;
                break;
            case 72:
                b.mes = format(tr("%s%sの素早さを下げた！\n", "%s%s's speed decreased!\n"), b.mes.c_str(), n);
                if (b.taisei[e][29] == 0) b.e_sp[e] = b.e_sp[e] / 2;
                b.taisei[e][29] = 5;
                break;
            default: break;
        }
    }
    b.h().mes_wait();
    strip_last_break(b.mes);
}

void Player_Jammer_Check(BattleState& b) {
    int e = b.now_pc;
    if (!slot_ok(e)) return;
    int s = b.mahou_no[e];
    b.mes.clear();
    for (int t = 1; t < b.pc_max && t <= 4; ++t) {
        if (b.now_hp[t] == 0) continue;
        if (b.khani[e] == 3 && t != b.ktaisyou[e]) continue;
        std::uint32_t r = rnd();
        const char* n = b.name[t].c_str();
        bool landed = false;
        if (s == 43 || s == 44) {
            // Entry 3 or 4 gives full protection; otherwise the spell lands one time in three. It
            // counts as landed even when the charm below stops it, so that the line about no
            // effect is not added as well.
            if (b.taisei[t][3] != 1 && b.taisei[t][4] != 1 && r % 3u == 0u) {
                landed = true;
                int c = b.pc_no[t];
                int cnt = bag_count_bk(c);
                int pos = 0;
                // The search does not stop at the first match, so the last item 11 in the bag is
                // the one used up.
                for (int k = 1; k <= cnt; ++k)
                    if (get_int(keys::pc_item_bk(c, k)) == 11) pos = k;
                if (pos != 0) {
                    item_delete(pos, cnt, c);
                    b.mes = tr("祝福のまもりが防いでくれた！\n", "The blessed charm protected!\n");
                } else {
                    b.mes = format(tr("%s%sは戦闘不能になった！\n", "%s%s got knocked out!\n"), b.mes.c_str(), n);
                    Death_St_Reset(b, t);
                }
            }
        } else if (s == 65) {
            if (b.now_mp[t] != 0 && r % 3u == 0u) {
                landed = true;
                b.mes = format(tr("%s%sのMPが吸収された！\n", "%s%s's MP was absorbed!\n"), b.mes.c_str(), n);
                // The loss is a tenth of the maximum and stops at 0. A member without MP is
                // skipped by the test above and gets the line about no effect.
                b.now_mp[t] = std::max(b.now_mp[t] - b.max_mp[t] / 10, 0);
            }
        } else if ((s >= 66 && s <= 72) || (s >= 208 && s <= 210)) {
            // Entry 4 protects against this whole group of effects. Label, counter and `ktype` are
            // set together for confusion, sleep and paralysis, and the cures undo all three.
            if (b.taisei[t][4] != 1 && r % 3u == 0u) {
                landed = true;
                switch (s) {
                    case 66:
                    case 67:
                        b.mes = format(tr("%s%sの守備力が下がった！\n", "%s%s's defense decreased!\n"), b.mes.c_str(), n);
                        if (b.taisei[t][24] == 0) b.df[t] = b.df[t] / 2;
                        b.taisei[t][24] = 5;
                        break;
                    case 68:
                        b.mes = format(tr("%s%sは混乱した！\n", "%s%s is confused!\n"), b.mes.c_str(), n);
                        set_status_label(b, t, 5);
                        b.taisei[t][25] = 5;
                        b.ktype[t] = 5;
                        break;
                    case 69:
                    case 210:
                        b.mes = format(tr("%s%sは眠った！\n", "%s%s fell asleep.\n"), b.mes.c_str(), n);
                        set_status_label(b, t, 6);
                        b.taisei[t][26] = 5;
                        b.ktype[t] = 6;
                        break;
                    case 70:
                        b.mes = format(tr("%s%sの魔法が封じられた！\n", "%s%s's magic decreased!\n"), b.mes.c_str(), n);
                        b.taisei[t][27] = 5;
                        break;
                    case 71:
                        b.mes = format(tr("%s%sは幻につつまれた！\n", "%s%s is caught in an illusion!\n"), b.mes.c_str(), n);
                        b.taisei[t][28] = 5;
                        break;
                    case 72:
                        b.mes = format(tr("%s%sの素早さが下がった！\n", "%s%s's speed decreased!\n"), b.mes.c_str(), n);
                        if (b.taisei[t][29] == 0) b.sp[t] = b.sp[t] / 2;
                        b.taisei[t][29] = 5;
                        break;
                    case 208:
                        b.mes = format(tr("%s%sは毒におかされた！\n", "%s%s was poisoned!\n"), b.mes.c_str(), n);
                        b.taisei[t][30] = 5;
                        break;
                    case 209:
                        b.mes = format(tr("%s%sは麻痺した！\n", "%s%s was paralyzed.\n"), b.mes.c_str(), n);
                        set_status_label(b, t, 7);
                        b.taisei[t][31] = 5;
                        b.ktype[t] = 7;
                        break;
                    default: break;
                }
            }
        }
        if (!landed)
            b.mes = format(tr("%s%sには効かなかった！\n", "%sIt had no effect on %s!\n"), b.mes.c_str(), n);
    }
    b.h().mes_wait();
    strip_last_break(b.mes);
}

void Enemy_Attack_Status(BattleState& b, int t) {
    // Attack kinds 1 to 3 carry poison, paralysis and sleep, each taking hold one time in three.
    // Kinds 0 and 4 carry none, and entry 4 protects against all three.
    if (!slot_ok(t) || b.taisei[t][4] == 1) return;
    int kind = b.e_attack_kind;
    if (kind < 1 || kind > 3) return;
    if (rnd() % 3u != 0u) return;
    const char* n = b.name[t].c_str();
    switch (kind) {
        case 1:
            b.mes = format(tr("%s\n%sは毒になった", "%s\n%s was poisoned."), b.mes.c_str(), n);
            b.taisei[t][30] = 5;
            break;
        case 2:
            b.mes = format(tr("%s\n%sは麻痺になった", "%s\n%s was paralyzed."), b.mes.c_str(), n);
            set_status_label(b, t, 7);
            b.taisei[t][31] = 5;
            b.ktype[t] = 7;
            break;
        case 3:
            b.mes = format(tr("%s\n%sは眠った", "%s\n%s fell asleep."), b.mes.c_str(), n);
            set_status_label(b, t, 6);
            b.taisei[t][26] = 5;
            b.ktype[t] = 6;
            break;
        default: break;
    }
}

void Reflect_Scan(BattleState& b) {
    int a = b.now_pc;
    if (!slot_ok(a)) return;
    int s = b.mahou_no[a];
    // Reset before the early return, so that an amount from an earlier action is not turned back
    // again. Ids above 199 cannot be reflected.
    b.hansya_damage[a] = 0;
    if (s > 199) return;
    bool enemy_caster = b.is_enemy(a);
    for (int t = 1; t <= kLastEnemy; ++t) {
        if (b.is_enemy(t) == enemy_caster) continue;
        if (!b.is_enemy(t) && !b.is_member(t)) continue;
        bool in_range = enemy_caster ? (b.khani[a] != 3 || t == b.ktaisyou[a]) : enemy_in_range(b, a, t);
        if (!in_range || b.taisei[t][22] == 0) continue;
        // Several marked targets add up: 20 on one and 30 on another send 50 back to the caster.
        // The mark itself is only read here, not cleared.
        b.hansya_damage[a] += b.damage[t];
        b.hansya_mahou[t] = s;
    }
}

void Player_Reflected_Status(BattleState& b) {
    int a = b.now_pc;
    // The caster is now the target. No chance is rolled: apart from entry 4, and entry 3 for
    // spells 43 and 44, the member's own effect lands for certain.
    if (!slot_ok(a) || b.taisei[a][4] == 1) return;
    switch (b.mahou_no[a]) {
        case 43:
        case 44:
            if (b.taisei[a][3] != 1) Death_St_Reset(b, a);
            break;
        case 66:
        case 67:
            if (b.taisei[a][24] == 0) b.df[a] = b.df[a] / 2;
            b.taisei[a][24] = 5;
            break;
        case 68:
            b.taisei[a][25] = 5;
            set_status_label(b, a, 5);
            break;
        case 69:
            b.taisei[a][26] = 5;
            set_status_label(b, a, 6);
            break;
        case 70: b.taisei[a][27] = 5; break;
        case 71: b.taisei[a][28] = 5; break;
        case 72:
            if (b.taisei[a][29] == 0) b.sp[a] = b.sp[a] / 2;
            b.taisei[a][29] = 5;
            break;
        default: break;
    }
}

void Enemy_Reflected_Status(BattleState& b) {
    int s = b.now_pc;
    if (!slot_ok(s)) return;
    // Unlike the member's version this tests no resistance, so an enemy takes the full effect of
    // its own spell. The halvings are still applied only once while their counter runs.
    switch (b.mahou_no[s]) {
        case 43:
        case 44:
            b.e_hp[s] = 0;
            b.h().enemy_hide(s);
            b.h().battle_end_check();
            break;
        case 66:
        case 67:
            if (b.taisei[s][24] == 0) b.e_df[s] = b.e_df[s] / 2;
            b.taisei[s][24] = 5;
            break;
        case 68: b.taisei[s][25] = 5; break;
        case 69: b.taisei[s][26] = 5; break;
        case 70: b.taisei[s][27] = 5; break;
        case 71: b.taisei[s][28] = 5; break;
        case 72:
            if (b.taisei[s][29] == 0) b.e_sp[s] = b.e_sp[s] / 2;
            b.taisei[s][29] = 5;
            break;
        default: break;
    }
}

void Death_St_Reset(BattleState& b, int slot) {
    if (!slot_ok(slot)) return;
    b.now_hp[slot] = 0;
    b.koudou[slot].clear();
    b.ktype[slot] = -1;
    // Temporary effects start at entry 20. The lower entries come from equipment and abilities and
    // must outlast a knockout. The end check comes last, when the slot is already marked as down.
    for (int e = 20; e < kTaisei; ++e) b.taisei[slot][e] = 0;
    b.h().member_down(slot);
    b.h().battle_end_check();
}

void Turn_End_Status(BattleState& b) {
    b.mes.clear();
    for (auto& k : b.koudou) k.clear();
    bool first_poison = true;
    for (int s = 1; s <= kLastEnemy; ++s) {
        bool member = s <= 4;
        // Starts from a neutral value each turn, with -1 for fallen members. Entries 25, 26 and 31
        // below then put their own kind back while they last.
        b.ktype[s] = (member && b.now_hp[s] == 0) ? -1 : 0;
        int& df = member ? b.df[s] : b.e_df[s];
        int& sp = member ? b.sp[s] : b.e_sp[s];
        for (int e = 20; e < kTaisei; ++e) {
            // The reflect mark is no counter: it stays until a spell is turned back.
            if (e == 22) continue;
            int& c = b.taisei[s][e];
            if (c <= 0) continue;
            // An effect set to 5 counts 4, 3, 2, 1, 0 and expires at the fifth turn end. The
            // changed value is restored only at the step to 0.
            c -= 1;
            bool expired = c == 0;
            switch (e) {
                case 20:
                    // Takes back the factor 1.5 only roughly: a defence of 40 rises to 60 and
                    // returns to 39.
                    if (expired) df = trunc_mul(df, 0.65);
                    break;
                case 23:
                    if (expired) sp = trunc_mul(sp, 0.65);
                    break;
                case 24:
                    // Undoes the halving by doubling, so an odd value loses one: 25 falls to 12
                    // and returns as 24.
                    if (expired) df *= 2;
                    break;
                case 29:
                    if (expired) sp *= 2;
                    break;
                case 25:
                case 26:
                case 31:
                    if (member && !expired) {
                        // The entries are visited in rising order and each overwrites the label
                        // and `ktype`, so paralysis wins over sleep, and sleep over confusion.
                        int kind = e == 25 ? 5 : e == 26 ? 6 : 7;
                        set_status_label(b, s, kind);
                        b.ktype[s] = kind;
                    }
                    break;
                case 30:
                    // Poison hurts members only, and not on the turn it expires, so a counter of 5
                    // gives four losses. A maximum of 85 loses 8 each time.
                    if (member && !expired && b.now_hp[s] > 0) {
                        int loss = trunc_mul(b.max_hp[s], 0.1);
                        b.h().se("efse401.mp3");
                        b.damage[s] = loss;
                        b.h().poison_shown();
                        if (first_poison)
                            b.mes = format(tr("%sは毒で%dダメージを受けた", "%s was damaged %d with poison."),
                                           b.name[s].c_str(), loss);
                        else
                            b.mes = format(tr("%s\n%sは毒で%dダメージを受けた", "%s\n%s was damaged %d with poison."),
                                           b.mes.c_str(), b.name[s].c_str(), loss);
                        first_poison = false;
                        b.now_hp[s] -= loss;
                        // After a knockout entry 31, which comes later in this loop, is already 0,
                        // so paralysis cannot overwrite the -1 in `ktype`.
                        if (b.now_hp[s] < 1) {
                            Death_St_Reset(b, s);
                            // Death_St_Reset cleared the counters this loop is walking.
                        }
                    }
                    break;
                default: break;
            }
        }
    }
}

// Packs two answers into bits: 1 for spells with ids up to 199, 2 for those above 200. Armour 214
// alone gives 1, 225 gives 2, and 227 is in both lists and gives 3. Player_Taisei_Check unpacks
// them into entries 1 and 2.
int Spell_Halving(int yoroi, int tate, int kabuto, int akuse) {
    auto in = [](int v, std::initializer_list<int> l) { return std::find(l.begin(), l.end(), v) != l.end(); };
    const bool common = in(yoroi, {214, 217, 222, 224, 227, 231, 234, 235, 236, 237, 238, 239}) ||
                        in(tate, {306, 311, 315}) || akuse == 522;
    const bool own = in(yoroi, {225, 226, 227, 232, 233, 235, 236, 237, 238}) || in(tate, {307, 313, 314, 315}) ||
                     kabuto == 422 || akuse == 522;
    return (common ? 1 : 0) | (own ? 2 : 0);
}

// Rebuilds the lasting entries of each member from the stored equipment and the six ability slots.
// It writes nothing from entry 20 on, so running effects are left alone.
void Player_Taisei_Check(BattleState& b) {
    for (int s = 1; s < b.pc_max && s <= 4; ++s) {
        int c = b.pc_no[s];
        int yoroi = get_int(keys::worn(keys::Equip::Yoroi, c));
        int tate = get_int(keys::worn(keys::Equip::Tate, c));
        int kabuto = get_int(keys::worn(keys::Equip::Kabuto, c));
        int akuse = get_int(keys::worn(keys::Equip::Akuse, c));
        std::array<int, 6> abi{};
        for (int k = 0; k < 6; ++k) abi[static_cast<size_t>(k)] = get_int(keys::pc_abi(c, k + 1));
        auto has = [&](int n) { return std::find(abi.begin(), abi.end(), n) != abi.end(); };
        auto& t = b.taisei[s];
        const int halved = Spell_Halving(yoroi, tate, kabuto, akuse);
        t[1] = (halved & 1) ? 1 : 0;
        t[2] = (halved & 2) ? 1 : 0;
        t[3] = (akuse == 521 || has(12)) ? 1 : 0;
        t[4] = (akuse == 523 || akuse == 524 || has(20)) ? 1 : 0;
        // The tests run from weakest to strongest, so with several of these abilities the last one
        // wins and they do not add up.
        t[5] = 0;
        if (has(3)) t[5] = 1;
        if (has(9)) t[5] = 2;
        if (has(17)) t[5] = 3;
        t[6] = has(10) ? 1 : 0;
        t[7] = has(18) ? 1 : 0;
        t[8] = has(23) ? 1 : 0;
        t[9] = has(1) ? 1 : 0;
        t[10] = has(7) ? 1 : 0;
        t[12] = has(15) ? 1 : 0;
        t[13] = has(19) ? 1 : 0;
        t[14] = has(25) ? 1 : 0;
    }
}

void item_delete(int p, int n, int c) {
    // A position outside the bag removes nothing: the count must not drop for an entry that
    // is not there.
    if (p < 1 || p > n) return;
    static const char* pos_keys[] = {"buki_pos%d_bk", "yoroi_pos%d_bk", "tate_pos%d_bk", "kabuto_pos%d_bk",
                                     "akuse_pos%d_bk"};
    // Closes the gap from the front: deleting 2 of 4 moves entry 3 to 2 and 4 to 3. A worn
    // position that pointed at a moved entry follows it. Going upward matters, since a position
    // just lowered is not matched again by the next round. The old last entry keeps its value, but
    // the lowered count leaves it out.
    for (int k = p; k <= n - 1; ++k) {
        set_int(keys::pc_item_bk(c, k), get_int(keys::pc_item_bk(c, k + 1)));
        for (const char* pk : pos_keys) {
            std::string kk = key(pk, c);
            if (get_int(kk) == k + 1) set_int(kk, k);
        }
        flush();
    }
    set_int(keys::pc_item_cnt_bk(c), n - 1);
    flush();
}

void Use_Up_Item(BattleState& b, int slot) {
    if (!slot_ok(slot)) return;
    int c = b.pc_no[slot];
    int id = b.dougu_no[slot];
    int n = bag_count_bk(c);
    // `dougu_pos` counts from 0 and the bag from 1.
    int p = b.dougu_pos[slot] + 1;
    // The remembered position counts only if it still holds the item, because an earlier deletion
    // may have shifted the bag. Otherwise the first matching entry is taken, and if there is none,
    // nothing is removed.
    if (p < 1 || p > n || get_int(keys::pc_item_bk(c, p)) != id) {
        p = 0;
        for (int k = 1; k <= n; ++k) {
            if (get_int(keys::pc_item_bk(c, k)) == id) {
                p = k;
                break;
            }
        }
        if (p == 0) return;
    }
    item_delete(p, n, c);
}

}  // namespace ril::battle
