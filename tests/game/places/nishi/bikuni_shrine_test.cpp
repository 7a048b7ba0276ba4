// Bikuni's shrine: she stands in the innermost room at stages 79 and 80, and her point talks at 79
// only, whatever the floor; her talk hands over the letter behind a 7 s jingle and moves the story to 80; the
// escape spell leaves for the world map's entry 3.
#include <string>

#include "engine/render.hpp"
#include "nishi_fixture.hpp"

namespace ril::test {
namespace {

using BikuniShrine = NishiTest;

constexpr int kBikuniX = 697, kBikuniY = 1710;

TEST_F(BikuniShrine, HerPointTalksOnlyBeforeTheLetter) {
    struct Case { int stage, entry; bool stands, talks; } cases[] = {
        {78, 10, false, false}, {79, 10, true, true}, {80, 10, true, false}, {81, 10, false, false},
        // Her point answers on every floor, though she stands only in her room.
        {79, 0, false, true}, {79, 8, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " entry " + std::to_string(c.entry));
        auto* p = static_cast<place::ContentPlace*>(build("Map57_1", c.stage, c.entry));
        ASSERT_NE(p, nullptr);
        const auto& hum = p->rec().hum;
        const bool stands = hum.size() > 1 && hum[1] && hum[1]->figure()->visible();
        EXPECT_EQ(stands, c.stands);
        face_up_to(p, kBikuniX, kBikuniY);
        EXPECT_EQ(p->kaiwa_no, c.talks ? 1 : 0);
        EXPECT_EQ(g.shown(g.find_picture("hanasu.png")), c.talks);
        ok();
        EXPECT_EQ(p->kaiwa_cnt != 0, c.talks);
        if (!c.talks) { EXPECT_EQ(get_int("story_flg"), c.stage); }
    }
}

TEST_F(BikuniShrine, HerTalkGivesTheLetterAndMovesTheStoryOn) {
    place::PlaceLayer* p = build("Map57_1", 79, 10);
    face_up_to(p, kBikuniX, kBikuniY);
    ok();
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_EQ(get_int("voice_event"), 111);
    ASSERT_TRUE(step_to(p, "letter_given"));
    EXPECT_TRUE(g.played("play_effect", "se_rare.mp3"));
    // The letter's line is deaf to taps for 7 s.
    for (int i = 0; i < 5; ++i) {
        g.advance_seconds(1.2);
        next();
    }
    EXPECT_EQ(row_id(p), "letter_given");
    g.advance_seconds(1.5);
    EXPECT_EQ(g.music(), "bgm_f6.mp3");
    next();
    EXPECT_EQ(row_id(p), "village_west");
    ASSERT_TRUE(step_to_last(p));
    EXPECT_EQ(get_int("story_flg"), 79) << "the stage moves on with the tap after her last line";
    tap_out(p);
    EXPECT_EQ(get_int("story_flg"), 80);
    EXPECT_EQ(get_int("eventstop"), 0);
    g.advance_seconds(0.3);
    EXPECT_EQ(p->kaiwa_no, 0) << "no second talk";
}

// Walked up to her, the view stops at the room's edge and the leader stands off the screen's
// centre; her window still shows whole.
TEST_F(BikuniShrine, HerWindowStaysOnScreenWhereTheViewStops) {
    place::PlaceLayer* p = build("Map57_1", 79, 10);
    g.advance_seconds(0.3);
    walk(p, 1, 14);
    ASSERT_EQ(p->pc_y, kBikuniY - 45);
    ASSERT_EQ(p->kaiwa_no, 1);
    ok();
    ASSERT_TRUE(p->record().mes_window->visible());
    const engine::Rect box = p->record().mes_window->world_bounding_box();
    EXPECT_GE(box.x, 0.0f);
    EXPECT_LE(box.x + box.w, engine::kDesignWidth);
    EXPECT_GE(box.y, 0.0f);
    EXPECT_LE(box.y + box.h, engine::kDesignHeight);
}

TEST_F(BikuniShrine, TheEscapeSpellLeavesForEntryThree) {
    place::PlaceLayer* p = build("Map57_1", 79, 6);
    ASSERT_NE(p, nullptr);
    set_int("riremito", 1);
    flush();
    ASSERT_TRUE(until_request(0.5));
    EXPECT_EQ(last_request(), (SceneRequest{"Field9", 3, 3.0f}));
}

}  // namespace
}  // namespace ril::test
