// Sakura Castle: its entries, the church at entry 99, the inn, the blue door and its chests, the
// townspeople's talks by stage, the audience with the Queen, Crack's advice and the herb talk.
#include "sakura_fixture.hpp"

namespace ril::test {
namespace {

// The tests enter the castle by entry number, put the leader on a square facing someone, tap
// through the talk, and read the keys and the live record's nodes. The name is a reference to the
// record pointer itself and not a copy, so after each rebuild it reaches the new place's nodes. A
// place pointer kept from before a rebuild does not follow in that way and is fetched again.
// Facing 9 looks up, 5 left and 13 right, while the pad's move 1 walks up, toward larger y.
place::PlaceRecord*& m25_1 = place::ContentPlace::live_record();

class Castle : public SakuraTest {
protected:
    place::ContentPlace* enter(int entry) { return open_place("Map25_1", entry, entry); }
    // The number 66 matches the audience's "voice_event", so voice(4) ends in "event66_4.mp3", the
    // file of its fourth line.
    std::string voice(int line) const { return engine::data_folder() + key("event66_%d.mp3", line); }
};


TEST_F(Castle, EveryEntryPlacesThePartyAndWritesTheTownsKeys) {
    struct Row { int entry, x, y; bool up; } rows[] = {{0, 1282, 765, true}, {1, 1237, 1755, false}, {99, 742, 1530, true}};
    for (const Row& r : rows) {
        // The three keys start from values the castle does not write, and again for each entry, so
        // every entry has to write them itself.
        set_int("lastmap", 0);
        set_int("death_return", 1);
        set_int("ruura_check14", 0);
        place::ContentPlace* p = enter(r.entry);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->pc_x, r.x) << r.entry;
        EXPECT_EQ(p->pc_y, r.y) << r.entry;
        EXPECT_EQ(m25_1->pc_sprite1->picture(), r.up ? "pc1_9.png" : "pc1_1.png") << r.entry;
        EXPECT_EQ(get_int("lastmap"), 45);
        EXPECT_EQ(get_int("death_return"), 9);
        EXPECT_EQ(get_int("ruura_check14"), 1);
    }
}

// The party starts out facing the church's way, but a talk's target is looked for during a walk
// tick. Until the pad is pressed once there is no target, and OK has nothing to open.
TEST_F(Castle, AtTheRevivalEntryOkOpensNothingUntilOnePressOfUp) {
    place::ContentPlace* p = enter(99);
    ok();
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_FALSE(m25_1->church_layer->visible());
    // 0.14 s is long enough for a single tick; the 30 frames after the release let it settle
    // before the target is read.
    set_int("move", 1);  // held for one walk tick
    g.advance_seconds(0.14);
    set_int("move", 0);
    g.advance(30);
    EXPECT_EQ(p->kaiwa_no, 31) << p->pc_x << "," << p->pc_y << " " << p->pc_dir;
    ok();
    EXPECT_TRUE(m25_1->church_layer->visible());
    EXPECT_EQ(get_int("eventstop"), 1);
}

TEST_F(Castle, TheInnTakesFiftyRilAndRefillsTheLiving) {
    // 50 and 49 lie on either side of the price: 50 - 50 leaves 0 and fills hp from 3 to 80, while
    // 49 is refused and both values stay. The hp is reset in the loop because the paid night
    // changes it.
    for (int gold : {50, 49}) {
        set_int("gold", gold);
        set_int("now_hp1", 3);
        set_int("now_hp2", 0);
        flush();
        place::ContentPlace* p = enter(0);
        put(p, 1822, 1170, 9);
        ok();
        lines(2);  // welcome, the price; the question waits
        ASSERT_TRUE(m25_1->yes_no_menu->visible());
        g.tap_picture("yes.png");
        g.advance(10);
        lines(1);
        // The wait covers the whole night. The refused guest goes through the same taps and waits,
        // so one sequence serves both cases.
        g.advance_seconds(10);
        lines(1);
        g.advance_seconds(2);
        if (gold == 50) {
            EXPECT_EQ(get_int("gold"), 0);
            EXPECT_EQ(get_int("now_hp1"), 80);
        } else {
            EXPECT_EQ(get_int("gold"), 49);
            EXPECT_EQ(get_int("now_hp1"), 3);
        }
        EXPECT_EQ(get_int("now_hp2"), 0) << "the fallen stay down";
    }
}

TEST_F(Castle, TheBlueDoorOpensForGoodWithTheKeyAndTheChestsBehindIt) {
    place::ContentPlace* p = enter(0);
    put(p, 562, 1665, 9);
    ok();
    EXPECT_EQ(p->kaiwa_no, 47);
    lines(1);
    EXPECT_EQ(get_int("key25_1_1"), 0) << "locked without the key";
    // The door's square is one above, at y 1710. A locked door keeps the leader at 1665, which
    // also leaves him facing it for the second try with the key.
    walk(p, 1, 1);
    EXPECT_EQ(p->pc_y, 1665) << "and blocking";

    set_bool("door_key2", true);
    flush();
    ok();
    lines(1);
    EXPECT_EQ(get_int("key25_1_1"), 1);
    EXPECT_TRUE(get_bool("door_key2")) << "the key is kept";
    // The rebuild shows that the opening is remembered: the door picture is gone and the same step
    // up now reaches 1710.
    p = enter(0);
    EXPECT_EQ(g.find_picture("blue_door.png"), nullptr);
    put(p, 562, 1665, 9);
    walk(p, 1, 1);
    EXPECT_EQ(p->pc_y, 1710);

    // The six chests, reached from below.
    set_int("gold", 100);
    // An empty bag makes the slots predictable: the four items land in slots 1 to 4 in the order
    // the chests are opened.
    set_int("pc1_item_cnt", 0);
    flush();
    // Each chest holds either an item or money, with 0 for the other. Talk numbers 41 to 46 match
    // keys 1 to 6, hence the no - 40 below. The purse runs 100, 1100 after the third chest and
    // 4100 after the fourth.
    struct Chest { int x, y, no, item, gold; } chests[] = {{652, 1800, 41, 15, 0},  {697, 1800, 42, 306, 0}, {742, 1800, 43, 0, 1000},
                                                           {652, 1890, 44, 0, 3000}, {697, 1890, 45, 10, 0},  {742, 1890, 46, 121, 0}};
    int bag = 0, gold = 100;
    for (const Chest& c : chests) {
        put(p, c.x, c.y, 9);
        ASSERT_EQ(p->kaiwa_no, c.no);
        ok();
        lines(1);
        EXPECT_EQ(get_int(key("item25_1_%d", c.no - 40)), 1);
        if (c.item) {
            EXPECT_EQ(get_int(key("pc1_item%d", ++bag)), c.item);
        }
        gold += c.gold;
        EXPECT_EQ(get_int("gold"), gold);
    }
}

TEST_F(Castle, AFullBagLeavesAnItemChestClosed) {
    set_int("key25_1_1", 1);
    // With a party of one, no second bag can take the item, so ten items carried are enough to
    // keep the chest shut.
    set_int("member", 1);
    set_int("pc1_item_cnt", 10);
    flush();
    place::ContentPlace* p = enter(0);
    put(p, 652, 1800, 9);
    ok();
    lines(1);
    EXPECT_EQ(get_int("item25_1_1"), 0);
    // Standing there afresh looks for the target again; an opened chest would give no talk 41.
    put(p, 652, 1800, 9);
    EXPECT_EQ(p->kaiwa_no, 41) << "still a target";
}

// The four shopkeepers answer across the aisle between their counters, two steps from it; the
// innkeeper from two steps to his left.
TEST_F(Castle, TheShopsAndTheInnAnswerFromTheAisle) {
    // Actor 0 means no answer. The first two rows face the same square, x 742, from opposite sides
    // (832 - 90 and 652 + 90), and only the aisle side is answered. The pairs around x 1012 and
    // the innkeeper's x 1822 work the same way.
    struct Case { int x, y, dir, actor; } cases[] = {
        {832, 1170, 5, 9}, {652, 1170, 13, 0}, {922, 1170, 13, 10}, {1102, 1170, 5, 0},
        {832, 900, 5, 11}, {922, 900, 13, 12}, {1732, 1215, 13, 4}, {1912, 1215, 5, 0},
    };
    place::ContentPlace* p = enter(1);
    for (const Case& c : cases) {
        put(p, c.x, c.y, c.dir);
        EXPECT_EQ(p->kaiwa_no, c.actor) << c.x << ", " << c.y;
    }
}

TEST_F(Castle, TheTownspeoplesLineCountsFollowTheStage) {
    struct Spot { int actor, x, y; } spots[] = {{14, 922, 945}, {19, 1552, 1350}, {23, 2047, 1530}, {28, 1012, 2070}, {30, 1282, 2160}};
    // Stage 38 stands for 41 (the same talks; at 41 Crack's advice holds the castle at once).
    const int stages[] = {39, 40, 38, 42, 46, 47};
    // Rows follow spots and columns follow stages, so the order of both lists must match. Actor
    // 28's 11 at stage 42 is the herb talk, and actor 30's 63 at stage 39 is the audience. The
    // counts must be the same in both languages.
    const int counts[][6] = {{2, 1, 1, 2, 2, 1}, {1, 2, 1, 1, 1, 3}, {1, 2, 2, 2, 2, 2}, {1, 1, 1, 11, 1, 1}, {63, 2, 1, 1, 1, 1}};
    for (int english = 0; english <= 1; ++english)
        for (int s = 0; s < 6; ++s) {
            set_int("english", english);
            set_int("story_flg", stages[s]);
            flush();
            place::ContentPlace* p = enter(1);
            for (int i = 0; i < 5; ++i) {
                put(p, spots[i].x, spots[i].y, 9);
                EXPECT_EQ(p->kaiwa_no, spots[i].actor);
                EXPECT_EQ(p->kaiwa_max, counts[i][s]) << "actor " << spots[i].actor << " stage " << stages[s] << " english " << english;
            }
        }
}

TEST_F(Castle, TheAudienceEndsWithCrowleyGoneAndTheCastleBuiltAgain) {
    set_int("now_hp1", 5);
    set_int("now_mp1", 1);
    flush();
    place::ContentPlace* p = enter(0);
    put(p, 1282, 2160, 9);
    ok();
    EXPECT_EQ(get_int("voice_event"), 66);
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_TRUE(g.played("play_effect", voice(1)));
    lines(1);  // step 2: the Queen, unvoiced
    EXPECT_FALSE(g.played("play_effect", voice(2)));
    lines(2);  // step 4: Crowley
    EXPECT_TRUE(g.played("play_effect", voice(4)));
    ASSERT_TRUE(step_to(p, "crowley_silent"));
    EXPECT_FALSE(m25_1->pc_face->visible()) << "no face in Japanese";
    ASSERT_TRUE(step_to(p, "curtain"));
    // While "animestop" is 1 the cover hides the party being regrouped. The taps at the start and
    // after 2.5 s must not move the row on, and after one more second the new places can be read.
    EXPECT_EQ(get_int("animestop"), 1);
    tap();
    g.advance_seconds(2.5);
    tap();
    EXPECT_EQ(row_id(p), "curtain") << "taps are ignored under the cover";
    g.advance_seconds(1.0);
    EXPECT_EQ(m25_1->pc_sprite1->position(), (engine::Vec2{1237, 1755}));
    EXPECT_EQ(m25_1->pc_sprite(1)->position(), (engine::Vec2{1282, 1710}));
    EXPECT_EQ(m25_1->pc_sprite(2)->position(), (engine::Vec2{1327, 1755}));
    EXPECT_EQ(m25_1->pc_sprite(1)->picture(), "pc2_9.png");
    EXPECT_EQ(m25_1->pc_sprite(2)->picture(), "pc5_5.png") << "whoever stands third, facing left";
    // The walking position has to move along with the sprite, and it is entry 1's square, so the
    // rebuild requested at the end puts the leader where he already stands.
    EXPECT_EQ(p->pc_x, 1237);
    EXPECT_EQ(p->pc_y, 1755);
    EXPECT_EQ(get_int("animestop"), 0);
    ASSERT_TRUE(step_to_last(p));
    next();
    EXPECT_EQ(get_int("story_flg"), 40);
    EXPECT_EQ(get_int("member"), 2);
    // Only the count drops to 2. Slot 3 still names character 5, but the rebuilt castle shows no
    // third sprite.
    EXPECT_EQ(get_int("member3"), 5) << "the slots are kept";
    EXPECT_EQ(get_int("now_hp1"), 80);
    EXPECT_EQ(get_int("now_mp1"), 30);
    EXPECT_TRUE(requested("Map25_1", 1));
    g.advance_seconds(3.5);
    // The request has replaced the place by now, so the old pointer must not be used and the live
    // one is fetched.
    p = live_place();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->pc_x, 1237);
    EXPECT_EQ(p->pc_y, 1755);
    EXPECT_FALSE(m25_1->pc_sprite(2)->visible()) << "a party of two";
}

TEST_F(Castle, StepThirtyFiveShowsAFaceOnlyInEnglish) {
    set_int("english", 1);
    flush();
    place::ContentPlace* p = enter(0);
    put(p, 1282, 2160, 9);
    ok();
    ASSERT_TRUE(step_to(p, "crowley_silent"));
    EXPECT_TRUE(m25_1->pc_face->visible());
    EXPECT_EQ(m25_1->pc_face->picture(), "face5_14.png");
}

TEST_F(Castle, CracksAdviceStartsByItselfAtStageFortyOne) {
    set_int("story_flg", 41);
    set_int("member3", 3);
    flush();
    for (int entry : {0, 1, 99}) {
        // The talk ends by writing 42, so the stage goes back to 41 before each entry; otherwise
        // the later entries would start nothing.
        set_int("story_flg", 41);
        flush();
        place::ContentPlace* p = enter(entry);
        set_int("move", 1);  // a pad already held is not handled first
        g.advance(12);
        EXPECT_EQ(get_int("eventstop"), 1);
        int y = p->pc_y;
        // 12 frames and 1.5 s make about 1.7 s, still inside the lead-in; the 0.7 s below brings
        // it to about 2.4 s, when the window must be open. The pad is held for the first part, and
        // y must not change.
        g.advance_seconds(1.5);
        EXPECT_FALSE(window_shown(*m25_1)) << "a 2-second lead-in";
        set_int("move", 0);
        g.advance_seconds(0.7);
        EXPECT_EQ(p->pc_y, y);
        ASSERT_TRUE(window_shown(*m25_1));
        EXPECT_EQ(p->kaiwa_no, 33);
        EXPECT_EQ(get_int("voice_event"), 68);
        EXPECT_EQ(m25_1->pc_event->picture(), "pc3_event2.png");
        EXPECT_EQ(m25_1->pc_face->picture(), "face10_10.png");
        lines(13);
        EXPECT_EQ(get_int("story_flg"), 42);
        EXPECT_EQ(get_int("eventstop"), 0);
    }
    // The old lady's herb talk; a rebuild at 42 or 43 starts nothing.
    place::ContentPlace* p = enter(0);
    // Three seconds is longer than the two-second lead-in, so a talk that started by itself would
    // be open by now.
    g.advance_seconds(3);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    put(p, 1012, 2070, 9);
    ok();
    EXPECT_EQ(get_int("voice_event"), 69);
    lines(11);
    EXPECT_EQ(get_int("story_flg"), 43);
    p = enter(0);
    g.advance_seconds(3);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("eventstop"), 0);
}

}  // namespace
}  // namespace ril::test
