// The crest sanctuary of the third chapter: its two parts by entry, the hall's people that the
// menu freezes and the guard it does not, the guard by story stage (his refusal that changes
// nothing, his word that opens the room), and the crest on its magic circle: the party's walk
// drawn as the first party whoever walks, taps held through each staged stretch, the circle's
// frames, and stage 128 written with its keys at once on the way to the ninth region's hub town.
#include <string>

#include "../nishi/nishi_fixture.hpp"

namespace ril::test {
namespace {

class CrestSanctuary : public NishiTest {
protected:
    place::ContentPlace* sanctuary(int stage, int entry, int flg = 0, int crest = 0) {
        set_int("map110flg", flg);
        set_int("item110_1_1", crest);
        return static_cast<place::ContentPlace*>(build("Map110_1", stage, entry));
    }
    // The crest room open at stage 127, the leader facing the chest from below it.
    place::ContentPlace* at_the_chest(int crest = 0) {
        place::ContentPlace* p = sanctuary(127, 5, 1, crest);
        face_up_to(p, 922, 1395);
        return p;
    }
    // Advances `seconds` and taps once, the line typed out first; the line shown after.
    int tap_after(place::ContentPlace* p, double seconds) {
        g.advance_seconds(seconds);
        next();
        return p->kaiwa_cnt;
    }
    static engine::Sprite* slot(place::ContentPlace* p, int n) { return p->record().pc_sprite(n - 1); }
};

TEST_F(CrestSanctuary, EachEntryBuildsItsPartWithTheRoomDrawnByTheGuardsWord) {
    struct Case { int entry, flg, part; const char* tmx; int x, y, dir, view_x, view_y; } cases[] = {
        {0, 0, 1, "map110_1.tmx", 922, 765, 9, -602, -197},    {1, 0, 1, "map110_1.tmx", 697, 2025, 1, -377, -1457},
        {2, 1, 1, "map110_1.tmx", 1147, 2025, 1, -827, -1457}, {3, 0, 2, "map110_2.tmx", 517, 945, 13, -197, -377},
        {4, 1, 2, "map110_3.tmx", 1327, 945, 5, -1007, -377},  {5, 1, 2, "map110_3.tmx", 922, 945, 9, -602, -377},
        {6, 1, 2, "map110_3.tmx", 922, 765, 9, -602, -197},    // an entry no caller passes: the crest room
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        set_int("lastmap", 0);
        auto* p = sanctuary(127, c.entry, c.flg);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->part, c.part);
        EXPECT_EQ(p->tmx, c.tmx);
        EXPECT_EQ(p->pc_x, c.x);
        EXPECT_EQ(p->pc_y, c.y);
        EXPECT_EQ(slot(p, 1)->picture(), leader_picture(c.dir));
        EXPECT_EQ(p->position(), (engine::Vec2{static_cast<float>(c.view_x), static_cast<float>(c.view_y)}));
        EXPECT_EQ(get_int("lastmap"), 255);
        EXPECT_EQ(g.music(), "bgm_f2.mp3");
    }
}

TEST_F(CrestSanctuary, TheMenuFreezesTheHallsFourButNotTheGuard) {
    auto* p = sanctuary(127, 0);
    const auto& hall = p->rec().hum;
    set_int("menu", 1);
    flush();
    g.advance_seconds(0.3);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(hall[n]->anime(), "") << n;
    set_int("menu", 0);
    flush();
    g.advance_seconds(0.3);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(hall[n]->anime(), "FRONT" + std::to_string(n)) << n;

    p = sanctuary(127, 3);
    set_int("menu", 1);
    flush();
    g.advance_seconds(0.3);
    EXPECT_EQ(p->rec().hum[1]->anime(), "FRONT1");
}

TEST_F(CrestSanctuary, BeforeStage127TheGuardRefusesAndNothingChanges) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto* p = sanctuary(126, 5);
        look(p, 922, 945, 9);
        ASSERT_EQ(p->kaiwa_no, 1);
        ok();
        EXPECT_EQ(p->kaiwa_max, 3);
        tap_out(p);
        g.advance_seconds(0.5);
        EXPECT_TRUE(scene_requests().empty());
        EXPECT_EQ(get_int("map110flg"), 0);
        EXPECT_EQ(get_int("story_flg"), 126);
        EXPECT_EQ(get_int("eventstop"), 0);
        EXPECT_EQ(p->kaiwa_no, 1) << "he may be asked again";
        hold(1, 0.5);
        EXPECT_EQ(p->pc_y, 945) << "the passage stays barred";
    }
}

TEST_F(CrestSanctuary, AtStage127TheGuardsWordOpensTheRoomAndHeStandsAside) {
    auto* p = sanctuary(127, 3);
    look(p, 922, 945, 9);
    ASSERT_EQ(p->kaiwa_no, 1);
    ok();
    EXPECT_EQ(get_int("voice_event"), 199);
    EXPECT_EQ(get_int("eventstop"), 1);
    ASSERT_TRUE(tap_to(p, "thanks"));
    EXPECT_EQ(get_int("map110flg"), 0);
    next();
    EXPECT_EQ(get_int("map110flg"), 1);
    ASSERT_TRUE(until_request(0.5));
    EXPECT_EQ(last_request(), (SceneRequest{"Map110_1", 5, 3.0f}));

    p = sanctuary(127, 5, 1);
    EXPECT_EQ(p->tmx, "map110_3.tmx");
    EXPECT_EQ(p->rec().hum[1]->figure()->position(), (engine::Vec2{967, 990}));
    look(p, 922, 945, 9);
    EXPECT_EQ(p->kaiwa_no, 0) << "the passage is free";
    look(p, 967, 945, 9);
    ASSERT_EQ(p->kaiwa_no, 1);
    ok();
    EXPECT_EQ(p->kaiwa_max, 1);
    hold(1, 0.5);
    EXPECT_EQ(p->pc_x, 967) << "the talk holds the walk";
    tap_out(p);
    look(p, 922, 945, 9);
    walk(p, 1, 2);
    EXPECT_EQ(p->pc_y, 1035) << "through the passage";
}

TEST_F(CrestSanctuary, TheCrestWalksTheFirstPartyOntoTheCircleWithTapsHeldAndSendsItToTheHubTown) {
    // Slots hold the party in another order: the cut-scene still draws characters 1 to 4.
    party({3, 1, 4, 2}, 300, 300);
    auto* p = at_the_chest();
    ASSERT_EQ(p->kaiwa_no, 2);
    EXPECT_EQ(p->figure("chest")->picture(), "takara1.png");
    ok();
    EXPECT_EQ(p->kaiwa_max, 21);
    EXPECT_EQ(get_int("voice_event"), 200);
    EXPECT_EQ(get_int("eventstop"), 1);
    // Line 1 waits under the cover until the party stands in its column.
    EXPECT_EQ(tap_after(p, 5.8), 1) << "taps inert until the cover lifts";
    g.advance_seconds(0.3);
    EXPECT_EQ(get_int("animestop"), 0);
    EXPECT_EQ(p->figure("chest")->picture(), "takara2.png");
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(slot(p, n)->position(), (engine::Vec2{922, 1350.0f - 45 * (n - 1)})) << n;
        EXPECT_EQ(slot(p, n)->z(), n) << "the rearmost drawn on top";
    }
    ASSERT_TRUE(tap_to(p, "crest_learned"));
    // From the crest's notice the walk to the circle, the circle and the notice hold every tap 22.3 s.
    g.advance_seconds(3.4);
    const engine::Vec2 column[] = {{922, 1755}, {922, 1665}, {922, 1620}, {922, 1575}};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(slot(p, n)->position(), column[n - 1]);
        const std::string& pic = slot(p, n)->picture();
        EXPECT_EQ(pic.substr(0, pic.find('_')), "pc" + std::to_string(n));
    }
    g.advance_seconds(3.2);  // 6.6 s: the cover is in and the circle turns above it
    EXPECT_GT(slot(p, 1)->z(), p->figure("circle")->z());
    engine::Sprite* circle = p->figure("circle");
    EXPECT_TRUE(circle->visible());
    EXPECT_TRUE(g.played("play_effect", "se_mjin.mp3"));
    EXPECT_EQ(g.music(), "");
    const std::string frame = circle->picture();
    g.advance_seconds(0.1);
    EXPECT_NE(circle->picture(), frame) << "a frame every 0.1 s";
    EXPECT_EQ(circle->picture().substr(0, 2), "mj");
    g.advance_seconds(3.0);  // 9.7 s: stopped
    const std::string stopped = circle->picture();
    g.advance_seconds(0.5);
    EXPECT_EQ(circle->picture(), stopped);
    EXPECT_EQ(tap_after(p, 11.9), line_of(p, "crest_learned")) << "22.1 s: still held";
    EXPECT_TRUE(g.played("play_effect", "se_rare.mp3"));
    EXPECT_EQ(slot(p, 1)->z(), 1);
    EXPECT_EQ(tap_after(p, 0.4), line_of(p, "crest_learned") + 1) << "22.5 s: the talk goes on";
    ASSERT_TRUE(tap_to(p, "well_done"));
    EXPECT_EQ(g.music(), "bgm_e6.mp3");
    ASSERT_TRUE(tap_to(p, "to_sashiougi"));
    g.advance_seconds(2.0);
    EXPECT_EQ(get_int("story_flg"), 127);
    next();
    EXPECT_EQ(get_int("item110_1_1"), 1);
    EXPECT_EQ(get_int("map61flg2"), 1);
    EXPECT_EQ(get_int("story_flg"), 128);
    ASSERT_TRUE(until_request(3.5));
    EXPECT_EQ(last_request(), (SceneRequest{"Map61_1", 5, 3.0f}));

    // The next build draws the party from its slots again, the chest open and silent.
    p = at_the_chest(1);
    EXPECT_EQ(slot(p, 1)->picture().substr(0, 4), "pc3_");
    EXPECT_EQ(p->figure("chest")->picture(), "takara2.png");
    EXPECT_EQ(p->kaiwa_no, 0);
}

}  // namespace
}  // namespace ril::test
