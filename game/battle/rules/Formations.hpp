#pragma once
// Encounter formations: the line-up of every random, story and chest battle, handed to the
// battle set-up through the store ("eno5".."eno7", "egr1".."egr3", "enemy_cnt").
#include <array>
#include <span>
#include <string>

namespace ril::battle {

// Enemy ids of slots 5, 6 and 7 (0 empty). One enemy (slot 5) or three.
struct Lineup {
    int e5 = 0, e6 = 0, e7 = 0;
    bool operator==(const Lineup&) const = default;
};

// Nine line-ups, one for each roll 0-8, and the rare enemy of roll 9.
struct EncounterGroup {
    int no;
    Lineup rolls[9];
    int rare;
};

constexpr int kGroupCount = 94;

std::span<const EncounterGroup> given_groups();
std::span<const EncounterGroup> designed_groups();
// Group 1-94, or null.
const EncounterGroup* encount_group(int no);

// The group serving a place: by map id, and on world maps (400-420) by the terrain code
// "encount". 0 when the place has none.
int encount_index(int map_id, int encount);

// The full stored form: the suffix slots name the repeated ids in screen order (slot 6, 5, 7).
struct Formation {
    Lineup lineup;
    std::array<int, 3> egr{};
    int count = 0;
    bool operator==(const Formation&) const = default;
};
Formation make_formation(Lineup l);

// The line-up of a story battle, from the story stage S, the map id M and the story keys.
Lineup story_lineup(int S, int M);

// The formation step of the battle service object.
struct Battle_sub {
    static void Enemy_Select();
    // Growth of one level and the spells learned at it (game/battle/rules/Growth.cpp).
    static void StUp(int character, int level, const std::string& job);
    static void Mahou_get_Check(int character, int level, const std::string& job);
};

}  // namespace ril::battle
