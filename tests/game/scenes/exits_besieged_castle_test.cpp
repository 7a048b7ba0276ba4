// The exit rows of the secret entrance and ford, the besieged castle, the storehouse and the
// hospital, one table: where the party stands in which story state, and what stepping on opens
// (or that nothing does), with the sound, the fade, the keys and where the target lands it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fields_b_fixture.hpp"
#include "game/scenes/registry/PlaceCatalogue.hpp"
#include "support/reach.hpp"

namespace ril::test {
namespace {

using testsupport::Square;

constexpr int kUp = 1, kDown = 2, kRight = 3, kLeft = 4;  // pad codes of "move"

struct Key {
    const char* key;
    int value;
};
struct Walk {
    int x, y;       // where the walk ends: the exit's square
    int move;       // the pad code held
    int steps = 1;  // squares walked onto it, from as many back the other way
};
struct Sound {
    const char* effect;
    bool music_stops;
};
constexpr Sound stairs{"se_kaidan.mp3", false}, hush{"se_kaidan.mp3", true};

struct ExitCase {
    const char* cls;
    int start;               // the build's entry: chooses the part
    std::vector<Key> state;  // story keys before the build
    Walk walk;
    const char* to;  // the scene asked for; nullptr: nothing opens
    int entry = 0;
    Sound sound = stairs;
    float fade = 0;
    std::vector<Key> keys = {};                  // as the target's build finds them
    std::optional<Square> lands = std::nullopt;  // where the target stands the party
};

std::vector<ExitCase> exit_cases() {
    const std::vector<Key> open_ways = {{"story_flg", 60}}, ford = {{"story_flg", 57}};
    const std::vector<Key> whole = {{"story_flg", 58}}, ruin = {{"story_flg", 61}};
    return {
        // Map38_1: each approach by its own side (from stage 60, when it is walked), the ford
        // by its banks.
        {"Map38_1", 0, open_ways, {967, 1080, kRight, 2}, "Field6", 7, hush, 2, {}, {{3712, 990}}},
        {"Map38_1", 0, open_ways, {922, 1080, kRight}, nullptr},
        {"Map38_1", 1, open_ways, {337, 1080, kLeft, 2}, "Field6", 8, hush, 2, {}, {{3037, 990}}},
        {"Map38_1", 2, open_ways, {742, 675, kDown, 2}, "Field6", 9, hush, 2, {}, {{3352, 720}}},
        {"Map38_1", 3, ford, {742, 1305, kUp, 4}, "Field6", 10, hush, 2, {}, {{3397, 1305}}},
        {"Map38_1", 4, ford, {337, 945, kLeft, 9}, "Field6", 10, hush, 2, {}, {{3397, 1305}}},
        {"Map38_1", 4, ford, {1147, 945, kRight, 9}, "Field6", 10, hush, 2, {}, {{3397, 1305}}},
        {"Map38_1", 4, ford, {1102, 945, kRight, 8}, nullptr},
        {"Map38_1", 4, ford, {742, 630, kDown, 7}, "Field6", 11, hush, 2, {}, {{3262, 1080}}},
        // Map39_1: the hall's four edges, the pub's stairs below 60 only, the treasure room.
        {"Map39_1", 0, whole, {1327, 675, kDown, 4}, "Field6", 12, stairs, 2, {{"start_pos", 12}}, {{3352, 945}}},
        {"Map39_1", 0, ruin, {337, 900, kLeft}, "Field6", 12, stairs, 2, {{"start_pos", 12}}, {{3352, 945}}},
        {"Map39_1", 0, whole, {2362, 900, kRight}, "Field6", 12, stairs, 2, {{"start_pos", 12}}, {{3352, 945}}},
        {"Map39_1", 0, ruin, {1327, 2475, kUp}, "Field6", 12, stairs, 2, {{"start_pos", 12}}, {{3352, 945}}},
        {"Map39_1", 1, whole, {832, 1080, kDown}, "Map39_1", 3, hush, 2, {{"start_pos", 3}}, {{697, 900}}},
        {"Map39_1", 1, ruin, {832, 1080, kDown}, nullptr},
        {"Map39_1", 2, whole, {1732, 2250, kUp}, "Map39_1", 4, hush, 2, {{"start_pos", 4}}, {{607, 1080}}},
        {"Map39_1", 2, ruin, {1732, 2250, kUp}, "Map39_1", 4, hush, 2, {{"start_pos", 4}}, {{607, 1080}}},
        {"Map39_1", 3, whole, {697, 855, kDown}, "Map39_1", 1, hush, 2, {{"start_pos", 1}}, {{832, 1125}}},
        {"Map39_1", 4, ruin, {607, 1125, kUp}, "Map39_1", 2, hush, 2, {{"start_pos", 2}}, {{1732, 2205}}},
        // Map40_1: out by the door row.
        {"Map40_1", 0, whole, {787, 675, kDown, 4}, "Field6", 5, stairs, 2, {{"start_pos", 5}}, {{3127, 2880}}},
        // Map41_1: the storeroom's door, and the hall's two sides.
        {"Map41_1", 1, whole, {967, 1575, kUp}, "Map41_1", 2, hush, 2, {{"start_pos", 2}}, {{697, 900}}},
        {"Map41_1", 0, whole, {607, 675, kDown, 4}, "Field6", 6, stairs, 2, {{"start_pos", 6}}, {{1957, 585}}},
        {"Map41_1", 0, whole, {607, 1845, kUp}, "Field6", 6, stairs, 2, {{"start_pos", 6}}, {{1957, 585}}},
        {"Map41_1", 2, whole, {742, 900, kRight}, "Map41_1", 1, hush, 2, {{"start_pos", 1}}, {{967, 1530}}},
    };
}

class BesiegedCastleExits : public FieldsB {
protected:
    void SetUp() override {
        FieldsB::SetUp();
        set_float("npcmove", 0.5f);
        set_int("opning", 5);
        set_int("max_item", 15);
        set_int("member", 4);
        set_int("member3", 3);
        set_int("member4", 4);
        set_int("encount_cancel", 1);
        flush();
    }
    void check(const ExitCase& c);
};

// One row: build, walk, see what was asked for, then build that and stand in it.
void BesiegedCastleExits::check(const ExitCase& c) {
    const Walk& w = c.walk;
    SCOPED_TRACE(std::string(c.cls) + " entry " + std::to_string(c.start) + " onto (" + std::to_string(w.x) +
                 ", " + std::to_string(w.y) + ") pad " + std::to_string(w.move));
    engine::set_store(engine::make_memory_store());
    SetUp();
    for (const Key& k : c.state) set_int(k.key, k.value);
    flush();
    place::PlaceLayer* l = open(c.cls, c.start, c.start);
    ASSERT_NE(l, nullptr);
    for (const Key& k : c.keys)
        if (std::string(k.key) != "start_pos") set_int(k.key, 77);
    flush();
    const int dx[] = {0, 0, 0, 45, -45}, dy[] = {0, 45, -45, 0, 0};
    const Square from{w.x - dx[w.move] * w.steps, w.y - dy[w.move] * w.steps};
    stand(l, from.first, from.second);
    g.advance(2);
    g.clear_audio();
    set_scene_opener(nullptr);
    hold(w.move);
    for (int f = 0; f < 30 * w.steps + 30 && scene_requests().empty() && (l->pc_x != w.x || l->pc_y != w.y); ++f)
        g.advance();
    hold(0);
    const bool opened = until_request(0.5);
    EXPECT_EQ(Square(l->pc_x, l->pc_y), Square(w.x, w.y)) << "the walk stopped short";
    if (!c.to) {
        EXPECT_FALSE(opened);
        EXPECT_FALSE(g.played("play_effect", "se_kaidan.mp3"));
        return;
    }
    ASSERT_TRUE(opened);
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{c.to, c.entry, c.fade}));
    EXPECT_TRUE(g.played("play_effect", c.sound.effect));
    EXPECT_EQ(g.played("stop_music", ""), c.sound.music_stops);
    for (const Key& k : c.keys) EXPECT_EQ(get_int(k.key), k.value) << k.key;
    // Held through the fade, the exit fires once.
    hold(w.move);
    g.advance_seconds(c.fade + 0.5);
    hold(0);
    EXPECT_EQ(scene_requests().size(), 1u) << "fired again";

    install_scene_opener();
    clear_scene_requests();
    SceneFactory target = scene_factory(c.to);
    ASSERT_TRUE(target);
    g.run(target(c.entry), true);
    place::PlaceLayer* next = layer();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(std::string(next->def().class_name), c.to);
    if (c.lands) EXPECT_EQ(Square(next->pc_x, next->pc_y), *c.lands);
}

TEST_F(BesiegedCastleExits, EachRowOpensItsSceneOrNothing) {
    for (const ExitCase& c : exit_cases()) check(c);
}

}  // namespace
}  // namespace ril::test
