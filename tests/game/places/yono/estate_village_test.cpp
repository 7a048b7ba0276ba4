// The castle estate and the pioneer village: one arrival for every entry, the estate a warp
// destination from its first build, the steward's free night; and the warp spell of every town of
// the shrine country.
#include <string>

#include "shrine_country_fixture.hpp"

namespace ril::test {
namespace {

using EstateVillage = ShrineCountryTest;

TEST_F(EstateVillage, AnyEntryArrivesAtOnePointAndTheEstateBecomesAWarpDestination) {
    struct Case { const char* cls; int entry, map_id, warp_key; } cases[] = {
        {"Map83_1", 0, 202, 1}, {"Map83_1", 9, 202, 1}, {"Map82_1", 0, 201, 0}, {"Map82_1", 4, 201, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + std::to_string(c.entry));
        set_int("ruura_check110", 0);
        place::ContentPlace* p = at(c.cls, 117, c.entry);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->pc_x, 787);
        EXPECT_EQ(p->pc_y, 810);
        EXPECT_EQ(p->record().pc_sprite(0)->picture(), leader_picture(9));
        EXPECT_EQ(p->position(), (engine::Vec2{-467, -242}));
        EXPECT_EQ(get_int("lastmap"), c.map_id);
        EXPECT_EQ(get_int("ruura_check110"), c.warp_key);
        EXPECT_EQ(g.music(), "bgm_f3.mp3");
    }
}

// Warp point 110 (known from the estate) is one of the second party's: the first party's table
// has no such point. The escape spell is no spell of a town.
TEST_F(EstateVillage, EveryTownLeavesByTheSecondPartysWarpNeverByTheEscapeSpell) {
    for (const char* cls : {"Map81_1", "Map82_1", "Map83_1", "Map89_1", "Map90_1"}) {
        SCOPED_TRACE(cls);
        at(cls, 117, 0);
        set_int("riremito", 1);
        flush();
        g.advance_seconds(1.0);
        EXPECT_TRUE(scene_requests().empty());
        set_int("riremito", 0);
        set_int("ruura", 110);
        flush();
        ASSERT_TRUE(until_request(0.5));
        expect_opened("Field11", 9, 3.0f);
        EXPECT_EQ(get_int("ruura"), 0);
        clear_scene_requests();
    }
}

TEST_F(EstateVillage, TheStewardsNightIsFreeAndLeavesTheFallenDown) {
    struct Case { bool yes; const char* row; bool rests; } cases[] = {{true, "agreed", true}, {false, "declined", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yes);
        party({6, 7}, 300, 100);
        set_int("now_hp7", 0);
        set_int("gold", 40);
        set_int("gold2", 30);
        place::ContentPlace* p = at("Map83_1", 117, 0);
        face_up_to(p, 1147, 1395);  // the steward
        ASSERT_EQ(p->kaiwa_no, 3);
        ok();
        EXPECT_EQ(get_int("eventstop"), 1);
        ASSERT_TRUE(tap_to(p, "rest_question"));
        answer(p, c.yes);
        EXPECT_EQ(row_id(p), c.row);
        next();
        if (c.rests) {
            g.advance_seconds(2.5);
            EXPECT_NE(g.music(), "bgm_f3.mp3") << "asleep";
            g.advance_seconds(6.0);
            EXPECT_EQ(g.music(), "bgm_f3.mp3");
        }
        EXPECT_EQ(p->kaiwa_cnt, 0) << "closed after " << c.row;
        EXPECT_EQ(get_int("gold"), 40);
        EXPECT_EQ(get_int("gold2"), 30);
        EXPECT_EQ(get_int("now_hp6"), c.rests ? 300 : 100);
        EXPECT_EQ(get_int("now_hp7"), 0);
        expect_walks_again(p);
    }
}

TEST_F(EstateVillage, TheVillagersSpeakOneLineEach) {
    struct Case { int x, y, spot; } cases[] = {{697, 1260, 1}, {967, 1080, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spot);
        place::ContentPlace* p = at("Map82_1", 117, 0);
        face_up_to(p, c.x, c.y);
        ASSERT_EQ(p->kaiwa_no, c.spot);
        ok();
        EXPECT_EQ(p->kaiwa_max, 1);
        next();
        expect_walks_again(p);
    }
}

}  // namespace
}  // namespace ril::test
