/*
 * Holds the growth data of the joining characters and answers what one step up in level adds.
 * Named curves and spell lists come first, the Growth records combine them, and growth_of picks a
 * record by character and blessing; the awakening data is separate and has its own accessor. A
 * caller starts from a curve's level1 and adds increment for each level gained. Everything is
 * constant and lives as long as the program, so the returned pointers and references are never
 * freed.
 */
#include "game/core/GrowthTables.hpp"

namespace ril {

int GrowthCurve::increment(int level) const {
    for (const GrowthRun& r : runs) {
        // The first run that holds the level wins. An empty pattern is skipped, as its size would
        // be the divisor of the remainder below.
        if (level < r.from || level > r.to || r.pattern.size() == 0) continue;
        // In the run {2, 12, {3, 4}}, level 5 gives index (5 - 2) % 2 = 1 and so adds 4.
        return r.pattern.begin()[static_cast<size_t>(level - r.from) % r.pattern.size()];
    }
    return 0;
}

namespace {

// Each row is level, then spell id.
constexpr SpellAt kSaintSpells[] = {
    {2, 40}, {4, 60}, {5, 64}, {7, 71}, {9, 69}, {11, 8}, {13, 70}, {14, 2}, {15, 12},
    {16, 14}, {17, 15}, {19, 41}, {24, 9}, {30, 3}, {32, 62}, {34, 4}, {36, 42}, {42, 5},
};
// The unblessed list plus four rows: spell 61 at level 10, 10 at 38, 13 at 40 and 11 at 43. A
// change to a shared row has to be made in both lists.
constexpr SpellAt kSaintBlessedSpells[] = {
    {2, 40}, {4, 60}, {5, 64}, {7, 71}, {9, 69}, {10, 61}, {11, 8}, {13, 70}, {14, 2},
    {15, 12}, {16, 14}, {17, 15}, {19, 41}, {24, 9}, {30, 3}, {32, 62}, {34, 4}, {36, 42},
    {38, 10}, {40, 13}, {42, 5}, {43, 11},
};
// Characters 5 and 7 always join at one level (45 and 10): their spells arrive together there.
constexpr SpellAt kSorcererSpells[] = {
    {45, 1}, {45, 33}, {45, 66}, {45, 36}, {45, 72}, {45, 34}, {45, 65}, {45, 31},
    {45, 2},  {45, 67}, {45, 43}, {45, 37}, {45, 9},  {45, 68}, {45, 44}, {45, 35},
    {45, 3},  {45, 32}, {45, 38}, {45, 4},  {45, 10}, {45, 39},
};
// All rows carry level 10, so their order alone is the order of learning.
constexpr SpellAt kKayaSpells[] = {
    {10, 2},  {10, 33}, {10, 34}, {10, 60}, {10, 35}, {10, 64}, {10, 36},
    {10, 66}, {10, 71}, {10, 72}, {10, 65}, {10, 69}, {10, 61},
};

// From 10 at level 1, fifty-four steps of 5 make 280 at level 55, and forty-four steps of 2 make
// 368 at level 99.
const GrowthCurve kSaintHp{10, {{2, 55, {5}}, {56, 99, {2}}}};
// Runs must follow on without a gap, since a level between two runs would add 0. Each run starts
// its pattern afresh: level 36 adds 4 and level 37 adds 5, whatever came before.
const GrowthCurve kSaintMp{8, {{2, 12, {3, 4}}, {13, 21, {5}}, {22, 35, {6}}, {36, 69, {4, 5}}, {70, 99, {1, 2}}}};
const GrowthCurve kSaintStrength{4, {{2, 3, {3}}, {4, 17, {2}}, {18, 49, {1, 1, 0}}, {50, 99, {1}}}};
const GrowthCurve kSaintVitality{3, {{2, 99, {1, 1, 0, 0}}}};
const GrowthCurve kSaintSpeed{5, {{2, 14, {2}}, {15, 29, {3}}, {30, 99, {1}}}};
const GrowthCurve kSaintBlessedHp{
    10, {{2, 7, {5, 4}}, {8, 10, {4}}, {11, 22, {5, 4, 4}}, {23, 23, {4}}, {24, 28, {5}}, {29, 44, {4}}, {45, 99, {2}}}};
// Differs from the unblessed curve at levels 2 and 3 alone, by 1 each, so it stays 2 lower from
// level 3 on.
const GrowthCurve kSaintBlessedStrength{4, {{2, 17, {2}}, {18, 49, {1, 1, 0}}, {50, 99, {1}}}};

// With no runs, increment gives 0 at every level.
const GrowthCurve kNoMp{0, {}};
const GrowthCurve kBrotherHp{10, {{2, 10, {2, 3}}, {11, 55, {5}}, {56, 99, {2}}}};
const GrowthCurve kBrotherStrength{2, {{2, 7, {0, 1}}, {8, 30, {1}}, {31, 99, {2, 1, 1, 0}}}};
// The first run spans 18 levels, three full turns of a six-step pattern worth 4, so level 19
// stands at 3 + 12 = 15.
const GrowthCurve kBrotherVitality{3, {{2, 19, {0, 1, 1, 1, 0, 1}}, {20, 21, {1}}, {22, 35, {0, 1}}, {36, 37, {1}},
                                      {38, 45, {0, 1}}, {46, 51, {1}}, {52, 99, {0, 1}}}};
const GrowthCurve kBrotherSpeed{5, {{2, 15, {1}}, {16, 51, {2}}, {52, 72, {1, 1, 0, 2}}, {73, 99, {0, 1}}}};

const GrowthCurve kKnightHp{20, {{2, 8, {8}}, {9, 33, {10, 12}}, {34, 39, {20}}, {40, 55, {4, 6}}, {56, 99, {2}}}};
const GrowthCurve kKnightStrength{
    15, {{2, 8, {6}}, {9, 9, {5}}, {10, 14, {4}}, {15, 22, {8}}, {23, 44, {4}}, {45, 65, {2}}, {66, 99, {1, 2}}}};
const GrowthCurve kKnightVitality{5, {{2, 28, {2, 1, 1}}, {29, 39, {1, 1, 2}}, {40, 99, {0, 1, 1}}}};
// A run may end in the middle of its pattern: levels 24 and 25 add 2 and 0, then level 26 begins
// the next run.
const GrowthCurve kKnightSpeed{
    3, {{2, 5, {1}}, {6, 25, {2, 0, 2, 0, 2, 1}}, {26, 37, {1}}, {38, 61, {2, 0, 2, 0, 2, 1}}, {62, 99, {1}}}};
// Its increments match the unblessed ones from level 45 up; the totals still differ by what the
// earlier levels added.
const GrowthCurve kKnightBlessedStrength{
    15, {{2, 7, {6}}, {8, 22, {8}}, {23, 37, {4, 8}}, {38, 44, {4}}, {45, 65, {2}}, {66, 99, {1, 2}}}};
const GrowthCurve kKnightBlessedVitality{5, {{2, 19, {2, 2, 0}}, {20, 26, {3, 3, 0}}, {27, 44, {2, 0, 2}}, {45, 99, {1, 0, 1}}}};

// Characters 5 and 7 join at one fixed level only, so their curves hold the totals at that level
// (before the per-level bonus) and add nothing per step.
const GrowthCurve kSorcererHp{207, {}}, kSorcererMp{274, {}}, kSorcererStrength{44, {}},
    kSorcererVitality{30, {}}, kSorcererSpeed{79, {}};
// Crack's spells once awakened (levels 1-43); the MP of levels 42-69 differs on odd levels.
constexpr SpellAt kAwakenedSpells[] = {
    {1, 30},  {7, 33},  {8, 66},  {11, 36}, {12, 72}, {14, 34}, {15, 65}, {17, 31}, {18, 67},
    {22, 43}, {23, 37}, {27, 68}, {28, 44}, {29, 35}, {36, 32}, {38, 38}, {43, 39},
};
// Starts at level 1, unlike the curves above, so increment(1) gives 10 here. In the run from 42,
// even levels add 4 and odd levels 6.
const GrowthCurve kAwakenedMp{
    0, {{1, 1, {10}}, {2, 15, {5}}, {16, 20, {6}}, {21, 34, {8}}, {35, 41, {6}}, {42, 69, {4, 6}}, {70, 99, {2}}}};
const Awakening kAwakening{"魔道士", "Sorcerer", kAwakenedSpells, kAwakenedMp};

// As with character 5, these are totals at the joining level held in level1, not values for level
// 1.
const GrowthCurve kKayaHp{128, {}}, kKayaMp{64, {}}, kKayaStrength{78, {}}, kKayaVitality{16, {}},
    kKayaSpeed{67, {}};

// Copying a curve into a record copies the handles of its initializer lists, not the rows. The
// rows belong to the named curves above, which must therefore stay at namespace scope and be
// defined before the records.
const Growth kSaint{kSaintHp, kSaintMp, kSaintStrength, kSaintVitality, kSaintSpeed, true, kSaintSpells};
// MP, vitality and speed are shared with the unblessed record, so editing those curves changes
// both.
const Growth kSaintBlessed{kSaintBlessedHp,  kSaintMp,    kSaintBlessedStrength, kSaintVitality,
                           kSaintSpeed,      true,        kSaintBlessedSpells};
const Growth kBrother{kBrotherHp, kNoMp, kBrotherStrength, kBrotherVitality, kBrotherSpeed, false, {}};
const Growth kKnight{kKnightHp, kNoMp, kKnightStrength, kKnightVitality, kKnightSpeed, false, {}};
// HP and speed are shared with the unblessed record; only strength and vitality have curves of
// their own.
const Growth kKnightBlessed{kKnightHp, kNoMp, kKnightBlessedStrength, kKnightBlessedVitality, kKnightSpeed, false, {}};
const Growth kSorcerer{kSorcererHp, kSorcererMp, kSorcererStrength, kSorcererVitality, kSorcererSpeed, true,
                       kSorcererSpells};
const Growth kKaya{kKayaHp, kKayaMp, kKayaStrength, kKayaVitality, kKayaSpeed, true, kKayaSpells};

}  // namespace

// The blessing matters for characters 2 and 4 alone and is ignored for the others. Callers must
// test for null, which characters 1 and 6 get too.
const Growth* growth_of(int chara, bool blessed) {
    switch (chara) {
        case 2: return blessed ? &kSaintBlessed : &kSaint;
        case 3: return &kBrother;
        case 4: return blessed ? &kKnightBlessed : &kKnight;
        case 5: return &kSorcerer;
        case 7: return &kKaya;
        default: return nullptr;
    }
}

const Awakening& crack_awakening() { return kAwakening; }

}  // namespace ril
