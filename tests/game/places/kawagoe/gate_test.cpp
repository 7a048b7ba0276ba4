// The railway gate: the level and arrival by stage and entry (the farewell's stage always in the
// passage), Kaya's farewell, the prince's order that opens the gate, and the passage's chest.
#include "../komaba/komaba_fixture.hpp"

namespace ril::test {
namespace {

class RailwayGate : public KomabaTest {
protected:
    place::ContentPlace* gate(int stage, int entry, int flag = 0) {
        set_int("map67flg", flag);
        return at_stage("Map67_1", stage, entry);
    }
};

TEST_F(RailwayGate, StageAndEntryChooseTheLevelAndTheArrival) {
    struct Case {
        int stage, flag, entry;
        const char* tmx;
        int x, y;
    } cases[] = {
        // The farewell's stage: the passage, at the king's spot until the farewell, and for
        // every entry that is no spot of the passage (the stairs up too).
        {116, 0, 0, "map67_5.tmx", 877, 1800}, {116, 0, 1, "map67_5.tmx", 877, 1800},
        {116, 0, 3, "map67_5.tmx", 877, 1800}, {116, 0, 4, "map67_5.tmx", 877, 1800},
        {116, 1, 0, "map67_5.tmx", 877, 1800}, {116, 1, 1, "map67_5.tmx", 877, 1800},
        {116, 1, 7, "map67_5.tmx", 877, 1800}, {116, 1, 3, "map67_5.tmx", 2722, 1935},
        // Any other stage: the hall by the door and its stairs, the passage by its own entries.
        {115, 0, 0, "map67_1.tmx", 922, 810},  {121, 0, 1, "map67_1.tmx", 922, 2385},
        {122, 0, 7, "map67_1.tmx", 922, 810},  {117, 0, 2, "map67_3.tmx", 877, 1035},
        {121, 0, 3, "map67_3.tmx", 2722, 1935}, {122, 0, 2, "map67_4.tmx", 877, 1035},
        {121, 0, 5, "map67_4.tmx", 877, 1260},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stage << " flag " << c.flag << " entry " << c.entry);
        place::ContentPlace* p = gate(c.stage, c.entry, c.flag);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->tmx, c.tmx);
        EXPECT_EQ(p->pc_x, c.x);
        EXPECT_EQ(p->pc_y, c.y);
        EXPECT_EQ(get_int("lastmap"), 162);
        EXPECT_EQ(g.music(), c.stage == 121 && c.entry == 5 ? "" : "bgm_f6.mp3");
    }
}

TEST_F(RailwayGate, KayasFarewellOnceAndOnlyTheKingsPartyInThePassage) {
    place::ContentPlace* p = gate(116, 4);
    g.advance_seconds(2.2);
    ASSERT_EQ(p->kaiwa_no, 4);
    EXPECT_EQ(get_int("voice_event"), 168);
    tap_out(p);
    EXPECT_EQ(get_int("map67flg"), 1);
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_TRUE(scene_requests().empty());
    // The travellers and the official are not there, yet their spots still answer.
    struct Spot { int x, y, talk; } spots[] = {
        {922, 1260, 1}, {1012, 1710, 2}, {967, 1755, 3}, {877, 1710, 6}, {832, 1665, 7}, {922, 1665, 8}, {742, 1710, 10},
    };
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.x);
        face_up_to(p, s.x, s.y);
        EXPECT_EQ(p->kaiwa_no, s.talk);
    }
    // Held: the farewell does not come again.
    p = gate(116, 0, 1);
    g.advance_seconds(3);
    EXPECT_EQ(p->kaiwa_cnt, 0);
}

TEST_F(RailwayGate, ThePrincesOrderOpensTheGate) {
    // Before 121 the official only refuses.
    place::ContentPlace* p = gate(117, 2);
    face_up_to(p, 922, 1260);
    ASSERT_EQ(p->kaiwa_no, 1);
    ok();
    next();
    EXPECT_EQ(p->kaiwa_cnt, 0);
    // At 121 his ten lines end in the passage rebuilt with the gate open.
    p = gate(121, 2);
    face_up_to(p, 922, 1260);
    ASSERT_EQ(p->kaiwa_no, 1);
    ok();
    EXPECT_EQ(get_int("voice_event"), 178);
    tap_out(p);
    ASSERT_TRUE(until_request(0.5));
    EXPECT_EQ(only_request(), (SceneRequest{"Map67_1", 5, 3.0f}));
    EXPECT_EQ(get_int("story_flg"), 121);
    // The rebuild the request made: the passage at entry 5, the gate open, no music.
    p = dynamic_cast<place::ContentPlace*>(layer());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(layer()->start_no, 5);
    EXPECT_EQ(p->pc_x, 877);
    EXPECT_EQ(p->pc_y, 1260);
    EXPECT_EQ(p->tmx, "map67_4.tmx");
    EXPECT_EQ(g.music(), "");
    g.advance_seconds(2.2);
    ASSERT_EQ(p->kaiwa_no, 5);
    EXPECT_EQ(get_int("voice_event"), 179);
    tap_out(p);
    EXPECT_EQ(get_int("story_flg"), 122);
    EXPECT_EQ(g.music(), "bgm_f6.mp3");
    EXPECT_EQ(get_int("eventstop"), 0);
}

TEST_F(RailwayGate, ThePassagesChest) {
    check_chests({{"Map67_1", 122, 2, 742, 1710, 10, "item67_1_1", 0, 16}}, "gold2", {6, 7}, 7);
}

}  // namespace
}  // namespace ril::test
