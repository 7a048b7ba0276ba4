// The secret entrance's approaches and the river ford: the besiegers' refusal, the empty
// approaches from stage 60, and Dyze's crossing at stage 56.
#include "game/core/registry/SceneRegistry.hpp"
#include "besieged_castle_fixture.hpp"

namespace ril::test {
namespace {

using SecretEntrance = BesiegedCastleTest;

TEST_F(SecretEntrance, TheBesiegersTurnThePartyBackAfterAPause) {
    struct Case {
        int entry, flag_before, flag_after;
        std::size_t monsters;
        const char* tmx;
        int back_at;
        engine::Vec2 outside;  // the world map's spawn of that entry
    } cases[] = {
        {0, 0, 1, 15, "map38_1.tmx", 7, {3712, 990}},
        {1, 1, 1, 15, "map38_3.tmx", 8, {3037, 990}},
        {2, 2, 2, 26, "map38_5.tmx", 9, {3352, 720}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry));
        place::ContentPlace* p = build("Map38_1", 59, c.entry);
        // build() gives each case a fresh store, so the flag can only be set after the place is
        // open, and the refusal has to read it later: 0 becomes 1, while 1 and 2 stay as they are.
        set_int("map38flg", c.flag_before);
        flush();
        EXPECT_EQ(p->tmx, c.tmx);
        EXPECT_EQ(g.music(), "bgm_f6.mp3");
        // The entries are numbered in a row from 93: entry 2 saves 95, and the ford's entry 3
        // saves 96.
        EXPECT_EQ(get_int("lastmap"), 93 + c.entry);
        std::size_t shown = 0;
        // A slot may be null or have no figure; the chain counts those as 0 and a visible monster
        // as 1.
        for (Human* h : p->record().hum) shown += h && h->figure() && h->figure()->visible();
        EXPECT_EQ(shown, c.monsters);
        // Held at once; the line waits for the 2 s lead-in.
        g.advance_seconds(1.0);
        EXPECT_EQ(get_int("eventstop"), 1);
        EXPECT_EQ(p->kaiwa_cnt, 0);
        g.advance_seconds(1.5);
        EXPECT_EQ(p->kaiwa_no, 1);
        EXPECT_EQ(p->kaiwa_max, 2);
        EXPECT_EQ(get_int("voice_event"), 86);
        // One tap is enough: it leaves the first of the two lines, and the request follows without
        // another.
        next();
        ASSERT_TRUE(until_request(0.5));
        // request() returns a placeholder unless exactly one scene was asked for, so a doubled
        // request fails here too.
        EXPECT_EQ(request(), (SceneRequest{"Field6", c.back_at, 1.0f}));
        EXPECT_EQ(get_int("map38flg"), c.flag_after);
        EXPECT_EQ(arrival(), c.outside);
    }
}

TEST_F(SecretEntrance, FromStageSixtyTheApproachesAreEmptyAndWalked) {
    struct Case {
        int entry;
        const char* tmx;
        int move, steps, back_at;
    } cases[] = {
        {0, "map38_2.tmx", kRight, 3, 7},
        {1, "map38_4.tmx", kLeft, 3, 8},
        {2, "map38_6.tmx", kDown, 3, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry));
        place::ContentPlace* p = build("Map38_1", 60, c.entry);
        EXPECT_EQ(p->tmx, c.tmx);
        for (Human* h : p->record().hum) EXPECT_FALSE(h && h->figure() && h->figure()->visible());
        // Longer than the 2.5 s by which the refusal is on screen at stage 59, so silence here
        // means that no talk is pending.
        g.advance_seconds(3.0);
        EXPECT_EQ(get_int("eventstop"), 0);
        EXPECT_EQ(p->kaiwa_cnt, 0);
        EXPECT_TRUE(scene_requests().empty());
        walk(p, c.move, c.steps);
        ASSERT_TRUE(until_request(0.5)) << p->pc_x << "," << p->pc_y;
        EXPECT_EQ(request(), (SceneRequest{"Field6", c.back_at, 2.0f}));
    }
}

TEST_F(SecretEntrance, TheFordAtStageFiftySixIsDyzesCrossing) {
    place::ContentPlace* p = build("Map38_1", 56, 3);
    EXPECT_EQ(p->tmx, "map38_7.tmx");
    EXPECT_EQ(get_int("lastmap"), 96);
    const char* names[] = {"ford1", "ford2", "ford3", "ford4"};
    const engine::Vec2 places[] = {at(697, 1035), at(742, 1035), at(787, 1035), at(742, 945)};
    for (int k = 0; k < 4; ++k) {
        ASSERT_NE(p->figure(names[k]), nullptr) << names[k];
        EXPECT_EQ(p->figure(names[k])->position(), places[k]) << names[k];
        EXPECT_TRUE(p->figure(names[k])->visible()) << names[k];
    }
    // The four ford figures stand in for the party, whose own sprites must be hidden or the
    // characters would be seen twice.
    for (int s = 1; s <= 4; ++s) EXPECT_FALSE(member(p, s)->visible()) << "slot " << s;
    g.advance_seconds(1.0);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    g.advance_seconds(1.5);
    EXPECT_EQ(p->kaiwa_no, 2);
    EXPECT_EQ(p->kaiwa_max, 8);
    EXPECT_EQ(get_int("voice_event"), 88);
    EXPECT_EQ(p->position(), (engine::Vec2{-377, -467}));
    // Stops one row short to see the speaker's plate up first; otherwise the check that the
    // crossing's row clears it would prove nothing.
    tap_to(p, line_of(p, "ford_crossing") - 1);
    EXPECT_TRUE(p->rec().name_window->visible()) << "Sid speaks the line before the crossing";
    next();
    ASSERT_EQ(row_id(p), "ford_crossing");
    EXPECT_EQ(get_int("animestop"), 1);
    // The crossing's wordless line puts Sid's plate and portrait away with the window.
    EXPECT_FALSE(p->rec().name_window->visible());
    EXPECT_FALSE(p->rec().pc_event->visible());
    EXPECT_TRUE(scene_requests().empty());
    // By now ford4 has gone 585 down, from y 945 to 360, yet the scene change must wait for the
    // figure still crossing.
    g.advance_seconds(4.0);
    EXPECT_EQ(p->figure("ford4")->position(), at(742, 360));
    EXPECT_TRUE(scene_requests().empty()) << "Crack is still in the river";
    ASSERT_TRUE(until_request(6.0));
    EXPECT_EQ(request(), (SceneRequest{"Field6", 11, 0.0f}));
    EXPECT_EQ(get_int("story_flg"), 57);
    EXPECT_EQ(arrival(), at(3262, 1080));
}

// The crossing's figures show the sheets of characters 1-4, whoever is in the party.
TEST_F(SecretEntrance, TheCrossingDrawsTheFourCharactersWhoeverIsInTheParty) {
    // These are build()'s steps done by hand, because member2 has to be in the store before the
    // place opens. With 7 there, ford2 must still show a pc2_ sheet.
    engine::set_store(engine::make_memory_store());
    SetUp();
    set_int("story_flg", 56);
    set_int("member2", 7);
    flush();
    place::ContentPlace* p = open_place("Map38_1", 3, 3);
    g.advance_seconds(0.6);
    for (int k = 1; k <= 4; ++k) {
        std::string pic = p->figure("ford" + std::to_string(k))->picture();
        // rfind limited to position 0 tests the prefix, and the underscore keeps pc1_ from
        // matching a name such as pc13_1.png.
        EXPECT_EQ(pic.rfind(key("pc%d_", k), 0), 0u) << pic;
        EXPECT_NE(pic, key("pc%d_1.png", k)) << "marks time on the people timer";
    }
}

TEST_F(SecretEntrance, TheFordIsWalkedWithoutTheCrossingOtherwise) {
    struct Case {
        int stage, entry;
    } cases[] = {{57, 3}, {59, 3}, {56, 4}, {60, 4}};
    // The crossing needs stage 56 and entry 3 together; the cases miss it by the stage, by the
    // entry, and by both.
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " entry " + std::to_string(c.entry));
        place::ContentPlace* p = build("Map38_1", c.stage, c.entry);
        // Null means that the figures were not made at all, rather than made and hidden.
        EXPECT_EQ(p->figure("ford1"), nullptr);
        EXPECT_TRUE(member(p, 1)->visible());
        g.advance_seconds(3.0);
        EXPECT_EQ(p->kaiwa_cnt, 0);
        EXPECT_EQ(get_int("eventstop"), 0);
    }
}

TEST_F(SecretEntrance, ContinueAtTheFordResumesTheCrossing) {
    // 96 is the lastmap value the ford saves. Turned back into a class and an entry, it must lead
    // to the same opening, with the party hidden and talk 2 starting by itself.
    std::optional<MapTarget> t = map_target(96);
    ASSERT_TRUE(t.has_value());
    EXPECT_STREQ(t->class_name, "Map38_1");
    EXPECT_EQ(t->entry, 3);
    place::ContentPlace* p = build("Map38_1", 56, t->entry);
    EXPECT_EQ(member(p, 1)->visible(), false);
    g.advance_seconds(2.5);
    EXPECT_EQ(p->kaiwa_no, 2);
}

}  // namespace
}  // namespace ril::test
