#pragma once
// Treasure chests: the rows of a scene's chest table and the conversation each one opens.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/scenes/content/Members.hpp"
#include "game/scenes/place/talk/Script.hpp"

namespace ril::place::talk {

// Monsters that jump out of a chest (the battle's line-up keys).
struct ChestMonsters {
    int eno5 = 0, eno6 = 0, eno7 = 0;
    int egr1 = 0, egr2 = 0, egr3 = 0;
    int count = 0;
};

struct Chest {
    int no = 0;           // chest number (sprite slot)
    int part = 0;         // part of the place (0: any)
    int talk = 0;         // its talk number
    std::string key;      // stored key, 1 once opened ("item1_1_1")
    int x = 0, y = 0;
    int item = 0;         // an item id, or 0 for money
    int amount = 0;       // money
    std::string shown_ja, shown_en;  // the amount as the line shows it
    std::string found_ja, found_en;  // a story find's line (neither item nor money)
    std::vector<std::pair<std::string, int>> writes;  // what a story find records
    bool monster = false;
    ChestMonsters monsters;
    bool sprite = false;  // drawn as a sprite (otherwise part of the tile map)
    int sprite_x = 0, sprite_y = 0;  // where the sprite stands (below the spot unless the row says)

    bool opened() const;

    RIL_OUT_OF_LINE_MEMBERS(Chest);
};

// A chest's sprite stands this far below its talk spot: the party faces the box from the square
// above it.
constexpr int kChestSpriteBelowSpot = 20;

// An item chest, a money chest, and either with monsters.
Chest item_chest(int no, int part, int talk, std::string key, int x, int y, int item);
Chest money_chest(int no, int part, int talk, std::string key, int x, int y, int amount, std::string shown_ja,
                  std::string shown_en);
Chest with_monsters(Chest c, ChestMonsters m);
// A story find: it always opens, showing its line and writing its keys with the chest's own.
Chest story_chest(int no, int part, int talk, std::string key, int x, int y, std::string found_ja,
                  std::string found_en, std::vector<std::pair<std::string, int>> writes);

// The chest's conversation: its content (one line), then for a monster chest the monster line
// and the battle.
Conversation chest_conversation(const Chest& c);
// A rare find: once the chest's first line has given it, the music stops for the jingle and taps
// wait 7 s on the message label before `then`.
void add_rare_find(Conversation& c, class TalkCore& talk, const class TalkNodes& nodes, std::function<void()> then);
// Lines of a chest's talk (1, or 3 with monsters).
inline int chest_lines(const Chest& c) { return c.monster ? 3 : 1; }

// The battle of a story line or a chest: the battle's hand-over keys, then the battle scene.
// Story battles give the point and facing the party takes afterwards.
void story_battle(class TalkCore& talk, int x, int y, int dir, float fade = 3.0f);

}  // namespace ril::place::talk
