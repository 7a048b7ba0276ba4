// West Bazaar, the magic-square village and the crest cave: the keys every build writes and where it stands the
// party, the inns paid from the second purse, the church and shops, the treasure spots once, the
// people by story phase, and the bazaar's lottery clerk by language.
#include <string>

#include "kawagoe_fixture.hpp"

namespace ril::test {
namespace {

using Villages = KawagoeTest;

// The map is shifted so that the party stays at one screen point: view_x is 320 minus x and view_y
// is 568 minus y. The first row gives 320 - 1147 = -827 and 568 - 1170 = -602. A changed start
// therefore needs its view changed with it.
TEST_F(Villages, EveryBuildWritesTheRevivalTownAndStandsThePartyByEntry) {
    struct Case {
        const char* cls;
        // The code is the number in the leader's picture name, so 9 expects pc6_9.png; in these
        // tests 9 faces up and 5 faces left.
        int entry, x, y, code, view_x, view_y;
        const char* tmx;
        int death_return;
        const char* warp_key;
        int map_id;
    } cases[] = {
        {"Map63_1", 99, 1147, 1170, 9, -827, -602, "map63_1.tmx", 18, "ruura_check102", 155},
        {"Map63_1", 0, 922, 900, 9, -602, -332, "map63_1.tmx", 18, "ruura_check102", 155},
        {"Map63_1", 7, 922, 900, 9, -602, -332, "map63_1.tmx", 18, "ruura_check102", 155},
        {"Map64_1", 0, 922, 765, 9, -602, -197, "map64_1.tmx", 19, "ruura_check103", 156},
        {"Map64_1", 99, 1282, 1845, 9, -962, -1277, "map64_1.tmx", 19, "ruura_check103", 156},
        {"Map64_1", 5, 1462, 1485, 1, -1142, -917, "map64_1.tmx", 19, "ruura_check103", 156},
        {"Map64_1", 6, 832, 945, 9, -512, -377, "map64_4.tmx", 19, "ruura_check103", 156},
        {"Map65_1", 0, 742, 1260, 9, -422, -692, "map65_1.tmx", 20, "ruura_check104", 157},
        {"Map65_1", 99, 1237, 1890, 9, -917, -1322, "map65_1.tmx", 20, "ruura_check104", 157},
        {"Map65_1", 2, 3082, 945, 9, -2762, -377, "map65_1.tmx", 20, "ruura_check104", 157},
        // The crest cave: no revival town, no warp point (the 1 put before stays).
        {"Map66_1", 0, 1192, 810, 9, -872, -242, "map66_1.tmx", 1, nullptr, 158},
        {"Map66_1", 4, 1462, 1890, 1, -1142, -1322, "map66_2.tmx", 1, nullptr, 159},
        {"Map66_1", 7, 742, 810, 13, -422, -242, "map66_3.tmx", 1, nullptr, 160},
        {"Map69_1", 0, 2047, 765, 9, -1727, -197, "map69_1.tmx", 21, "ruura_check105", 164},
        {"Map69_1", 7, 2047, 765, 9, -1727, -197, "map69_1.tmx", 21, "ruura_check105", 164},
        {"Map69_1", 99, 922, 1890, 9, -602, -1322, "map69_1.tmx", 21, "ruura_check105", 164},
        {"Map69_1", 1, 652, 2070, 5, -332, -1502, "map69_1.tmx", 21, "ruura_check105", 164},
        {"Map69_1", 2, 517, 2070, 13, -197, -1502, "map69_1.tmx", 21, "ruura_check105", 164},
        {"Map69_1", 3, 1012, 900, 9, -692, -332, "map69_3.tmx", 21, "ruura_check105", 164},
        {"Map69_1", 5, 652, 1080, 1, -332, -512, "map69_3.tmx", 21, "ruura_check105", 164},
        {"Map69_1", 4, 832, 1215, 1, -512, -647, "map69_4.tmx", 21, "ruura_check105", 164},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + std::to_string(c.entry));
        // A build that writes no revival town must leave this 1 standing, as the three Map66_1
        // rows expect. Putting it back for each case keeps the town before from showing through.
        set_int("death_return", 1);
        // All ten warp keys start at 0, since the check below also wants the nine that are not
        // this town's to stay 0.
        for (int w = 101; w <= 110; ++w) set_int(keys::ruura_check(w), 0);
        place::PlaceLayer* p = build(c.cls, 94, c.entry);
        EXPECT_EQ(p->pc_x, c.x);
        EXPECT_EQ(p->pc_y, c.y);
        EXPECT_EQ(p->record().pc_sprite(0)->picture(), "pc6_" + std::to_string(c.code) + ".png");
        EXPECT_EQ(p->position(), (engine::Vec2{float(c.view_x), float(c.view_y)}));
        EXPECT_EQ(p->tmx, c.tmx);
        EXPECT_EQ(get_int("death_return"), c.death_return);
        for (int w = 101; w <= 110; ++w) {
            const std::string warp = keys::ruura_check(w);
            // The expected value is 1 for the town's own key and 0 for the rest. The null test
            // must come first, because a std::string may not be compared with a null pointer; with
            // no key, all ten must be 0.
            EXPECT_EQ(get_int(warp), c.warp_key && warp == c.warp_key) << warp;
        }
        EXPECT_EQ(get_int("lastmap"), c.map_id);
    }
}

// Each inn is tried with three purses. At a price of 15, a purse of 15 ends at 0, 14 is refused
// and stays 14, and 100 ends at 85.
TEST_F(Villages, ANightFromTheSecondPurseAndTheFallenStayDown) {
    // Here x and y are where the party stands to ask, not where the innkeeper is.
    struct Inn { const char* cls; int spot, x, y; const char* music; int price; } inns[] = {
        {"Map63_1", 2, 697, 1080, "bgm_f5.mp3", 15}, {"Map64_1", 5, 1192, 1215, "bgm_f4.mp3", 15},
        {"Map65_1", 13, 2452, 1800, "bgm_f3.mp3", 15}, {"Map69_1", 13, 607, 1845, "bgm_f3.mp3", 50},
    };
    for (const Inn& inn : inns) {
        // The price exactly, one short, and plenty.
        struct Night { int gold2; bool stays; int gold2_after; } nights[] = {
            {inn.price, true, 0}, {inn.price - 1, false, inn.price - 1}, {100, true, 100 - inn.price},
        };
        for (const Night& n : nights) {
            SCOPED_TRACE(std::string(inn.cls) + " " + std::to_string(n.gold2));
            // The first purse holds plenty throughout, so a night charged to it by mistake would
            // show, and so would a refusal that looked at the wrong purse.
            set_int("gold", 999);
            set_int("gold2", n.gold2);
            // One member is hurt and one has fallen: the night brings the first from 3 to 300,
            // while the second must stay at 0.
            set_int("now_hp6", 3);
            set_int("now_hp7", 0);
            place::PlaceLayer* p = build(inn.cls, 94, 0);
            look(p, inn.x, inn.y, 9);  // from below (across the counter where there is one)
            ASSERT_EQ(p->kaiwa_no, inn.spot);
            // The number is the line the yes leads to: 8 when the night is paid for, 6 when the
            // purse is short.
            EXPECT_EQ(say_yes_to_the_inn(p), n.stays ? 8 : 6);
            EXPECT_EQ(get_int("gold2"), n.gold2_after);
            EXPECT_EQ(get_int("gold"), 999);
            EXPECT_EQ(get_int("now_hp6"), n.stays ? 300 : 3);
            EXPECT_EQ(get_int("now_hp7"), 0);
            if (n.stays) { EXPECT_EQ(g.music(), inn.music); }
            // After both answers the two stops must be released and no scene asked for, so the
            // party can walk on in the same place.
            EXPECT_EQ(get_int("eventstop"), 0);
            EXPECT_EQ(get_int("animestop"), 0);
            EXPECT_TRUE(scene_requests().empty());
        }
    }
}

// The columns are class, stage, spot, the seller's x and y, the kind, and the town number of the
// stock, with an optional distance at the end. The town number equals the lastmap the build
// writes, such as 155 for Map63_1; churches carry 0.
TEST_F(Villages, TheChurchesAndTheShopsOpenOnTheirTownsStock) {
    // Kind 0: the church. All asked across a counter (90 below the seller) but Map69_1's two.
    check_services({{"Map63_1", 94, 7, 1147, 1260, 0, 0},     {"Map63_1", 94, 8, 697, 1845, 1, 155},
                    {"Map63_1", 94, 9, 1147, 1845, 2, 155},    {"Map63_1", 94, 10, 1147, 2115, 3, 155},
                    {"Map63_1", 94, 12, 697, 2115, 4, 155},    {"Map64_1", 94, 10, 1282, 1935, 0, 0},
                    {"Map65_1", 94, 2, 607, 1890, 3, 157},     {"Map65_1", 94, 3, 787, 1890, 4, 157},
                    {"Map65_1", 94, 5, 1237, 1980, 0, 0},      {"Map65_1", 94, 8, 1867, 1935, 1, 157},
                    {"Map65_1", 94, 11, 2092, 1890, 2, 157},   {"Map69_1", 94, 4, 1507, 1530, 4, 164},
                    {"Map69_1", 94, 5, 1327, 1530, 3, 164},    {"Map69_1", 94, 11, 922, 1980, 0, 0},
                    {"Map69_1", 94, 6, 877, 1395, 1, 164, 45}, {"Map69_1", 94, 7, 877, 1170, 2, 164, 45}},
                   [this](const ServiceCase& c) { return build(c.cls, c.stage, 0); });
}

// Money is taken at once; an item waits while the bags are full. Once taken, facing the spot
// again (also after a rebuild) finds nothing.
TEST_F(Villages, TreasureSpotsGiveOnceThenShowNothing) {
    // Each spot gives either money or an item, and the other column is 0. The loop branches on
    // that, so a spot with both would need new checks.
    struct Spot { const char* cls; int spot, x, y; const char* key; int money, item; } spots[] = {
        {"Map63_1", 15, 562, 1260, "item63_1_1", 300, 0},
        {"Map64_1", 21, 472, 1980, "item64_1_1", 300, 0},
        {"Map64_1", 22, 1147, 1080, "item64_1_2", 0, 16},
        {"Map65_1", 30, 1687, 1845, "item65_1_1", 320, 0},
    };
    for (const Spot& c : spots) {
        SCOPED_TRACE(c.key);
        // Full bags come first because they must hold back the item only: a money spot sets its
        // key now, and 10 + 300 leaves 310 in the second purse.
        bags(true);
        set_int("gold2", 10);
        place::PlaceLayer* p = build(c.cls, 94, 0);
        face_up_to(p, c.x, c.y);
        ASSERT_EQ(p->kaiwa_no, c.spot);
        ok();
        tap_out(p);
        EXPECT_EQ(get_int(c.key), c.money ? 1 : 0) << "full bags";
        EXPECT_EQ(get_int("gold2"), 10 + c.money);
        if (c.item) {
            // A little time passes with the party still facing the spot, so the number read next
            // is not one left over from the talk just closed.
            g.advance_seconds(0.3);
            ASSERT_EQ(p->kaiwa_no, c.spot) << "a spot whose item does not fit stays";
            bags(false);
            ok();
            tap_out(p);
            EXPECT_EQ(get_int(c.key), 1);
            // Exactly one is carried, so the refused first try handed nothing over.
            EXPECT_EQ(carried_by_party(c.item), 1);
        }
        g.advance_seconds(0.3);
        EXPECT_EQ(p->kaiwa_no, 0);
        // The pointer has to be taken again, as the checks that follow concern the new build and
        // not the old one.
        p = build(c.cls, 94, 0);
        face_up_to(p, c.x, c.y);
        EXPECT_EQ(p->kaiwa_no, 0) << "after a rebuild";
    }
}

// How many lines a person says in each story phase: up to 91, 92-120, after 120.
TEST_F(Villages, ThePeopleOfTheMagicSquareSayMoreOrLessByPhase) {
    // The person is at x, y and the party stands below them by the given distance: 45 is the next
    // square, 90 is across a counter. Spot 14 at y 1890 is thus asked from y 1800. The three line
    // counts follow the order of the stages array.
    struct Case { int spot, x, y, below; int lines[3]; } cases[] = {
        {2, 742, 1035, 45, {2, 1, 1}},   {3, 472, 1080, 45, {2, 2, 2}}, {4, 697, 1350, 45, {2, 1, 1}},
        {9, 1327, 1485, 45, {1, 1, 1}},  {11, 1237, 1755, 45, {2, 1, 1}}, {13, 652, 1800, 45, {2, 1, 1}},
        {14, 607, 1890, 90, {2, 3, 1}},  {15, 562, 1800, 45, {2, 2, 1}}, {16, 517, 1890, 90, {1, 1, 1}},
    };
    // 91 and 92 lie on either side of the first change, and 121 is the first stage of the last
    // phase.
    const int stages[] = {91, 92, 121};
    for (const Case& c : cases)
        for (int ph = 0; ph < 3; ++ph) {
            SCOPED_TRACE("spot " + std::to_string(c.spot) + " stage " + std::to_string(stages[ph]));
            place::PlaceLayer* p = build("Map64_1", stages[ph], 0);
            look(p, c.x, c.y - c.below, 9);
            ASSERT_EQ(p->kaiwa_no, c.spot);
            EXPECT_EQ(p->kaiwa_max, c.lines[ph]);
        }
}

// The confectioner's village: a talk flag goes with the first line in the first period (before
// stage 121); after it the talk is another and writes nothing, but for talks 16 and 20.
TEST_F(Villages, TheConfectionersVillagersWriteTheirTalkFlagsByPeriod) {
    // Stages 120 and 121 lie on either side of the change of period. The last column tells whether
    // the talk must set the flag; where it is false, the flag must still be 0 at the end.
    struct Case { int spot, x, y, below, stage, lines; const char* flag; bool sets; } cases[] = {
        {4, 967, 1755, 45, 120, 4, "map65_kaiwa1", true},   {4, 967, 1755, 45, 121, 2, "map65_kaiwa1", false},
        {16, 3082, 1305, 90, 120, 2, "map65_kaiwa9", true}, {16, 3082, 1305, 90, 121, 2, "map65_kaiwa9", true},
        {20, 2992, 1080, 45, 94, 1, "map65_kaiwa13", true}, {20, 2992, 1080, 45, 125, 1, "map65_kaiwa13", true},
        {6, 1192, 1845, 45, 121, 1, "map65_kaiwa2", false}, {17, 2992, 1215, 45, 121, 4, "map65_kaiwa10", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.spot) + " at " + std::to_string(c.stage));
        // Several rows share a flag, so it is cleared each time: map65_kaiwa1, set at stage 120,
        // would otherwise still be 1 when stage 121 expects 0.
        set_int(c.flag, 0);
        place::PlaceLayer* p = build("Map65_1", c.stage, 0);
        look(p, c.x, c.y - c.below, 9);
        ASSERT_EQ(p->kaiwa_no, c.spot);
        EXPECT_EQ(p->kaiwa_max, c.lines);
        ok();
        EXPECT_EQ(get_int(c.flag), c.sets ? 1 : 0) << "with the first line";
        tap_out(p);
        // Looked at again after the last line, so that a flag written late by a talk that should
        // write nothing is caught too.
        EXPECT_EQ(get_int(c.flag), c.sets ? 1 : 0);
    }
}

TEST_F(Villages, TheLotteryClerkSaysThreeLinesInJapaneseOneInEnglish) {
    struct Case { int english, lines; } cases[] = {{0, 3}, {1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        set_int("english", c.english);
        place::PlaceLayer* p = build("Map63_1", 89, 0);
        look(p, 742 + 90, 1215, 5);  // two squares to its right, facing left
        ASSERT_EQ(p->kaiwa_no, 14);
        EXPECT_EQ(p->kaiwa_max, c.lines);
        ok();
        // The first line is already up after ok, so one touch fewer than the line count reaches
        // the last: two touches for three lines, none for one.
        for (int i = 1; i < c.lines; ++i) next();
        EXPECT_EQ(p->kaiwa_cnt, c.lines);
        next();
        EXPECT_EQ(p->kaiwa_cnt, 0) << "the next touch ends the talk";
    }
}

}  // namespace
}  // namespace ril::test
