// Every exit row of the knights' fort and the border gate, and the sixth world map's two doors
// into the fort, stepped onto on the real scenes: the scene and entry asked for, the stairs'
// sound, the 2 s fade, the keys written and where the opened scene puts the party.
#include <string>
#include <vector>

#include "game/places/homeland/homeland_fixture.hpp"

namespace ril::test {
namespace {

struct Flag {
    const char* key;
    int value;
};

struct FortExit {
    const char* cls;
    int start_pos;            // the build's entry: chooses the floor
    int stage;
    int x, y;                 // the exit square
    int move;                 // pad code that steps onto it (1 up, 2 down, 3 right, 4 left)
    const char* target;
    int entry;
    std::vector<Flag> keys;   // written before the target opens
    int arrival_x, arrival_y; // where the target stands the party
};

std::vector<FortExit> exit_cases() {
    return {
        // The fort's yard: the two gates to the world map and the two stairs down.
        {"Map36_1", 0, 52, 1057, 720, 2, "Field6", 1, {{"start_pos", 1}}, 3757, 2205},
        {"Map36_1", 0, 55, 1057, 675, 2, "Field6", 1, {{"start_pos", 1}}, 3757, 2205},
        {"Map36_1", 1, 52, 1057, 2970, 1, "Field6", 2, {{"start_pos", 2}}, 3757, 2565},
        {"Map36_1", 2, 52, 697, 2025, 4, "Map36_1", 4, {{"start_pos", 4}}, 472, 1215},
        {"Map36_1", 3, 53, 1417, 2025, 3, "Map36_1", 5, {{"start_pos", 5}}, 1237, 1215},
        // The lower floor's stairs up.
        {"Map36_1", 4, 52, 472, 1260, 1, "Map36_1", 2, {{"start_pos", 2}}, 742, 2025},
        {"Map36_1", 5, 55, 1237, 1260, 1, "Map36_1", 3, {{"start_pos", 3}}, 1372, 2025},
        // The border gate's two ends.
        {"Map37_1", 1, 56, 652, 1755, 1, "Field6", 4, {{"start_pos", 4}}, 4252, 225},
        {"Map37_1", 0, 52, 652, 675, 2, "Field6", 3, {{"start_pos", 3}}, 2542, 4275},
        // Into the fort from the world map: the siege's place key starts again.
        {"Field6", 1, 54, 3757, 2250, 1, "Map36_1", 0, {{"map36flg", 0}}, 1057, 810},
        {"Field6", 2, 54, 3757, 2475, 2, "Map36_1", 1, {{"map36flg", 0}, {"start_pos", 1}}, 1057, 2880},
    };
}

// The square the party stands on before a step with pad code `move` lands on (x, y).
void beside(int move, int& x, int& y) {
    switch (move) {
        case 1: y -= 45; break;
        case 2: y += 45; break;
        case 3: x -= 45; break;
        case 4: x += 45; break;
        default: break;
    }
}

using FortGateExits = HomelandTest;

TEST_F(FortGateExits, EveryExitRowOpensItsTargetWithItsKeys) {
    for (const FortExit& c : exit_cases()) {
        engine::set_store(engine::make_memory_store());
        SetUp();
        set_int("member", 4);
        set_int("story_flg", c.stage);
        set_int("map36flg", 7);
        place::PlaceLayer* l = open_class(c.cls, c.start_pos, c.start_pos);
        std::string where = std::string(c.cls) + " (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
        ASSERT_NE(l, nullptr) << where;
        // Stale values, so that a key the row must write is seen written.
        for (const Flag& k : c.keys)
            if (std::string(k.key) != "start_pos") set_int(k.key, 77);
        flush();
        int sx = c.x, sy = c.y;
        beside(c.move, sx, sy);
        stand(l, sx, sy, 1);
        g.advance(2);
        g.clear_audio();
        set_int("move", c.move);
        for (int f = 0; f < 30 && l->pc_x == sx && l->pc_y == sy; ++f) g.advance();
        set_int("move", 0);
        ASSERT_TRUE(until_request(0.5)) << where << " at (" << l->pc_x << ", " << l->pc_y << ")";
        EXPECT_EQ(l->pc_x, c.x) << where;
        EXPECT_EQ(l->pc_y, c.y) << where;
        ASSERT_EQ(scene_requests().size(), 1u) << where;
        EXPECT_EQ(scene_requests()[0], (SceneRequest{c.target, c.entry, 2.0f})) << where;
        EXPECT_TRUE(g.played("play_effect", "se_kaidan.mp3")) << where;
        g.finish_transition();
        place::PlaceLayer* next = layer();
        ASSERT_NE(next, nullptr) << where;
        // "start_pos" as the target's build read it (the build clears it); the others as stored.
        for (const Flag& k : c.keys)
            EXPECT_EQ(std::string(k.key) == "start_pos" ? next->start_no : get_int(k.key), k.value) << where << " " << k.key;
        EXPECT_EQ(next->pc_x, c.arrival_x) << where;
        EXPECT_EQ(next->pc_y, c.arrival_y) << where;
        EXPECT_EQ(scene_requests().size(), 1u) << where << ": the exit fired once";
    }
}

}  // namespace
}  // namespace ril::test
