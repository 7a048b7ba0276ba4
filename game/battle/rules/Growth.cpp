#include "game/battle/rules/Growth.hpp"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/random.hpp"
#include "game/battle/rules/Formations.hpp"
#include "game/battle/rules/Rules.hpp"
#include "game/core/Common.hpp"
#include "game/core/GrowthTables.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/services/rules/Equipment.hpp"

namespace ril::battle {

namespace {

// A short list kept in place, so the tables below are built while compiling, not at start.
template <class T, int N>
struct Few {
    T at[N] = {};
    int n = 0;
    constexpr Few() = default;
    constexpr Few(std::initializer_list<T> list) {
        for (const T& x : list) {
            if (n == N) throw "a growth table row is longer than its list holds";
            at[n++] = x;
        }
    }
    constexpr const T* begin() const { return at; }
    constexpr const T* end() const { return at + n; }
};

// Levels from..to give the values in turn, starting again at `from` with the first one.
struct Seg {
    int from = 0, to = 0;
    Few<int, 6> v;
};
using Row = Few<Seg, 12>;

int row_value(const Row& row, int level) {
    for (const Seg& s : row)
        if (level >= s.from && level <= s.to && s.v.n > 0) return s.v.at[(level - s.from) % s.v.n];
    return 0;
}

struct CharRows {
    Row hp, hp_jc, mp, at, at_jc, df, df_jc, sp;
};

const CharRows* rows_of(int c) {
    static constexpr CharRows c1{
        {{2, 2, {6}}, {3, 10, {4}}, {11, 33, {8}}, {34, 44, {12}}, {45, 59, {4}}, {60, 99, {3}}},
        {{2, 2, {6}}, {3, 10, {4}}, {11, 33, {8}}, {34, 44, {12}}, {45, 99, {4}}},
        {{2, 12, {2}}, {13, 13, {3}}, {14, 14, {2}}, {15, 18, {3}}, {19, 34, {4}}, {35, 53, {3}}, {54, 99, {1}}},
        {{2, 7, {2}}, {8, 14, {4}}, {15, 22, {7}}, {23, 44, {4}}, {45, 64, {2}}, {65, 99, {1}}},
        {},
        {{2, 27, {1}}, {28, 99, {0, 1, 1}}},
        {{2, 99, {1, 1, 0}}},
        {{2, 13, {4}}, {14, 45, {5}}, {46, 55, {2}}, {56, 99, {1}}},
    };
    static constexpr CharRows c2{
        {{2, 55, {5}}, {56, 99, {2}}},
        {{2, 7, {5, 4}}, {8, 10, {4}}, {11, 22, {5, 4, 4}}, {23, 23, {4}}, {24, 28, {5}}, {29, 44, {4}}, {45, 99, {2}}},
        {{2, 12, {3, 4}}, {13, 21, {5}}, {22, 35, {6}}, {36, 69, {4, 5}}, {70, 99, {1, 2}}},
        {{2, 3, {3}}, {4, 17, {2}}, {18, 49, {1, 1, 0}}, {50, 99, {1}}},
        {{2, 17, {2}}, {18, 49, {1, 1, 0}}, {50, 99, {1}}},
        {{2, 99, {1, 1, 0, 0}}},
        {},
        {{2, 14, {2}}, {15, 29, {3}}, {30, 99, {1}}},
    };
    static constexpr CharRows c3{
        {{2, 10, {2, 3}}, {11, 55, {5}}, {56, 99, {2}}},
        {},
        {{2, 15, {5}}, {16, 20, {6}}, {21, 34, {8}}, {35, 41, {6}}, {42, 69, {4, 6}}, {70, 99, {2}}},
        {{2, 7, {0, 1}}, {8, 30, {1}}, {31, 99, {2, 1, 1, 0}}},
        {},
        {{2, 19, {0, 1, 1, 1, 0, 1}}, {20, 21, {1}}, {22, 35, {0, 1}}, {36, 37, {1}}, {38, 45, {0, 1}},
         {46, 51, {1}}, {52, 99, {0, 1}}},
        {},
        {{2, 15, {1}}, {16, 51, {2}}, {52, 72, {1, 1, 0, 2}}, {73, 99, {0, 1}}},
    };
    static constexpr CharRows c4{
        {{2, 8, {8}}, {9, 33, {10, 12}}, {34, 39, {20}}, {40, 55, {4, 6}}, {56, 99, {2}}},
        {},
        {{2, 99, {0}}},
        {{2, 8, {6}}, {9, 9, {5}}, {10, 14, {4}}, {15, 22, {8}}, {23, 44, {4}}, {45, 65, {2}}, {66, 99, {1, 2}}},
        {{2, 7, {6}}, {8, 22, {8}}, {23, 37, {4, 8}}, {38, 44, {4}}, {45, 65, {2}}, {66, 99, {1, 2}}},
        {{2, 28, {2, 1, 1}}, {29, 39, {1, 1, 2}}, {40, 99, {0, 1, 1}}},
        {{2, 19, {2, 2, 0}}, {20, 26, {3, 3, 0}}, {27, 44, {2, 0, 2}}, {45, 99, {1, 0, 1}}},
        {{2, 5, {1}}, {6, 25, {2, 0, 2, 0, 2, 1}}, {26, 37, {1}}, {38, 61, {2, 0, 2, 0, 2, 1}}, {62, 99, {1}}},
    };
    static constexpr CharRows c6{
        {{2, 2, {6}}, {3, 10, {4}}, {11, 15, {8}}, {16, 20, {10}}, {21, 25, {15}}, {26, 30, {20}}, {31, 43, {8}},
         {44, 59, {4}}, {60, 99, {3}}},
        {{2, 2, {6}}, {3, 10, {4}}, {11, 15, {8}}, {16, 20, {10}}, {21, 25, {15}}, {26, 33, {8}}, {34, 44, {12}},
         {45, 59, {4}}, {60, 99, {3}}},
        {{2, 12, {2}}, {13, 13, {3}}, {14, 14, {2}}, {15, 18, {3}}, {19, 34, {4}}, {35, 53, {3}}, {54, 99, {1}}},
        {{2, 4, {2}}, {5, 7, {3}}, {8, 10, {4}}, {11, 14, {5}}, {15, 19, {7}}, {20, 26, {8}}, {27, 31, {6}},
         {32, 44, {4}}, {45, 64, {2}}, {65, 99, {1}}},
        {{2, 7, {2}}, {8, 12, {5, 6}}, {13, 22, {8}}, {23, 28, {9}}, {29, 44, {4}}, {45, 64, {2}}, {65, 99, {1}}},
        {{2, 27, {1}}, {28, 99, {0, 1, 1}}},
        {},
        {{2, 13, {4}}, {14, 45, {5}}, {46, 55, {2}}, {56, 99, {1}}},
    };
    static constexpr CharRows c7{
        {{2, 11, {12}}, {12, 31, {6}}, {32, 99, {3}}},
        {},
        {{2, 11, {6}}, {12, 21, {4}}, {22, 31, {3}}, {32, 99, {2}}},
        {{2, 11, {7}}, {12, 31, {3}}, {32, 35, {2}}, {36, 99, {1}}},
        {},
        {{2, 11, {2, 2, 0}}, {12, 21, {1}}, {22, 31, {0}}, {32, 99, {1}}},
        {},
        {{2, 6, {7}}, {7, 11, {6}}, {12, 31, {3}}, {32, 35, {2}}, {36, 99, {1}}},
    };
    switch (c) {
        case 1: return &c1;
        case 2: return &c2;
        case 3:
        case 5: return &c3;
        case 4: return &c4;
        case 6: return &c6;
        case 7: return &c7;
        default: return nullptr;
    }
}

struct SpellAt {
    int level;
    int first;
    bool first_jc;
    int second;
    bool second_jc;
};

using Spells = Few<SpellAt, 24>;

const Spells* spells_of(int c) {
    static constexpr Spells c1 = {{2, 30, false, 0, false},  {3, 1, false, 0, false},  {8, 33, false, 0, false},
                                            {13, 69, false, 0, false}, {18, 70, false, 0, false}, {23, 2, false, 0, false},
                                            {33, 3, false, 0, false},  {35, 9, false, 0, false},  {42, 10, true, 0, false}};
    static constexpr Spells c2 = {
        {2, 40, false, 0, false},  {4, 60, false, 0, false},  {5, 64, false, 0, false},  {7, 71, false, 0, false},
        {9, 69, false, 0, false},  {10, 61, true, 0, false},  {11, 8, false, 0, false},  {13, 70, false, 0, false},
        {14, 2, false, 0, false},  {15, 12, false, 0, false}, {16, 14, false, 0, false}, {17, 15, false, 0, false},
        {19, 41, false, 0, false}, {24, 9, false, 0, false},  {30, 3, false, 0, false},  {32, 62, false, 0, false},
        {34, 4, false, 0, false},  {36, 42, false, 0, false}, {38, 10, true, 0, false},  {40, 13, true, 0, false},
        {42, 5, false, 0, false},  {43, 11, true, 0, false}};
    static constexpr Spells c3 = {
        {3, 1, true, 0, false},    {7, 33, false, 0, false}, {8, 66, false, 0, false},  {11, 36, false, 0, false},
        {12, 72, false, 0, false}, {14, 34, false, 0, false}, {15, 65, false, 0, false}, {17, 31, false, 2, true},
        {18, 67, false, 0, false}, {22, 43, false, 0, false}, {23, 37, false, 0, false}, {26, 9, true, 0, false},
        {27, 68, false, 0, false}, {28, 44, false, 0, false}, {29, 35, false, 0, false}, {33, 3, true, 0, false},
        {36, 32, false, 0, false}, {38, 38, false, 0, false}, {39, 4, true, 0, false},  {41, 10, true, 0, false},
        {43, 39, false, 0, false}};
    static constexpr Spells c6 = {{2, 30, false, 0, false},  {3, 1, false, 0, false},  {8, 33, false, 0, false},
                                            {13, 69, false, 0, false}, {17, 70, false, 0, false}, {18, 2, false, 0, false},
                                            {33, 3, false, 0, false},  {35, 9, false, 0, false},  {42, 10, true, 0, false}};
    static constexpr Spells c7 = {
        {11, 8, false, 0, false},  {12, 40, false, 0, false}, {13, 70, false, 0, false}, {15, 12, false, 31, false},
        {16, 14, false, 0, false}, {17, 15, false, 67, false}, {19, 43, false, 0, false}, {22, 41, false, 0, false},
        {23, 37, false, 0, false}, {24, 9, false, 0, false},  {26, 68, false, 0, false}, {28, 3, false, 44, false},
        {30, 4, false, 32, false}, {31, 38, false, 0, false}, {32, 62, false, 0, false}, {36, 42, false, 0, false},
        {38, 10, false, 0, false}, {40, 13, false, 0, false}, {42, 5, false, 0, false},  {43, 39, false, 0, false}};
    switch (c) {
        case 1: return &c1;
        case 2: return &c2;
        case 3: return &c3;
        case 6: return &c6;
        case 7: return &c7;
        default: return nullptr;
    }
}

const char* tr(const char* ja, const char* en) { return english() ? en : ja; }

}  // namespace

bool job_changed(int character) {
    int c = character == 5 ? 3 : character;
    return get_bool(keys::jobchange(c));
}

Growth growth_values(int character, int level, bool jc) {
    const CharRows* r = rows_of(character);
    if (!r) return {0, 0, 0, 0, 0};
    auto pick = [&](const Row& base, const Row& after) {
        return row_value(jc && after.n > 0 ? after : base, level);
    };
    return {pick(r->hp, r->hp_jc), row_value(r->mp, level), pick(r->at, r->at_jc), pick(r->df, r->df_jc),
            row_value(r->sp, level)};
}

LearnedSpells spell_values(int character, int level, bool jc) {
    const auto* list = spells_of(character);
    if (!list) return {};
    for (const SpellAt& e : *list) {
        if (e.level != level) continue;
        LearnedSpells out;
        out.first = (!e.first_jc || jc) ? e.first : 0;
        out.second = (!e.second_jc || jc) ? e.second : 0;
        return out;
    }
    return {};
}

void Battle_sub::StUp(int character, int level, const std::string&) {
    bool jc = job_changed(character);
    std::uint32_t r = engine::random_u32();
    int bonus = static_cast<int>(r & 1u) + (jc ? 1 : 0);
    Growth g = growth_values(character, level, jc);
    int story = get_int(stored::story_flg);
    bool no_mp = character == 4 || (character == 3 && story >= 41 && story <= 48);
    set_int(stored::stup_hp, g.hp + bonus);
    set_int(stored::stup_mp, no_mp ? 0 : g.mp + bonus);
    set_int(stored::stup_at, g.at + bonus);
    set_int(stored::stup_df, g.df + bonus);
    set_int(stored::stup_sp, g.sp + bonus);
}

void Battle_sub::Mahou_get_Check(int character, int level, const std::string&) {
    LearnedSpells s = spell_values(character, level, job_changed(character));
    if (character == 3 && get_int(stored::story_flg) <= 48) s = {};
    set_int(stored::get_mahou1, s.first);
    set_int(stored::get_mahou2, s.second);
}

// A level and everything it brings (the base values, the spells, the derived values) go to the
// save in one commit: a game left while the level's messages show keeps the level with all its
// gains or none of it. The steps after this one only tell them.
bool Lvup_Gain(BattleState& b, std::string& message) {
    int s = b.lvup_pc;
    if (s < 1 || s > 4) return false;
    int id = b.pc_no[s];
    Common common;
    int need = common.lvup_exp_check(id, b.lv[s]);
    if (b.exp[s] < need || b.lv[s] >= 99) return false;
    engine::StoreBatch level;
    b.lv[s] += 1;
    set_int(keys::lv(id), b.lv[s]);
    Battle_sub::StUp(id, b.lv[s], b.job[s]);
    b.stup_hp = get_int(stored::stup_hp);
    b.stup_mp = get_int(stored::stup_mp);
    b.stup_at = get_int(stored::stup_at);
    b.stup_df = get_int(stored::stup_df);
    b.stup_sp = get_int(stored::stup_sp);
    b.old_hp[s] += b.stup_hp;
    b.old_mp[s] += b.stup_mp;
    b.pw[s] += b.stup_at;
    b.mi[s] += b.stup_df;
    b.old_sp[s] += b.stup_sp;
    set_int(keys::old_hp(id), b.old_hp[s]);
    set_int(keys::old_mp(id), b.old_mp[s]);
    set_int(keys::pw(id), b.pw[s]);
    set_int(keys::mi(id), b.mi[s]);
    set_int(keys::old_sp(id), b.old_sp[s]);
    Battle_sub::Mahou_get_Check(id, b.lv[s], b.job[s]);
    b.get_mahou1 = get_int(stored::get_mahou1);
    b.get_mahou2 = get_int(stored::get_mahou2);
    if (b.get_mahou1 != 0) {
        set_int(keys::pc_mahou(id, b.mahoucnt[s] + 1), b.get_mahou1);
        b.mahoucnt[s] += 1;
        if (b.get_mahou2 != 0) {
            set_int(keys::pc_mahou(id, b.mahoucnt[s] + 1), b.get_mahou2);
            b.mahoucnt[s] += 1;
        }
        set_int(keys::pc_mahoucnt(id), b.mahoucnt[s]);
    }
    flush();
    Soubi_St_Set3(id);
    b.lvup_max_hp = get_int(keys::max_hp(id));
    b.lvup_max_mp = get_int(keys::max_mp(id));
    message = format(tr("%sはレベルが%iになった！", "%s's level raised to %d!"), b.name[s].c_str(), b.lv[s]);
    return true;
}

std::vector<LevelUp> Lvup_Gain_All(const BattleState& b) {
    engine::StoreBatch levels;
    BattleState g = b;
    std::vector<LevelUp> out;
    for (int s = 1; s < g.pc_max; ++s) {
        g.lvup_pc = s;
        std::string message;
        while (Lvup_Gain(g, message)) {
            const auto i = static_cast<std::size_t>(s);
            out.push_back({s, g.lv[i], g.old_hp[i], g.old_mp[i], g.pw[i], g.mi[i], g.old_sp[i], g.mahoucnt[i],
                           g.stup_hp, g.stup_mp, g.stup_at, g.stup_df, g.stup_sp, g.get_mahou1, g.get_mahou2,
                           g.lvup_max_hp, g.lvup_max_mp, message});
        }
    }
    return out;
}

void Lvup_Take(BattleState& b, const LevelUp& u) {
    const auto i = static_cast<std::size_t>(u.slot);
    b.lvup_pc = u.slot;
    b.lv[i] = u.lv;
    b.old_hp[i] = u.old_hp;
    b.old_mp[i] = u.old_mp;
    b.pw[i] = u.pw;
    b.mi[i] = u.mi;
    b.old_sp[i] = u.old_sp;
    b.mahoucnt[i] = u.mahoucnt;
    b.stup_hp = u.stup_hp;
    b.stup_mp = u.stup_mp;
    b.stup_at = u.stup_at;
    b.stup_df = u.stup_df;
    b.stup_sp = u.stup_sp;
    b.get_mahou1 = u.get_mahou1;
    b.get_mahou2 = u.get_mahou2;
    b.lvup_max_hp = u.max_hp;
    b.lvup_max_mp = u.max_mp;
}

std::string Lvup_Apply(BattleState& b) {
    int s = b.lvup_pc;
    if (s < 1 || s > 4) return {};
    b.max_hp[s] = b.lvup_max_hp;
    b.max_mp[s] = b.lvup_max_mp;
    return format(tr("HPが%i上がった！\nMPが%i上がった！", "HP increased %d!\nMP increased %d!"), b.stup_hp, b.stup_mp);
}

std::string Lvup_Stats_Message(const BattleState& b) {
    return format(tr("ちからが%i上がった！\nすばやさが%i上がった！\nみのまもりが%i上がった！",
                     "Strength increased %d!\nSpeed increased %d!\nVitality increased %d! "),
                  b.stup_at, b.stup_sp, b.stup_df);
}

std::string Lvup_Learn(const BattleState& b) {
    int s = b.lvup_pc;
    if (s < 1 || s > 4 || b.get_mahou1 == 0) return {};
    const char* n = b.name[s].c_str();
    std::string first = get_string(keys::mahou(b.get_mahou1));
    if (b.get_mahou2 == 0) return format(tr("%sは%sを覚えた！", "%s learned %s!"), n, first.c_str());
    std::string second = get_string(keys::mahou(b.get_mahou2));
    return format(tr("%sは%sを覚えた！\n%sは%sを覚えた！", "%s learned %s!\n%s learned %s!"), n, first.c_str(), n,
                  second.c_str());
}

void awaken_crack() {
    constexpr int kCrack = 3, kMaxLevel = 99;
    const Awakening& a = crack_awakening();
    const bool changed = get_bool(keys::jobchange(kCrack));
    if (!changed) {
        // The job title is stored in the language the game is played in.
        set_string(keys::job(kCrack), english() ? a.job_en : a.job_ja);
        flush();
    }
    std::vector<int> spell_at(kMaxLevel + 1, 0);
    for (const ril::SpellAt& s : a.spells) spell_at[static_cast<std::size_t>(s.level)] = s.spell;
    const int level = std::clamp(get_int(keys::lv(kCrack)), 0, kMaxLevel);
    int count = 0, total = 0;
    for (int lv = 1; lv <= level; ++lv) {
        if (const int spell = spell_at[static_cast<std::size_t>(lv)]; spell != 0) {
            ++count;
            set_int(keys::pc_mahou(kCrack, count), spell);
            set_int(keys::pc_mahoucnt(kCrack), count);
        }
        // Each level one random MP more, two with his job changed.
        const int bit = static_cast<int>(engine::random_u32() & 1u);
        total += a.mp.increment(lv) + bit + (changed ? 1 : 0);
    }
    flush();
    set_int(keys::max_mp(kCrack), total);
    set_int(keys::old_mp(kCrack), total);
    flush();
    Soubi_St_Set3(kCrack);
}

}  // namespace ril::battle
