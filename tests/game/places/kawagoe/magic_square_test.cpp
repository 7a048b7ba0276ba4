// The magic-square village's hidden staircase: found by talk 25, shown and open in the same
// build, and the cellar chest below it, a rare find that waits for room.
#include <string>

#include "kawagoe_fixture.hpp"

namespace ril::test {
namespace {

using MagicSquare = KawagoeTest;

// A shown sprite of `picture` anywhere under `n`.
bool shows(engine::Node* n, const std::string& picture) {
    for (engine::Node* c : n->children()) {
        if (!c->visible()) continue;
        if (auto* s = dynamic_cast<engine::Sprite*>(c); s && s->picture() == picture) return true;
        if (shows(c, picture)) return true;
    }
    return false;
}

TEST_F(MagicSquare, TheStaircaseIsFoundThenLeadsDownAtOnce) {
    place::ContentPlace* p = at("Map64_1", 92, 5);
    ASSERT_NE(p->figure("stairs"), nullptr);
    EXPECT_FALSE(p->figure("stairs")->visible());
    walk(p, 1, 1);  // onto the stairs' square, hidden
    EXPECT_EQ(p->pc_y, 1530);
    g.advance_seconds(2.5);
    EXPECT_TRUE(scene_requests().empty()) << "no way down before it is found";

    look(p, 1462, 1530, 9);
    ASSERT_EQ(p->kaiwa_no, 25);
    EXPECT_EQ(p->record().bikuri->picture(), "bikuri.png");
    g.clear_audio();
    ok();
    EXPECT_TRUE(p->figure("stairs")->visible());
    EXPECT_TRUE(g.played("play_effect", "se_hatuken.mp3"));
    EXPECT_EQ(get_int("map64flg"), 0);
    next();
    EXPECT_EQ(p->kaiwa_cnt, 1) << "taps wait for the find";
    g.advance_seconds(2.5);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("map64flg"), 1);
    EXPECT_EQ(get_int("animestop"), 0);
    EXPECT_EQ(g.music(), "bgm_f4.mp3");
    look(p, 1462, 1530, 9);
    EXPECT_EQ(p->kaiwa_no, 0) << "found, the spot is gone";

    walk(p, 2, 1);
    walk(p, 1, 1);
    ASSERT_TRUE(until_request(0.5));
    EXPECT_EQ(last_request(), (SceneRequest{"Map64_1", 6, 2.0f}));

    // A later build shows the stairs from the start.
    p = at("Map64_1", 92, 0);
    EXPECT_TRUE(p->figure("stairs")->visible());
}

TEST_F(MagicSquare, TheCellarChestWaitsForRoomThenIsARareFind) {
    set_int("map64flg", 1);
    bags(true);
    place::ContentPlace* p = at("Map64_1", 92, 6);
    EXPECT_TRUE(shows(p, "takara1.png"));
    face_up_to(p, 832, 2745);
    ASSERT_EQ(p->kaiwa_no, 3);
    ok();
    tap_out(p);
    EXPECT_EQ(get_int("item64_1_3"), 0) << "full bags";
    EXPECT_TRUE(shows(p, "takara1.png"));

    bags(false);
    g.advance_seconds(0.3);
    ASSERT_EQ(p->kaiwa_no, 3);
    g.clear_audio();
    ok();
    EXPECT_EQ(get_int("item64_1_3"), 1);
    EXPECT_EQ(carried_by_party(121), 1);
    EXPECT_TRUE(shows(p, "takara2.png"));
    EXPECT_TRUE(g.played("play_effect", "se_rare.mp3"));
    g.advance_seconds(6.0);
    next();
    EXPECT_EQ(p->kaiwa_cnt, 1) << "taps wait for the fanfare";
    g.advance_seconds(1.5);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("animestop"), 0);
    EXPECT_EQ(g.music(), "bgm_f4.mp3");

    p = at("Map64_1", 92, 6);
    EXPECT_TRUE(shows(p, "takara2.png"));
    face_up_to(p, 832, 2745);
    EXPECT_EQ(p->kaiwa_no, 0);
}

}  // namespace
}  // namespace ril::test
