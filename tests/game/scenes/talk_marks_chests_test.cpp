// Marks over talk spots, and chests with items, money and monsters.
#include "game/scenes/place/talk/Inn.hpp"
#include "game/core/recording_store.hpp"
#include "talk_fixture.hpp"

namespace ril::test {
namespace {

class TalkMarks : public TalkTest {
protected:
    void SetUp() override {
        TalkTest::SetUp();
        set_int("member", 1);
        set_int("member1", 1);
        set_int("max_item", 2);
        set_string("pcname1", "シド");
        set_string("item3", "やくそう");
        set_int("max_gold", 99999);
        chests = {item_chest(1, 1, 21, "item9_1_1", 320, 645, 3),
                  with_monsters(money_chest(2, 1, 22, "item9_1_2", 365, 600, 60, "６０", "60"),
                                {11, 12, 0, 1, 1, 0, 2})};
        talk.set_chests(&chests);
        for (const Chest& c : chests) host.talks[c.talk] = chest_conversation(c);
        spots = {person(1, 320, 690, 3), object(21, 320, 645, "item9_1_1"), object(22, 365, 600, "item9_1_2")};
    }
    void face(int dir) {
        host.dir = dir;
        talk.bikuri_check(spots);
    }
    std::vector<Chest> chests;
    std::vector<TalkSpot> spots;
};

TEST_F(TalkMarks, TheLaterOfTwoSpotsInReachWins) {
    // Facing up, the person two tiles up behind the chest is in reach across it? No: a person
    // is reached from one tile away; here both rows match a leader one tile below them.
    std::vector<TalkSpot> two = {person(1, 320, 645, 3), object(2, 320, 645)};
    host.dir = 9;
    talk.bikuri_check(two);
    EXPECT_EQ(kaiwa_no, 2);
    EXPECT_EQ(kaiwa_max, 1);
    EXPECT_EQ(nodes.bikuri->picture(), "bikuri.png");
    EXPECT_EQ(nodes.bikuri->position(), (engine::Vec2{320, 715}));
    std::reverse(two.begin(), two.end());
    talk.bikuri_check(two);
    EXPECT_EQ(kaiwa_no, 1);
    EXPECT_EQ(kaiwa_max, 3);
    EXPECT_EQ(nodes.bikuri->picture(), "hanasu.png");
    EXPECT_EQ(nodes.bikuri->position(), (engine::Vec2{320, 735}));
    // The pad held, or facing away: nothing in reach.
    set_int("move", 1);
    talk.bikuri_check(two);
    EXPECT_EQ(kaiwa_no, 0);
    EXPECT_FALSE(nodes.bikuri->visible());
}

TEST_F(TalkMarks, ARowWithAStoryConditionCountsOnlyWhileItHolds) {
    TalkSpot chief = person(14, 320, 645, 1);
    chief.lines_now = [] { return get_int("story_flg") == 2 ? 78 : 1; };
    TalkSpot saint = person(15, 320, 645);
    saint.when = [] { return get_int("story_flg") == 2; };
    std::vector<TalkSpot> rows = {chief, saint};
    host.dir = 9;
    talk.bikuri_check(rows);
    EXPECT_EQ(kaiwa_no, 14);
    EXPECT_EQ(kaiwa_max, 1);
    set_int("story_flg", 2);
    talk.bikuri_check(rows);
    EXPECT_EQ(kaiwa_no, 15);
    EXPECT_EQ(kaiwa_max, 78);  // the later row gives no count of its own
}

TEST_F(TalkMarks, AChestOpensOnceAndThenShowsNoMark) {
    face(9);
    ASSERT_EQ(kaiwa_no, 21);
    talk.mes_posset();
    EXPECT_EQ(talk.text(), "シドはやくそうを手に入れた！");
    EXPECT_EQ(get_int("item9_1_1"), 1);
    EXPECT_EQ(get_int("pc1_item1"), 3);
    EXPECT_EQ(host.chests_opened, std::vector<int>{1});
    next();
    face(9);
    EXPECT_EQ(kaiwa_no, 0);
    EXPECT_FALSE(nodes.bikuri->visible());
}

TEST_F(TalkMarks, AChestsRewardAndItsOpenMarkAreSavedTogether) {
    struct Case {
        int dir, kaiwa;
        const char* reward;
        int reward_value;
        const char* flag;
    } cases[] = {{9, 21, "pc1_item_cnt", 1, "item9_1_1"}, {13, 22, "gold", 60, "item9_1_2"}};
    for (const Case& c : cases) {
        auto& store = ril_test::use_recording_store();
        set_int("member", 1);
        set_int("member1", 1);
        set_int("max_item", 2);
        set_int("max_gold", 99999);
        host.x = 320;
        host.y = 600;
        face(c.dir);
        ASSERT_EQ(kaiwa_no, c.kaiwa);
        store.clear_log();
        talk.mes_posset();
        ASSERT_EQ(get_int(c.reward), c.reward_value);
        // Stopped after any write, the save holds the reward and the open chest, or neither.
        for (const auto& st : ril_test::states_if_stopped(store))
            EXPECT_EQ(ril_test::saved_int(st, c.reward, 0) == c.reward_value, ril_test::saved_int(st, c.flag, 0) == 1)
                << c.flag;
        talk.kaiwa_end();
    }
}

TEST_F(TalkMarks, MoneyAtTheTopOfThePurseStopsAtTheCap) {
    for (int cap : {2147483647, 99999}) {
        set_int("max_gold", cap);
        set_int("gold", 2147483647);
        set_int("item9_1_2", 0);
        host.x = 320;
        host.y = 600;
        face(13);
        ASSERT_EQ(kaiwa_no, 22);
        talk.mes_posset();
        EXPECT_EQ(get_int("gold"), cap);
        talk.kaiwa_end();
    }
}

TEST_F(TalkMarks, AFullPartyLeavesTheChestClosed) {
    set_int("pc1_item_cnt", 2);
    set_int("english", 1);
    face(9);
    talk.mes_posset();
    EXPECT_EQ(talk.text(), "You can not have items more.");
    EXPECT_EQ(get_int("item9_1_1"), 0);
    EXPECT_TRUE(host.chests_opened.empty());
    next();
    face(9);
    EXPECT_EQ(kaiwa_no, 21);
    EXPECT_TRUE(nodes.bikuri->visible());
}

TEST_F(TalkMarks, AChestMonsterGivesItsBattleAndReadsOpenedAfter) {
    auto& store = ril_test::use_recording_store();
    set_int("member", 1);
    set_int("member1", 1);
    set_int("max_gold", 99999);
    host.x = 320;
    host.y = 600;
    host.start = 3;
    face(13);
    ASSERT_EQ(kaiwa_no, 22);
    EXPECT_EQ(kaiwa_max, 1);  // the spot row counts one line...
    kaiwa_max = chest_lines(chests[1]);  // ...the scene's row for a monster chest gives three
    store.clear_log();
    talk.mes_posset();
    // The map is held, and saved held, from the first line on: the fight cannot be walked away from.
    ASSERT_FALSE(store.writes.empty());
    EXPECT_EQ(store.writes[0].key, "eventstop");
    EXPECT_EQ(std::get<int>(store.writes[0].value), 1);
    ASSERT_FALSE(store.flush_at.empty());
    EXPECT_EQ(store.flush_at[0], 1u);
    EXPECT_EQ(talk.text(), "６０リルを手に入れた！");
    EXPECT_EQ(get_int("gold"), 60);
    EXPECT_EQ(get_int("item9_1_2"), 1);
    next();
    EXPECT_EQ(talk.text(), "宝箱の中からモンスターが現れた！");
    EXPECT_EQ(host.battles, 0);
    next();
    EXPECT_EQ(host.battles, 1);
    EXPECT_EQ(host.walk_stops, 1);
    EXPECT_EQ(get_int("takara_battle"), 1);
    EXPECT_EQ(get_int("start_pos"), 3);
    face(13);
    EXPECT_EQ(kaiwa_no, 0);
}

TEST_F(TalkMarks, AnItemChestMonsterWithNoRoomStaysShutMonsterAndAll) {
    chests.push_back(with_monsters(item_chest(3, 1, 23, "item9_1_3", 410, 645, 3), {141, 0, 0, 0, 0, 0, 1}));
    talk.set_chests(&chests);
    host.talks[23] = chest_conversation(chests[2]);
    spots.push_back(object(23, 410, 645, "item9_1_3"));
    set_int("pc1_item_cnt", 2);
    host.x = 410;
    face(9);
    ASSERT_EQ(kaiwa_no, 23);
    kaiwa_max = chest_lines(chests[2]);
    talk.mes_posset();
    next();
    EXPECT_EQ(kaiwa_cnt, 0) << "the bag-full notice closes the talk";
    EXPECT_EQ(get_int("eventstop"), 0) << "and lets the map go again";
    EXPECT_EQ(host.battles, 0);
    EXPECT_EQ(get_int("takara_battle"), 0);
    EXPECT_EQ(get_int("item9_1_3"), 0);
    // With room, treasure and monster both come out.
    set_int("pc1_item_cnt", 0);
    face(9);
    kaiwa_max = chest_lines(chests[2]);
    talk.mes_posset();
    next();
    next();
    EXPECT_EQ(host.battles, 1);
    EXPECT_EQ(get_int("item9_1_3"), 1);
}

TEST_F(TalkMarks, AnExactSpotAnswersOnlyOnItsOwnSquare) {
    // Without a facing it answers whatever way the leader looks; with one, only that way; a
    // direction held there (pushing against what stands ahead) changes nothing.
    TalkSpot shelf = person(13, 320, 645, 5);
    shelf.exact = true;
    TalkSpot landing = shelf;
    landing.no = 14;
    landing.facing = 9;
    struct Case {
        int x, y, dir;
        bool move_held;
        int shelf_no, landing_no;
    } cases[] = {
        {320, 645, 1, false, 13, 0},  {320, 645, 5, false, 13, 0}, {320, 645, 9, false, 13, 14},
        {320, 645, 16, false, 13, 0}, {320, 600, 9, false, 0, 0},  {365, 645, 9, false, 0, 0},
        {320, 645, 9, true, 13, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " dir " << c.dir);
        host.x = c.x;
        host.y = c.y;
        host.dir = c.dir;
        set_int("move", c.move_held ? 1 : 0);
        std::vector<TalkSpot> one = {shelf};
        talk.bikuri_check(one);
        EXPECT_EQ(kaiwa_no, c.shelf_no);
        std::vector<TalkSpot> other = {landing};
        talk.bikuri_check(other);
        EXPECT_EQ(kaiwa_no, c.landing_no);
    }
}

}  // namespace
}  // namespace ril::test
