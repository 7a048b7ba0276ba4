// Continue: the hand-over keys, the chapter opening, the revival of a knocked-out party and the
// scene each stored map id resumes in.
#include <gtest/gtest.h>

#include <map>

#include "harness/places.hpp"
#include "game/core/Continue.hpp"
#include "game/core/Keys.hpp"
#include "title_util.hpp"

using namespace ril;
using ril_test::shown;
using ril_test::TitleRun;

namespace {

// Each test stores a saved game, runs Continue directly or from the title menu, and reads back the
// requested scene and the store. The cases show the order of the decisions: the opening must have
// been seen, then a chapter opening comes before the revival of a fallen party, and only then does
// the stored map id choose the scene. An id without a row falls back to the church town. Table
// cases each get a new guard and game so that requests do not carry over. The keys listed here are
// the ones a resumed game is expected to clear.
constexpr const char* kHandOver[] = {"event_battle", "battle_flg", "area", "takara_battle",
                                     "start_pos",    "menu",       "gold_hidden"};

// The two lists run in parallel: `hp` needs at least as many entries as `members`, because
// `store_party` indexes it without a check.
struct Party {
    std::vector<int> members;  // character ids by slot
    std::vector<int> hp;       // now_hp of each
};

void store_party(const Party& p) {
    set_int("member", static_cast<int>(p.members.size()));
    for (std::size_t i = 0; i < p.members.size(); ++i) {
        set_int(keys::member(static_cast<int>(i) + 1), p.members[i]);
        set_int(keys::now_hp(p.members[i]), p.hp[i]);
        // The maximum includes the character id, so a refilled value tells who was refilled: 106
        // can only be character 6.
        set_int(keys::max_hp(p.members[i]), 100 + p.members[i]);
    }
    // Characters 1 and 6 get their maximums even when outside the party, because the revival may
    // refill one who is not a member.
    for (int c : {1, 6}) {
        set_int(keys::max_hp(c), 100 + c);
        set_int(keys::max_mp(c), 50 + c);
    }
}

void store_save(int lastmap, const Party& party, int story = 10, int death_return = 1) {
    set_int("opning", 1);
    set_int("lastmap", lastmap);
    set_int("story_flg", story);
    set_int("death_return", death_return);
    // Seeded with 5 so that a key cleared to 0 can be told from one that was never touched.
    for (const char* k : kHandOver) set_int(k, 5);
    store_party(party);
}

const Party kAlive{{1, 2, 3}, {30, 0, 0}};  // two of three down still resumes normally

TEST(Continue, EachStoredMapIdOpensItsSceneAndEntry) {
    // The entry is no plain offset from the id: 300 and 301 both give 0, 302 gives 2 and 331 gives
    // 30. The same number is expected in "area_map" for these rows.
    struct Case {
        int lastmap;
        const char* cls;
        int entry;
        std::map<std::string, int> written;  // keys the row writes first
    } cases[] = {
        {1, "Map1", 0, {}},
        {2, "Map2_1", 0, {}},
        {5, "Map2_1", 0, {}},
        {40, "Map23_1", 0, {}},
        // A decided tournament (7 and above) resumes where it stood; see the Colosseum's table.
        {41, "Map24_1", 0, {}},
        {44, "Map24_4", 1, {{"start_pos", 1}}},
        {45, "Map25_1", 0, {}},
        {93, "Map38_1", 0, {{"start_pos", 0}}},
        {95, "Map38_1", 2, {{"start_pos", 2}}},
        {96, "Map38_1", 3, {{"start_pos", 3}}},
        {135, "Map55_1", 0, {{"map55flg", 0}}},
        {172, "Map72_1", 0, {{"map72flg", 0}}},
        {221, "Map92_1", 0, {}},
        {253, "Map108_1", 0, {}},
        {270, "Map111_1", 0, {}},
        {300, "Map10_1", 0, {{"area_map", 0}}},
        {301, "Map10_1", 0, {{"area_map", 0}}},
        {302, "Map10_1", 2, {{"area_map", 2}}},
        {331, "Map10_1", 30, {{"area_map", 30}}},
        {400, "Field1", 0, {}},
        {409, "Field10_1", 0, {}},
        {420, "Field13_5", 0, {}},
        {500, "Map113_1", 0, {}},
        {532, "Map113_1", 0, {}},
        {600, "Map115_1", 0, {}},
        {700, "Map116_1", 0, {{"area_map", 0}}},
        {702, "Map116_1", 2, {{"area_map", 2}}},
    };
    for (const auto& c : cases) {
        ril_test::RegistryGuard guard;
        harness::Game g;
        store_save(c.lastmap, kAlive);
        // 7 marks these keys as untouched unless the row writes them. For "map24flg" it also
        // stands for a decided tournament, which the Colosseum rows rely on.
        for (const char* k : {"map24flg", "map55flg", "map72flg", "area_map"}) set_int(k, 7);
        // Taken after the save is set up, so the later comparison counts only flushes made by
        // Continue itself.
        long flushes = g.store().flush_count();

        ASSERT_EQ(continue_game(), ContinueResult::Opened) << c.lastmap;
        ASSERT_EQ(scene_requests().size(), 1u) << c.lastmap;
        EXPECT_EQ(scene_requests()[0], (SceneRequest{c.cls, c.entry, 1.0f})) << c.lastmap;
        // A row's own value must survive the clearing: id 44 ends with "start_pos" 1, while the
        // other listed keys end at 0.
        for (const char* k : kHandOver)
            EXPECT_EQ(get_int(k), c.written.count(k) ? c.written.at(k) : 0) << c.lastmap << " " << k;
        for (const char* k : {"map24flg", "map55flg", "map72flg", "area_map"})
            EXPECT_EQ(get_int(k), c.written.count(k) ? c.written.at(k) : 7) << c.lastmap << " " << k;
        EXPECT_GT(g.store().flush_count(), flushes);
        EXPECT_EQ(get_int(keys::now_hp(2)), 0) << "nobody is revived";
    }
}

// Many of these ids sit right beside a range, such as 271 after 270 and 399 before 400. The party
// is alive, so entry 99 comes from the missing row and not from a revival; "death_return" 4
// selects Map8_1.
TEST(Continue, IdsWithoutARowResumeInTheChurchTown) {
    // As the battle's return does: the church town of "death_return" at its revival entry.
    for (int id : {0, -1, 271, 299, 332, 399, 421, 499, 533, 599, 601, 699, 703, 100000}) {
        ril_test::RegistryGuard guard;
        harness::Game g;
        store_save(id, kAlive, 10, 4);
        EXPECT_EQ(continue_game(), ContinueResult::Opened) << id;
        ASSERT_EQ(scene_requests().size(), 1u) << id;
        EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map8_1", 99, 1.0f})) << id;
        EXPECT_EQ(get_int("start_pos"), 99) << id;
        EXPECT_EQ(get_int(keys::now_hp(1)), 30) << "nobody is refilled";
    }
}

TEST(Continue, DamagedPartyCountsEndAtTheFourSlots) {
    // "member" 0 or below is the leader alone; a huge count never runs past slot 4.
    struct Case {
        int member;
        int leader_hp;
        bool revived;
    } cases[] = {{0, 0, true}, {-5, 30, false}, {2147483647, 30, false}, {2147483647, 0, false}};
    for (const auto& c : cases) {
        ril_test::RegistryGuard guard;
        harness::Game g;
        store_save(15, {{1, 2, 3, 4}, {c.leader_hp, 0, 0, 0}});
        // Only slot 4 is standing in this case. The expected normal resume therefore proves that
        // the scan reaches slot 4, while the huge count proves that it stops there.
        if (c.member == 2147483647 && c.leader_hp == 0) set_int(keys::now_hp(4), 9);
        // Set after `store_save`, which writes the true count of 4.
        set_int("member", c.member);
        ASSERT_EQ(continue_game(), ContinueResult::Opened);
        ASSERT_EQ(scene_requests().size(), 1u);
        // Entry 99 is the mark of a revival; map 15 resumes at entry 0 otherwise.
        EXPECT_EQ(scene_requests()[0].entry == 99, c.revived) << c.member << " " << c.leader_hp;
    }
}

// Stages 84, 90 and 124 refill character 6, while 82 and 125 refill character 1. "death_return"
// picks the town, and the values 0, 1, 31 and -4 all lead to Map1.
TEST(Continue, KnockedOutPartyIsRevivedInTheChurchTown) {
    struct Case {
        int story, death_return;
        Party party;
        int refilled;
        const char* town;
    } cases[] = {
        {10, 2, {{1, 2}, {0, 0}}, 1, "Map3_1"},
        {82, 30, {{1}, {0}}, 1, "Map105_1"},
        {84, 17, {{6, 7}, {0, 0}}, 6, "Map62_1"},
        {124, 5, {{6}, {0}}, 6, "Map11_1"},
        {125, 29, {{1, 2, 3, 4}, {0, 0, 0, 0}}, 1, "Map102_1"},
        {90, 0, {{2, 3}, {0, 0}}, 6, "Map1"},  // character 6 refilled though not in the party
        {10, 1, {{1}, {0}}, 1, "Map1"},
        {10, 31, {{1}, {0}}, 1, "Map1"},
        {10, -4, {{1}, {0}}, 1, "Map1"},
    };
    for (const auto& c : cases) {
        ril_test::RegistryGuard guard;
        harness::Game g;
        // Map 400 would resume in Field1, so landing in a town shows that the revival overrides
        // the stored map.
        store_save(400, c.party, c.story, c.death_return);
        ASSERT_EQ(continue_game(), ContinueResult::Opened);
        ASSERT_EQ(scene_requests().size(), 1u);
        EXPECT_EQ(scene_requests()[0], (SceneRequest{c.town, 99, 1.0f})) << c.story << "/" << c.death_return;
        EXPECT_EQ(get_int("start_pos"), 99);
        EXPECT_EQ(get_int(keys::now_hp(c.refilled)), 100 + c.refilled);
        EXPECT_EQ(get_int(keys::now_mp(c.refilled)), 50 + c.refilled);
        // The other of the two characters with a stored magic maximum; a refill of both would
        // raise this one above 0.
        int other = c.refilled == 1 ? 6 : 1;
        EXPECT_EQ(get_int(keys::now_mp(other)), 0) << "only one character is refilled";
        for (int m : c.party.members)
            if (m != c.refilled) {
                EXPECT_EQ(get_int(keys::now_hp(m)), 0);
            }
        EXPECT_EQ(get_int("battle_flg"), 0);
    }
}

// The whole party is down and stage 83 has its own opening, which wins: no refill and no church
// town. The request carries entry 0 while "start_pos" holds 3, so the two values must not be
// assumed equal.
TEST(Continue, ChapterOpeningComesBeforeTheRevival) {
    ril_test::RegistryGuard guard;
    harness::Game g;
    store_save(120, {{6, 7}, {0, 0}}, 83, 5);
    ASSERT_EQ(continue_game(), ContinueResult::Opened);
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Field10_1", 0, 1.0f}));
    EXPECT_EQ(get_int("start_pos"), 3);
    EXPECT_EQ(get_int(keys::now_hp(6)), 0) << "not revived";
}

TEST(Continue, NothingBeforeTheOpeningWasSeen) {
    ril_test::RegistryGuard guard;
    harness::Game g;
    store_save(400, kAlive);
    // Overrides the 1 written by `store_save`. Continue must give up before clearing anything,
    // which is why "battle_flg" still holds its seeded 5.
    set_int("opning", 0);
    EXPECT_EQ(continue_game(), ContinueResult::NotStarted);
    EXPECT_TRUE(scene_requests().empty());
    EXPECT_EQ(get_int("battle_flg"), 5);
}

TEST(Continue, FromTheTitleMenu) {
    TitleRun t;
    // The save is stored before the title page is reached, and the tap then goes through the real
    // menu button.
    store_save(15, kAlive);
    t.to_title_page();
    ASSERT_TRUE(t.g.tap_picture("continue.png"));
    EXPECT_TRUE(t.g.played("play_effect", "se_btn.mp3"));
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map8_1", 0, 1.0f}));
    EXPECT_EQ(n1.layer->select_flg, 1) << "the title ignores further presses";
    EXPECT_TRUE(t.g.in_transition());
    // The request is recorded while the transition still runs; the village is looked for only once
    // it has finished.
    t.g.finish_transition();
    EXPECT_NE(ril::place::ContentPlace::live_record(), nullptr) << "the village is running";
}

// 350 lies in the gap between 331 and 400. With the default "death_return" of 1 the living party
// lands in Map1 at entry 99.
TEST(Continue, UnknownMapIdFromTheTitleStillResumes) {
    TitleRun t;
    store_save(350, kAlive);
    t.to_title_page();
    ASSERT_TRUE(t.g.tap_picture("continue.png"));
    t.g.advance(1);
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map1", 99, 1.0f}));
}

}  // namespace
