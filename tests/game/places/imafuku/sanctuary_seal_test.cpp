// The seal of the sanctuary: turned back before stage 113 from either door, the seal broken at
// 113 (Kaya steps back facing the way she walks), the talk in the opened hall that moves the
// story to 114, also by continue, and the warp pads that ask once a build.
#include <string>

#include "imafuku_fixture.hpp"

namespace ril::test {
namespace {

class SanctuarySeal : public ImafukuTest {
protected:
    place::ContentPlace* seal(int stage, int entry) {
        return static_cast<place::ContentPlace*>(build("Map79_1", stage, entry));
    }
    // The walk frame a figure shows (pc7_3.png → 3).
    static int frame(engine::Sprite* s) {
        const std::string& pic = s->picture();
        return std::stoi(pic.substr(pic.find('_') + 1));
    }
    // Steps onto the pad of `part`'s build at `entry` from the square below it.
    place::ContentPlace* onto_pad(int entry, int pad_y) {
        place::ContentPlace* p = seal(114, entry);
        look(p, 697, pad_y - 45, 9);
        walk(p, 1, 1);
        g.advance_seconds(0.2);
        return p;
    }
};

TEST_F(SanctuarySeal, BeforeStage113EitherDoorTurnsThePartyBackWithoutAStep) {
    for (int entry : {0, 4}) {
        SCOPED_TRACE(entry);
        clear_scene_requests();
        place::ContentPlace* p = seal(112, entry);
        const int x = p->pc_x, y = p->pc_y;
        g.advance_seconds(0.2);
        ASSERT_EQ(p->kaiwa_no, 4);
        EXPECT_EQ(get_int("voice_event"), 160);
        hold(1, 0.5);
        EXPECT_EQ(p->pc_x, x);
        EXPECT_EQ(p->pc_y, y);
        next();
        next();
        ASSERT_TRUE(until_request(0.5));
        expect_opened("Field10_5", 2, 3.0f);
    }
}

TEST_F(SanctuarySeal, TheSealIsBrokenAtTheTopOfTheHallAndTheStoryMovesOnInTheOpenedHall) {
    set_int("map79flg", 0);
    set_float("npcmove", 0.1f);  // the people timer steps within Kaya's walk back
    place::ContentPlace* p = seal(113, 0);
    EXPECT_EQ(p->tmx, "map79_1.tmx");
    look(p, 877, 1305, 9);
    walk(p, 1, 1);
    g.advance_seconds(0.2);
    ASSERT_EQ(p->kaiwa_no, 1);
    EXPECT_EQ(get_int("voice_event"), 161);
    wait_out_action();
    ASSERT_TRUE(step_to(p, "jewel_used"));
    // Kaya walks down facing down, also once the people timer has stepped her frames.
    engine::Sprite* kaya = p->figure("kaya");
    engine::Sprite* zuzize = p->figure("zuzize");
    g.advance_seconds(0.2);
    EXPECT_GE(frame(kaya), 1);
    EXPECT_LE(frame(kaya), 4);
    // Then she turns up again while the prince walks up to the seal.
    wait_out_action();
    EXPECT_EQ(kaya->position(), (engine::Vec2{832, 1305}));
    EXPECT_EQ(zuzize->position(), (engine::Vec2{832, 1485}));
    g.advance_seconds(0.6);
    EXPECT_GE(frame(kaya), 9);
    EXPECT_LE(frame(kaya), 12);
    EXPECT_GE(frame(zuzize), 9);
    EXPECT_LE(frame(zuzize), 12);
    next();
    EXPECT_EQ(row_id(p), "seal_breaks");
    ASSERT_TRUE(until_request(2.5));
    expect_opened("Map79_1", 1, 3.0f);
    EXPECT_EQ(get_int("map79flg"), 1);
    EXPECT_EQ(get_int("story_flg"), 113);

    // The opened hall: the party below the seal, the talk two seconds on, then stage 114.
    clear_scene_requests();
    set_int("eventstop", 0);
    p = seal(113, 1);
    EXPECT_EQ(p->tmx, "map79_2.tmx");
    EXPECT_EQ(g.music(), "bgm_e9.mp3");
    g.advance_seconds(0.5);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    g.advance_seconds(2.0);
    ASSERT_EQ(p->kaiwa_no, 3);
    EXPECT_EQ(get_int("voice_event"), 162);
    ASSERT_TRUE(step_to_last(p));
    next();
    EXPECT_EQ(get_int("story_flg"), 114);
    EXPECT_EQ(g.music(), "bgm_f6.mp3");
    EXPECT_EQ(p->kaiwa_cnt, 0);
}

TEST_F(SanctuarySeal, ContinueAt113AfterTheSealGathersThePartyBelowIt) {
    set_int("map79flg", 1);
    place::ContentPlace* p = seal(113, 0);
    g.advance_seconds(0.2);
    EXPECT_EQ(p->pc_x, 832);
    EXPECT_EQ(p->pc_y, 1530);
    EXPECT_EQ(p->record().pc_sprite(1)->position(), (engine::Vec2{832, 1530}));
    g.advance_seconds(2.2);
    EXPECT_EQ(p->kaiwa_no, 3);
}

TEST_F(SanctuarySeal, APadWarpsToTheOtherRoomOnYesAndAsksNoMoreAfterNo) {
    struct Case { int entry, pad_y, to; } cases[] = {{2, 1035, 5}, {4, 1080, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        clear_scene_requests();
        place::ContentPlace* p = onto_pad(c.entry, c.pad_y);
        ASSERT_EQ(p->kaiwa_no, 2);
        next();
        answer(p, true);
        ASSERT_TRUE(until_request(0.5));
        expect_opened("Map79_1", c.to, 3.0f);
        EXPECT_TRUE(g.played("play_effect", "se_hokora.mp3"));

        clear_scene_requests();
        set_int("eventstop", 0);
        p = onto_pad(c.entry, c.pad_y);
        ASSERT_EQ(p->kaiwa_no, 2);
        next();
        answer(p, false);
        EXPECT_EQ(p->kaiwa_cnt, 0);
        EXPECT_EQ(p->pc_y, c.pad_y) << "left on the pad";
        walk(p, 2, 1);
        walk(p, 1, 1);
        g.advance_seconds(0.5);
        EXPECT_EQ(p->pc_y, c.pad_y);
        EXPECT_EQ(p->kaiwa_no, 0) << "not asked again in this build";
        EXPECT_TRUE(scene_requests().empty());
    }
    // A warp arrives three steps below the other room's pad, facing down.
    struct Arrival { int entry, x, y; } arrivals[] = {{5, 697, 945}, {3, 697, 900}};
    for (const Arrival& a : arrivals) {
        place::ContentPlace* p = seal(114, a.entry);
        EXPECT_EQ(p->pc_x, a.x);
        EXPECT_EQ(p->pc_y, a.y);
        EXPECT_EQ(p->record().pc_sprite(0)->picture(), "pc6_1.png");
    }
}

}  // namespace
}  // namespace ril::test
