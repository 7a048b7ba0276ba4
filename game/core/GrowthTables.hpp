#pragma once
// Level-by-level growth of the characters who join the party during the story: level-1 values,
// the increment of each step up, and the spells learned on the way.
#include <initializer_list>
#include <span>

namespace ril {

// Each step up into a level from `from` to `to` adds pattern[(level - from) % size].
struct GrowthRun {
    int from, to;
    std::initializer_list<int> pattern;
};

struct GrowthCurve {
    int level1;
    std::initializer_list<GrowthRun> runs;
    int increment(int level) const;  // 0 outside every run
};

struct SpellAt {
    int level, spell;
};

struct Growth {
    GrowthCurve hp, mp, strength, vitality, speed;
    bool has_mp;                      // characters without MP get no MP bonus either
    std::span<const SpellAt> spells;  // in the order they are learned
};

// nullptr for a character that never joins this way.
const Growth* growth_of(int chara, bool blessed);

// Crack's magic waking at the temple: the job his record then names, the spell each level brings,
// and the MP each level adds (the curve's level-1 value unused).
struct Awakening {
    const char* job_ja;
    const char* job_en;
    std::span<const SpellAt> spells;  // by level
    GrowthCurve mp;
};
const Awakening& crack_awakening();

}  // namespace ril
