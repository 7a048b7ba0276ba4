// The four game halls on the real scenes: the builds' keys, the stairs, the inns, the tables into
// the games and back by "yuugi", the counters' clerks, and Crack joining at stage 40.
#include <algorithm>
#include <vector>

#include "game/games/rules/CoinRules.hpp"
#include "game/scenes/fields_b_fixture.hpp"
#include "game/scenes/place/PlaceScene.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"
#include "harness/talk_rows.hpp"

namespace ril::test {
namespace {

// The tests seed the key store, open a hall by class name and entry, and stand the leader in front
// of a figure with face, whose ten ticks let the layer set kaiwa_no to the talk in reach. From
// there ok opens the talk, next and next_until_question carry it on, and the outcome is read from
// the keys, the layer's record and the recorded scene requests. Keys outlive a scene, so loops
// whose cases must not see each other's gold, coins or flags put in a new memory store and run
// SetUp again before the next open.
class Halls : public FieldsB {
protected:
    // Runs before each test and is also called by hand inside loops after the store is replaced,
    // so it has to leave a usable state by itself. It sets a party of one; a test that needs more
    // members, gold or a story stage writes those keys after this and before open.
    void SetUp() override {
        FieldsB::SetUp();
        set_int("member", 1);
        set_int("max_gold", 9999999);
        set_int("npcmove", 0);
        set_float("npcmove", 0.5f);
        flush();
    }
    // Puts the leader on (x, y) facing `dir`; the next tick looks for a spot from there.
    void face(place::PlaceLayer* l, int x, int y, int dir) {
        stand(l, x, y);
        // All four party slots get the same point, so no follower keeps a place from before the
        // jump.
        for (int s = 0; s < 4; ++s) l->pc_pos[s] = {static_cast<float>(x), static_cast<float>(y)};
        // The facing is set after stand so that it is the one the ticks below work with.
        l->pc_dir = dir;
        g.advance(10);
    }
    void ok() {
        // Input 5 is the talk button here, while 1 to 4 walk. It is held for ten ticks to be
        // noticed and then let go, so that later ticks do not find it still pressed.
        hold(5);
        g.advance(10);
        hold(0);
    }
    // Finishes the line shown and goes to the next.
    void next() {
        g.tap(320, 300);
        g.tap(320, 300);
        g.advance();
    }
    // Taps on until a question is up, the talk ends or a scene is asked for.
    void next_until_question(place::PlaceLayer* l) {
        // The limit of 40 makes a talk that never ends fail in the caller's checks instead of
        // hanging the run. Nothing tells the caller which condition ended the loop, so callers
        // check for the menu or the request themselves. A question still on screen ends the loop
        // at once, which is why callers advance a tick after answering and before calling this
        // again.
        for (int i = 0; i < 40 && l->kaiwa_cnt != 0 && !l->record().yes_no_menu->visible() && scene_requests().empty(); ++i)
            next();
    }
};

// Each hall's build, at any entry, writes its "yuugi" and its map id.
TEST_F(Halls, EveryBuildWritesItsYuugiAndLastmap) {
    struct Build {
        const char* cls;
        int entry, yuugi, lastmap;
    } builds[] = {
        {"Map16_1", 0, 1, 26}, {"Map16_1", 3, 1, 26}, {"Map16_1", 4, 1, 26}, {"Map29_1", 0, 2, 52},
        {"Map29_1", 4, 2, 52}, {"Map29_1", 5, 2, 52}, {"Map29_1", 6, 2, 52}, {"Map35_1", 0, 3, 89},
        {"Map35_1", 3, 3, 89}, {"Map35_1", 4, 3, 89}, {"Map42_1", 0, 4, 102}, {"Map42_1", 2, 4, 102},
    };
    // The same class is listed with several entries because both keys depend on the hall and not
    // on the entry: Map29_1 writes 2 and 52 from entries 0, 4, 5 and 6 alike.
    for (const Build& b : builds) {
        SCOPED_TRACE(std::string(b.cls) + " entry " + std::to_string(b.entry));
        engine::set_store(engine::make_memory_store());
        SetUp();
        // Cleared first, so the number read below can come only from the build.
        set_int("yuugi", 0);
        ASSERT_NE(open(b.cls, b.entry, b.entry), nullptr);
        EXPECT_EQ(get_int("yuugi"), b.yuugi);
        EXPECT_EQ(get_int("lastmap"), b.lastmap);
    }
}

// The stairs fire anywhere above y 1574 between their ends, not on one row only.
TEST_F(Halls, TheGameHallsStairsTakeEveryPointAboveTheirFirstStep) {
    // The exit rows are asked directly on the built place, so no scene has to be opened and no
    // walk made.
    const place::PlaceDef& def = *place::built_place("Map16_1");
    for (int y : {1575, 1620, 1710}) {
        const place::ExitRow* up = place::find_exit(def, 1, 1, 877, static_cast<float>(y));
        ASSERT_NE(up, nullptr) << y;
        EXPECT_EQ(up->entry, 3) << y;
    }
    // One unit below 1575 at the same x, so the lower bound alone turns it down.
    EXPECT_EQ(place::find_exit(def, 1, 1, 877, 1574), nullptr);
    // The y was accepted above with x 877, so here it is the x, four squares of 45 further right,
    // that lies outside the stairs.
    EXPECT_EQ(place::find_exit(def, 1, 1, 1057, 1620), nullptr);
}

// Entry 9 has no row in this hall, and the build falls back to entry 0 as a whole. The part and
// the map are checked along with the square, because taking only the coordinates from entry 0
// would set the party down on the wrong floor.
TEST_F(Halls, AnEntryWithoutARowBuildsEntryZeroPartIncluded) {
    place::PlaceLayer* l = open("Map16_1", 9, 9);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->part, 1);
    EXPECT_EQ(l->tmx, "map16_1.tmx");
    EXPECT_EQ(l->pc_x, 922);
    EXPECT_EQ(l->pc_y, 855);
    // The view puts the leader at (320, 568) on the screen: 320 - 922 is -602 and 568 - 855 is
    // -287.
    EXPECT_EQ(l->position(), (engine::Vec2{-602, -287}));
}

TEST_F(Halls, TheMoneyDisplayStandsUnderTheCounter) {
    for (const char* cls : {"Map16_1", "Map29_1", "Map35_1", "Map42_1"}) {
        place::PlaceLayer* l = open(cls, 0);
        const auto& kids = g.scene()->children();
        // Gives a node's index among the scene's children. The order of the children stands for
        // what lies over what, so a smaller index means further down.
        auto at = [&](engine::Node* n) { return std::find(kids.begin(), kids.end(), n) - kids.begin(); };
        EXPECT_LT(at(l->record().gold_layer), at(l->record().casino_layer)) << cls;
        // Not each hall has to have a church layer. Where there is one, the order from the bottom
        // is church, gold, casino.
        if (l->record().church_layer) {
            EXPECT_LT(at(l->record().church_layer), at(l->record().gold_layer)) << cls;
        }
    }
}

// One hall's innkeeper: how to enter, where to stand to reach him, and what the night costs.
struct InnCase {
    const char* cls;
    int start_pos;
    int x, y, dir;  // where the leader faces the innkeeper from
    // The night's price in ril; the test brings exactly this much, and one less.
    int price;
};

// Each inn is tried twice with a new store, first one ril short and then with the exact price.
// Map16_1 asks 25, so 24 must be refused with nothing changed and 25 must be enough, leaving 0.
TEST_F(Halls, InnsRefuseOneRilShortAndTakeThePartyInAtThePrice) {
    const InnCase cases[] = {{"Map16_1", 4, 472, 1035, 9, 25},
                             {"Map29_1", 6, 427, 945, 13, 50},
                             {"Map35_1", 0, 607, 1305, 9, 50},
                             {"Map42_1", 0, 472, 1170, 13, 100}};
    for (const InnCase& c : cases)
        for (int short_by : {1, 0}) {
            engine::set_store(engine::make_memory_store());
            SetUp();
            set_int("gold", c.price - short_by);
            set_int("max_hp1", 40);
            // With 3 of 40 hit points a night's rest shows as 40 and a refusal as an unchanged 3.
            set_int("now_hp1", 3);
            flush();
            std::string where = std::string(c.cls) + " short by " + std::to_string(short_by);
            place::PlaceLayer* l = open(c.cls, c.start_pos);
            face(l, c.x, c.y, c.dir);
            ASSERT_NE(l->kaiwa_no, 0) << where;
            ok();
            // Opening the talk brings up the money display and stops other events before any
            // answer is given.
            EXPECT_TRUE(l->record().gold_layer->visible()) << where;
            EXPECT_EQ(get_int("eventstop"), 1) << where;
            next_until_question(l);
            ASSERT_TRUE(l->record().yes_no_menu->visible()) << where;
            ASSERT_TRUE(g.tap_picture("yes.png")) << where;
            g.advance();
            // The refusal still has lines to tap through. Once they end, gold and hit points must
            // be as they were, and the checks of the night below are skipped.
            if (short_by) {
                for (int i = 0; i < 6 && l->kaiwa_cnt != 0; ++i) next();
                EXPECT_EQ(l->kaiwa_cnt, 0) << where;
                EXPECT_EQ(get_int("gold"), c.price - 1) << where;
                EXPECT_EQ(get_int("now_hp1"), 3) << where;
                continue;
            }
            next();
            // Cleared before the night, so the tune checked afterwards is one started during it.
            g.clear_audio();
            // No tap is made in these 8.5 seconds: the night passes, the talk closes and eventstop
            // goes back to 0 by themselves.
            g.advance_seconds(8.5);
            EXPECT_EQ(get_int("gold"), 0) << where;
            EXPECT_EQ(get_int("now_hp1"), 40) << where;
            EXPECT_EQ(g.music(), "bgm_f8.mp3") << where;
            EXPECT_EQ(l->kaiwa_cnt, 0) << where;
            EXPECT_EQ(get_int("eventstop"), 0) << where;
        }
}

// One dealer's table: the entry that stands the party before him, his talk, and the game he
// starts.
struct TableCase {
    const char* cls;
    int start_pos;  // the entry a game returns to, in front of its dealer
    int dealer;     // the dealer's talk number
    coin_rules::Game game;
};

// Each of the eight tables runs four times, in both languages and with one coin too few or exactly
// enough. A run goes through the dealer's talk to the request for the game, then asks the rules
// where that game returns to and compares this with the entry the run began at.
TEST_F(Halls, TablesCheckTheCoinsStartTheirGameAndTheGameComesBackToTheDealer) {
    using coin_rules::Game;
    const TableCase cases[] = {
        {"Map16_1", 5, 9, Game::HitAndBlow},  {"Map16_1", 6, 10, Game::HighLow}, {"Map29_1", 7, 9, Game::HitAndBlow},
        {"Map29_1", 8, 10, Game::HighLow},    {"Map35_1", 5, 12, Game::HitAndBlow}, {"Map35_1", 6, 13, Game::HighLow},
        {"Map42_1", 3, 1, Game::HitAndBlow},  {"Map42_1", 4, 2, Game::HighLow},
    };
    for (const TableCase& c : cases) {
        const bool hb = c.game == Game::HitAndBlow;
        // Hit-and-Blow needs 100 coins and High-Low 30, so the short runs bring 99 and 29.
        const int price = hb ? 100 : 30;
        for (int english : {0, 1})
            for (int coins : {price - 1, price}) {
                engine::set_store(engine::make_memory_store());
                SetUp();
                set_int("english", english);
                set_int("coin", coins);
                flush();
                std::string where = std::string(c.cls) + " " + std::to_string(c.dealer) + " coins " +
                                    std::to_string(coins) + " en " + std::to_string(english);
                place::PlaceLayer* l = open(c.cls, c.start_pos);
                // The game's way back stands the party two steps below the dealer, in reach once
                // it faces him.
                face(l, l->pc_x, l->pc_y, 9);
                // The leader stands where the entry itself put him, so this also shows that a
                // party coming back from a game has the dealer in reach.
                ASSERT_EQ(l->kaiwa_no, c.dealer) << where;
                ok();
                EXPECT_EQ(get_int("eventstop"), 1) << where;
                next_until_question(l);
                ASSERT_TRUE(g.tap_picture("yes.png")) << where;
                g.advance();
                // One coin short, the explanation question must not come up. The talk ends within
                // a few lines, no game is asked for and the coins stay.
                if (coins < price) {
                    EXPECT_FALSE(l->record().yes_no_menu->visible()) << where;
                    for (int i = 0; i < 4 && l->kaiwa_cnt != 0; ++i) next();
                    EXPECT_EQ(l->kaiwa_cnt, 0) << where;
                    EXPECT_TRUE(scene_requests().empty()) << where;
                    EXPECT_EQ(get_int("coin"), coins) << where;
                    continue;
                }
                // The first yes agreed to play; the talk goes on to a second question.
                next_until_question(l);
                ASSERT_TRUE(l->record().yes_no_menu->visible()) << where;  // the explanation question
                // English explains Hit-and-Blow in one line more: its game starts a step later.
                ASSERT_TRUE(g.tap_picture(english ? "yes.png" : "no.png")) << where;
                g.advance();
                next_until_question(l);
                ASSERT_EQ(scene_requests().size(), 1u) << where;
                // Hit-and-Blow is the scene Game2 and High-Low is Game1.
                EXPECT_EQ(scene_requests()[0], (SceneRequest{hb ? "Game2" : "Game1", 0, 3.0f})) << where;
                EXPECT_EQ(row_id(l), english ? "play_explained" : "play") << where;
                EXPECT_EQ(get_int("eventstop"), 1) << where;
                // The dealer checks the coins but takes none; the number is the same when the game
                // is asked for.
                EXPECT_EQ(get_int("coin"), coins) << where;
                EXPECT_EQ(get_int("start_pos"), 0) << where;
                // The game leaves by "yuugi" to this dealer.
                coin_rules::HallReturn back = coin_rules::Leave_Game(c.game);
                // Leave_Game is told only the game, so the hall has to come from the key written
                // when this hall was opened. For example, with yuugi 2 High-Low leads back to
                // Map29_1 at entry 8.
                EXPECT_EQ(std::string(back.class_name), c.cls) << where;
                EXPECT_EQ(back.entry, c.start_pos) << where;
            }
    }
}

TEST_F(Halls, JapaneseHitAndBlowExplainsInThreeLines) {
    // Exactly the price, the least that gets past the dealer's check.
    set_int("coin", 100);
    place::PlaceLayer* l = open("Map16_1", 5);
    face(l, l->pc_x, l->pc_y, 9);
    ok();
    next_until_question(l);
    ASSERT_TRUE(g.tap_picture("yes.png"));
    g.advance();
    next_until_question(l);
    // The second yes asks for the explanation, so the talk takes the longer way and ends on
    // play_explained instead of play.
    ASSERT_TRUE(g.tap_picture("yes.png"));
    g.advance();
    next_until_question(l);
    EXPECT_EQ(row_id(l), "play_explained");
    // Line numbers are compared within the same talk, so lines added before the explanation do not
    // disturb the count.
    EXPECT_EQ(line_of(l, "play_explained") - line_of(l, "explain"), 5) << "three lines of rules, the price, the send-off";
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Game2", 0, 3.0f}));
}

// Covers both kinds of counter: the clerk in Map16_1 opens the casino layer and the one in Map29_1
// the church layer. The talk is still open behind the overlay, so closing takes two stages, the
// tap that ends the talk and a later tick that swaps the overlay for the pad and the menu.
TEST_F(Halls, TheTapThatClosesACounterEndsTheTalkAndTheNextTickShowsThePad) {
    struct Clerk {
        const char* cls;
        int start_pos, x, y, dir;
        bool casino;
    } clerks[] = {{"Map16_1", 3, 922, 1035, 9, true}, {"Map29_1", 5, 517, 1125, 9, false}};
    for (const Clerk& c : clerks) {
        engine::set_store(engine::make_memory_store());
        SetUp();
        place::PlaceLayer* l = open(c.cls, c.start_pos);
        face(l, c.x, c.y, c.dir);
        ASSERT_NE(l->kaiwa_no, 0) << c.cls;
        ok();
        engine::Node* overlay = c.casino ? l->record().casino_layer : l->record().church_layer;
        ASSERT_TRUE(overlay->visible()) << c.cls;
        EXPECT_EQ(get_int("animestop"), 1) << c.cls;
        // The overlay closes itself (as its quit button does), then the same tap reaches the hall.
        set_int("shop", 1);
        set_int("eventstop", 0);
        set_int("animestop", 0);
        flush();
        // A single tap and not next, because the very tap that closes the overlay has to end the
        // talk; a second one would hide a talk that needed two.
        g.tap(320, 300);
        EXPECT_EQ(l->kaiwa_cnt, 0) << c.cls;
        // The layers change over on a tick and not in the tap itself, so time must pass before
        // they are checked.
        g.advance_seconds(0.3);
        EXPECT_FALSE(overlay->visible()) << c.cls;
        EXPECT_TRUE(l->record().key_layer->visible()) << c.cls;
        EXPECT_TRUE(l->record().menu_layer->visible()) << c.cls;
    }
}

// Plays the whole joining: the talk up to the held line, the request to build the hall again with
// the new keys, and then that second build, opened by hand because the request is only recorded.
TEST_F(Halls, CrackJoinsAtStageFortyAndTheHallIsBuiltAgainWithAPartyOfThree) {
    set_int("story_flg", 40);
    set_int("member", 2);
    set_int("voice_cancel", 1);
    // A level other than a new game's low one, so that Crack's level below is seen to follow the
    // leader's.
    set_int("lv1", 12);
    flush();
    place::PlaceLayer* l = open("Map29_1", 4);
    // The stage picks the map: map29_5.tmx at 40, map29_2.tmx at 41.
    EXPECT_EQ(l->tmx, "map29_5.tmx");
    // The size is checked first, since figure 13 may lie past the end of the list.
    ASSERT_GT(l->record().hum.size(), 13u);
    ASSERT_NE(l->record().hum[13], nullptr);
    EXPECT_EQ(l->record().hum_anime[13], "BACK13");
    face(l, 652, 1035, 9);
    ASSERT_EQ(l->kaiwa_no, 13);
    EXPECT_EQ(l->kaiwa_max, 31);
    ok();
    EXPECT_EQ(get_int("voice_event"), 67);
    // Stops on the joining line itself, because its pause is what the next steps measure.
    for (int i = 0; i < 60 && l->kaiwa_cnt != 0 && row_id(l) != "crack_joins"; ++i) next();
    ASSERT_EQ(row_id(l), "crack_joins");
    EXPECT_EQ(get_int("animestop"), 1);
    // Six rounds of a second with two taps each stay inside the pause. The 1.2 seconds after them
    // bring the total past seven, and only then does a tap move the talk on.
    for (int i = 0; i < 6; ++i) {
        g.advance_seconds(1.0);
        next();
    }
    EXPECT_EQ(row_id(l), "crack_joins") << "taps do nothing through the pause";
    g.advance_seconds(1.2);
    next();
    EXPECT_EQ(row_id(l), "one_more_thing");
    EXPECT_EQ(g.music(), "bgm_f8.mp3");
    while (l->kaiwa_cnt != 0 && scene_requests().empty()) next();
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map29_1", 1, 3.0f}));
    EXPECT_EQ(get_int("story_flg"), 41);
    EXPECT_EQ(get_int("member"), 3);
    // Slot three now holds character 3, and his level is the leader's 12.
    EXPECT_EQ(get_int("member3"), 3);
    EXPECT_EQ(get_int("ktype_auto3"), 1);
    EXPECT_EQ(get_int("lv3"), get_int("lv1"));

    l = open("Map29_1", 1);
    EXPECT_EQ(get_int("start_pos"), 0);
    // Right after the build the three stand on one square and the fourth slot is hidden.
    for (int s = 0; s < 3; ++s) {
        EXPECT_TRUE(l->record().pc_sprite(s)->visible()) << s;
        EXPECT_EQ(l->record().pc_sprite(s)->position(), (engine::Vec2{832, 1305})) << s;
    }
    EXPECT_FALSE(l->record().pc_sprite(3)->visible());
    // Slot three holds character 3 but wears sheet 10 here, the changed look that the third
    // chapter's hall does not use.
    EXPECT_EQ(l->record().pc_sprite(2)->picture(), "pc10_1.png");
}

TEST_F(Halls, TheThirdChaptersHallPicturesItsPartyFromTheSlotKeys) {
    set_int("member", 2);
    set_int("member1", 6);
    set_int("member2", 7);
    set_int("dlc", 1);
    flush();
    place::PlaceLayer* l = open("Map35_1", 0);
    // At the build the leader is character 1's sheet, the follower its slot key's; "dlc" hides nobody.
    EXPECT_EQ(l->record().pc_sprite(0)->picture().rfind("pc1_", 0), 0u) << l->record().pc_sprite(0)->picture();
    // A search with rfind from position 0 can match only at the start of the name. The underscore
    // matters too: pc1_ does not match pc10_1.png.
    EXPECT_EQ(l->record().pc_sprite(1)->picture().rfind("pc7_", 0), 0u) << l->record().pc_sprite(1)->picture();
    EXPECT_TRUE(l->record().pc_sprite(1)->visible());
    EXPECT_FALSE(l->record().pc_sprite(2)->visible());
    // A step pictures the leader from "member1".
    for (int move : {1, 2, 3, 4}) {
        // All four directions are tried, so the leader gets to step even if some sides are
        // blocked.
        hold(move);
        g.advance(40);
    }
    hold(0);
    g.advance(10);
    EXPECT_EQ(l->record().pc_sprite(0)->picture().rfind("pc6_", 0), 0u) << l->record().pc_sprite(0)->picture();
}

// The hall reads the slot keys alone: the third slot keeps its own sheet while the shared rule
// would show the changed look, at the build and at every step.
TEST_F(Halls, TheThirdChaptersHallKeepsTheThirdSlotsOwnSheetInTheChangedLookStretch) {
    // Stage 45 with character 3 in slot three is a case where the two picture rules give different
    // sheets.
    set_int("story_flg", 45);
    set_int("member", 3);
    set_int("member1", 1);
    set_int("member2", 2);
    set_int("member3", 3);
    flush();
    place::PlaceLayer* l = open("Map35_1", 0);
    EXPECT_EQ(l->record().pc_sprite(2)->picture().rfind("pc3_", 0), 0u) << l->record().pc_sprite(2)->picture();
    // A step sets the pictures anew, so the sheet has to be checked again after walking.
    hold(1);
    g.advance(40);
    hold(0);
    g.advance(10);
    EXPECT_EQ(l->record().pc_sprite(2)->picture().rfind("pc3_", 0), 0u) << l->record().pc_sprite(2)->picture();
}

TEST_F(Halls, CrackSpeaksWithHisJourneyPortraitAndHisOwnFaces) {
    set_int("story_flg", 40);
    set_int("member", 2);
    set_int("voice_cancel", 1);
    flush();
    place::PlaceLayer* l = open("Map29_1", 4);
    face(l, 652, 1035, 9);
    ASSERT_EQ(l->kaiwa_no, 13);
    ok();
    // The portrait and the face belong to a certain line, so the talk is stopped exactly at the
    // fifth.
    for (int i = 0; i < 10 && l->kaiwa_cnt != 5; ++i) next();
    ASSERT_EQ(l->kaiwa_cnt, 5);  // "And who are you?", Crack with face 1
    g.advance_seconds(1.0);
    EXPECT_EQ(l->record().pc_event->picture(), "pc3_event2.png");
    // The name carries the character and then the face: character 3, face 1.
    EXPECT_EQ(l->record().pc_face->picture(), "face3_1.png");
}

TEST_F(Halls, AtOtherStagesCracksPlaceGivesNoMarkAndNoTalk) {
    set_int("story_flg", 41);
    place::PlaceLayer* l = open("Map29_1", 4);
    EXPECT_EQ(l->tmx, "map29_2.tmx");
    // Either a list too short for figure 13 or an empty place at 13 means that Crack is not there.
    EXPECT_TRUE(l->record().hum.size() <= 13 || l->record().hum[13] == nullptr);
    // The same square and facing that give talk 13 at stage 40, so the stage alone makes the
    // difference.
    face(l, 652, 1035, 9);
    EXPECT_EQ(l->kaiwa_no, 0);
    EXPECT_FALSE(l->record().bikuri->visible());
}

}  // namespace
}  // namespace ril::test
