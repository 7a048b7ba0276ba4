// Every exit row of the knights' fort and the border gate, in the rows of the one exit table
// (tests/game/scenes/exits_test.cpp), walked onto on the real scenes: the scene and entry asked
// for, the stairs' sound, the 2 s fade, the keys written and where the opened scene stands the
// party. (The sixth world map's doors into them are rows of that table already; the rows here
// take its shape, under a name of their own, to be folded into it.)
#include <optional>
#include <string>
#include <vector>

#include "game/places/homeland/homeland_fixture.hpp"

namespace ril::test {
namespace {

constexpr int kUp = 1, kDown = 2, kRight = 3, kLeft = 4;  // pad codes of "move"
using Square = std::pair<int, int>;

struct Key {
    const char* key;
    int value;
};
struct Walk {
    int x, y;  // the exit's square
    int move;  // the pad code held, from the square before it
};
struct Sound {
    const char* effect;
    bool music_stops;
};
// Leaving for the world map plays the stairs; a change of floor stops the music too.
constexpr Sound stairs{"se_kaidan.mp3", false}, hush{"se_kaidan.mp3", true};

struct FortGateExit {
    const char* cls;
    int start;
    std::vector<Key> state;
    Walk walk;
    const char* to;
    int entry = 0;
    Sound sound = stairs;
    float fade = 0;
    std::vector<Key> keys = {};
    std::optional<Square> lands = std::nullopt;
};

std::vector<FortGateExit> exit_cases() {
    const std::vector<Key> before = {{"story_flg", 52}}, siege = {{"story_flg", 53}}, after = {{"story_flg", 56}};
    return {
        // Map36_1: the yard's south and north gates and its two stairs down; the lower floor's
        // two stairs up.
        {"Map36_1", 0, before, {1057, 720, kDown}, "Field6", 1, stairs, 2, {{"start_pos", 1}}, Square{3757, 2205}},
        {"Map36_1", 1, before, {1057, 2970, kUp}, "Field6", 2, stairs, 2, {{"start_pos", 2}}, Square{3757, 2565}},
        {"Map36_1", 1, siege, {1057, 2970, kUp}, "Field6", 2, stairs, 2, {{"start_pos", 2}}, Square{3757, 2565}},
        {"Map36_1", 2, before, {697, 2025, kLeft}, "Map36_1", 4, hush, 2, {{"start_pos", 4}}, Square{472, 1215}},
        {"Map36_1", 3, siege, {1417, 2025, kRight}, "Map36_1", 5, hush, 2, {{"start_pos", 5}}, Square{1237, 1215}},
        {"Map36_1", 4, before, {472, 1260, kUp}, "Map36_1", 2, hush, 2, {{"start_pos", 2}}, Square{742, 2025}},
        {"Map36_1", 5, after, {1237, 1260, kUp}, "Map36_1", 3, hush, 2, {{"start_pos", 3}}, Square{1372, 2025}},
        // Map37_1: the north end (open from stage 56) and the south end.
        {"Map37_1", 1, after, {652, 1755, kUp}, "Field6", 4, stairs, 2, {{"start_pos", 4}}, Square{4252, 225}},
        {"Map37_1", 0, before, {652, 675, kDown}, "Field6", 3, stairs, 2, {{"start_pos", 3}}, Square{2542, 4275}},
    };
}

using FortGateExits = HomelandTest;

TEST_F(FortGateExits, EveryExitRowOpensItsTargetWithItsKeys) {
    for (const FortGateExit& c : exit_cases()) {
        const Walk& w = c.walk;
        SCOPED_TRACE(std::string(c.cls) + " entry " + std::to_string(c.start) + " onto (" + std::to_string(w.x) +
                     ", " + std::to_string(w.y) + ")");
        engine::set_store(engine::make_memory_store());
        SetUp();
        set_int("member", 4);
        for (const Key& k : c.state) set_int(k.key, k.value);
        place::PlaceLayer* l = open_class(c.cls, c.start, c.start);
        ASSERT_NE(l, nullptr);
        const int dx[] = {0, 0, 0, 45, -45}, dy[] = {0, 45, -45, 0, 0};
        stand(l, w.x - dx[w.move], w.y - dy[w.move], 1);
        g.advance(2);
        g.clear_audio();
        set_int("move", w.move);
        for (int f = 0; f < 30 && l->pc_x != w.x; ++f) g.advance();
        for (int f = 0; f < 30 && l->pc_y != w.y; ++f) g.advance();
        set_int("move", 0);
        ASSERT_TRUE(until_request(0.5)) << "at (" << l->pc_x << ", " << l->pc_y << ")";
        EXPECT_EQ(Square(l->pc_x, l->pc_y), Square(w.x, w.y));
        ASSERT_EQ(scene_requests().size(), 1u);
        EXPECT_EQ(scene_requests()[0], (SceneRequest{c.to, c.entry, c.fade}));
        EXPECT_TRUE(g.played("play_effect", c.sound.effect));
        EXPECT_EQ(g.played("stop_music", ""), c.sound.music_stops);
        g.finish_transition();
        place::PlaceLayer* next = layer();
        ASSERT_NE(next, nullptr);
        // "start_pos" as the target's build read it (the build clears it); the others as stored.
        for (const Key& k : c.keys)
            EXPECT_EQ(std::string(k.key) == "start_pos" ? next->start_no : get_int(k.key), k.value) << k.key;
        if (c.lands) {
            EXPECT_EQ(Square(next->pc_x, next->pc_y), *c.lands);
        }
        EXPECT_EQ(scene_requests().size(), 1u) << "fired again";
    }
}

}  // namespace
}  // namespace ril::test
