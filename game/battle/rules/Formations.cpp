#include "game/battle/rules/Formations.hpp"

#include <array>

#include "engine/random.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"

namespace ril::battle {

namespace {

struct GroupIndex {
    std::array<const EncounterGroup*, kGroupCount + 1> by_no{};
    GroupIndex() {
        for (const auto& g : given_groups()) by_no[static_cast<size_t>(g.no)] = &g;
        for (const auto& g : designed_groups()) by_no[static_cast<size_t>(g.no)] = &g;
    }
};

struct PlaceRange {
    int lo, hi, group;
};

constexpr PlaceRange kPlaces[] = {
    {9, 10, 1},     {13, 14, 2},    {16, 16, 3},    {19, 23, 4},    {25, 25, 5},    {27, 30, 6},
    {35, 37, 7},    {39, 39, 8},    {46, 48, 9},    {56, 62, 10},   {63, 70, 11},   {71, 77, 12},
    {81, 85, 13},   {86, 88, 14},   {108, 119, 15}, {120, 122, 16}, {125, 132, 17}, {136, 138, 18},
    {146, 148, 18}, {149, 151, 19}, {158, 161, 20}, {163, 163, 21}, {165, 170, 22}, {173, 176, 23},
    {180, 185, 24}, {188, 191, 25}, {192, 196, 26}, {197, 199, 27}, {203, 205, 28}, {209, 211, 29},
    {225, 228, 30}, {232, 237, 31}, {240, 243, 32}, {247, 252, 33}, {256, 270, 34}, {501, 501, 35},
    {502, 502, 36}, {503, 503, 37}, {504, 505, 38}, {506, 507, 39}, {508, 509, 40}, {510, 511, 41},
    {512, 513, 42}, {514, 515, 43}, {516, 519, 44}, {521, 521, 45}, {522, 522, 46}, {523, 523, 47},
    {524, 524, 48}, {525, 526, 49}, {527, 527, 50}, {528, 528, 51}, {529, 530, 52},
};

struct CodeGroup {
    int code, group;
};

struct WorldMap {
    int other;  // group for every code not listed
    std::array<CodeGroup, 5> codes;
};

// Map ids 400-420 in order.
constexpr WorldMap kWorld[] = {
    {53, {{{113, 54}, {114, 55}, {115, 56}, {117, 57}, {118, 58}}}},
    {59, {{{113, 60}, {114, 61}}}},
    {62, {{{113, 63}}}},
    {64, {{{113, 65}, {114, 65}}}},
    {66, {{{114, 67}}}},
    {68, {{{114, 69}}}},
    {70, {{{114, 71}, {115, 72}}}},
    {73, {{{113, 74}}}},
    {75, {{{113, 76}, {115, 77}}}},
    {78, {{{237, 79}, {238, 79}}}},
    {80, {{{238, 81}}}},
    {82, {}},
    {83, {{{237, 84}}}},
    {85, {{{113, 29}, {118, 86}}}},
    {85, {{{113, 29}, {118, 86}}}},
    {87, {}},
    {88, {{{237, 30}, {238, 30}}}},
    {89, {{{238, 90}}}},
    {91, {}},
    {92, {{{237, 93}}}},
    {94, {}},
};

constexpr Lineup kFallback{1, 1, 1};

Lineup alone(int id) { return {id, 0, 0}; }
Lineup three(int id) { return {id, id, id}; }

}  // namespace

const EncounterGroup* encount_group(int no) {
    static const GroupIndex index;
    if (no < 1 || no > kGroupCount) return nullptr;
    return index.by_no[static_cast<size_t>(no)];
}

int encount_index(int map_id, int encount) {
    if (map_id >= 400 && map_id <= 420) {
        const WorldMap& w = kWorld[map_id - 400];
        for (const CodeGroup& c : w.codes)
            if (c.group != 0 && c.code == encount) return c.group;
        return w.other;
    }
    for (const PlaceRange& p : kPlaces)
        if (map_id >= p.lo && map_id <= p.hi) return p.group;
    return 0;
}

Formation make_formation(Lineup l) {
    Formation f;
    f.lineup = l;
    const std::array<int, 4> ids = {0, l.e5, l.e6, l.e7};  // by slot - 4
    auto id_of = [&](int slot) { return ids[static_cast<size_t>(slot - 4)]; };
    int n = 0;
    for (int slot : {6, 5, 7}) {
        int id = id_of(slot);
        if (id == 0) continue;
        f.count += 1;
        int same = (l.e5 == id) + (l.e6 == id) + (l.e7 == id);
        if (same > 1) f.egr[static_cast<size_t>(n++)] = slot;
    }
    return f;
}

Lineup story_lineup(int S, int M) {
    Lineup l = kFallback;
    if (S == 8) {
        int f = get_int(stored::map9flg2);
        if (f == 0) l = three(200);
        else if (f == 1) l = three(55);
    }
    if (S == 11 && get_int(stored::map7flg) == 1) l = alone(201);
    if (S == 14 && M == 501) l = alone(202);
    if (S == 18 && get_int(stored::map13flg) == 2) l = alone(203);
    if (S == 21 && get_int(stored::map15flg) == 1) l = three(204);
    if (S == 23 && get_int(stored::map17flg) == 1) l = alone(205);
    if (S == 34 && get_int(stored::map20flg) == 1) l = alone(206);
    if (S == 37) {
        int f = get_int(stored::map24flg);
        if (f >= 3 && f <= 7) l = alone(204 + f);
    }
    if (S == 38 || S == 48) l = alone(212);
    if (S == 54) {
        static constexpr Lineup chain[] = {{52, 59, 59},   {117, 117, 117}, {59, 80, 11}, {86, 11, 80},
                                           {213, 213, 213}, {21, 21, 21},    {80, 117, 21}, {52, 86, 52},
                                           {59, 59, 11},   {214, 214, 214}};
        int f = get_int(stored::map36flg);
        if (f >= 1 && f <= 10) l = chain[f - 1];
    }
    if (S == 68 && get_int(stored::map48flg) == 0) l = alone(215);
    if (S > 76 && get_int(stored::map59flg) != 2) l = alone(217);
    if (S == 96 && get_int(stored::map68flg) == 1) l = alone(218);
    if (S == 104) l = alone(226);
    if (M == 185) l = alone(221);
    if (S == 115) l = alone(222);
    if (S == 123) l = alone(223);
    // The last boss's two fights are fought on the shrine's top floor only; at the same stage the
    // cave's hidden boss keeps its own foe.
    if (S == 128 && M == 270) {
        int f = get_int(stored::map111flg);
        if (f == 2) l = alone(224);
        else if (f == 3) l = alone(225);
    }
    // The cave's hidden boss, last so that no stage's line-up replaces it.
    if (M == 531 && get_int(stored::map113flg) == 1) l = alone(227);
    return l;
}

void Battle_sub::Enemy_Select() {
    int S = get_int(stored::story_flg);
    int M = get_int(stored::lastmap);
    int takara = get_int(stored::takara_battle);
    int event = get_int(stored::event_battle);
    if (takara == 1) return;
    Lineup l;
    if (event == 1) {
        l = story_lineup(S, M);
    } else {
        int E = get_int(stored::encount);
        int roll = static_cast<int>(engine::random_u32() % 10u);
        const EncounterGroup* g = encount_group(encount_index(M, E));
        if (!g)
            l = kFallback;
        else if (roll == 9)
            l = alone(g->rare);
        else
            l = g->rolls[roll];
        if (get_int(stored::f1event) == 0 && get_int(stored::story_flg) > 2) l = kFallback;
    }
    Formation f = make_formation(l);
    set_int("eno5", l.e5);
    set_int("eno6", l.e6);
    set_int("eno7", l.e7);
    set_int("egr1", f.egr[0]);
    set_int("egr2", f.egr[1]);
    set_int("egr3", f.egr[2]);
    set_int(stored::enemy_cnt, f.count);
    flush();
}

}  // namespace ril::battle
