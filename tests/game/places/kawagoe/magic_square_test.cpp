// The magic-square village's hidden staircase: found by talk 25, shown and open in the same
// build, and the cellar chest below it, a rare find that waits for room.
#include <set>
#include <string>

#include "kawagoe_fixture.hpp"

namespace ril::test {
namespace {

using MagicSquare = KawagoeTest;

// A shown sprite of `picture` anywhere under `n`.
bool shows(engine::Node* n, const std::string& picture) {
    for (engine::Node* c : n->children()) {
        if (!c->visible()) continue;
        if (auto* s = dynamic_cast<engine::Sprite*>(c); s && s->picture() == picture) return true;
        if (shows(c, picture)) return true;
    }
    return false;
}

int prince_knows(int spell) {
    int n = 0;
    for (int i = 1; i <= get_int("pc6_mahoucnt"); ++i) n += get_int(key("pc6_mahou%d", i)) == spell;
    return n;
}

// On the circle's centre a held crest turns into the prince's spell, once a build; the key goes
// to 2 even when the spell is known already.
TEST_F(MagicSquare, AHeldCrestOnTheCircleTeachesThePrinceOnceABuild) {
    struct Case {
        int hmj10, hmj11;
        int known;        // a spell the prince knows before, 0: none
        int spell;        // taught in this build
        int key10, key11;  // after it
        int next_spell;   // taught after a rebuild, 0: nothing fires
    } cases[] = {
        {1, 0, 0, 6, 2, 0, 0},  {0, 1, 0, 46, 0, 2, 0}, {1, 1, 0, 6, 2, 1, 46},
        {1, 0, 6, 6, 2, 0, 0},  {2, 2, 0, 0, 2, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hmj10) + " " + std::to_string(c.hmj11) + " known " + std::to_string(c.known));
        engine::set_store(engine::make_memory_store());
        SetUp();
        set_int("hmj10", c.hmj10);
        set_int("hmj11", c.hmj11);
        set_int("pc6_mahoucnt", c.known ? 1 : 0);
        set_int("pc6_mahou1", c.known);
        place::ContentPlace* p = at("Map64_1", 92, 0);
        stand(p, 922, 1800, 9);
        walk(p, 1, 1);
        ASSERT_EQ(p->pc_y, 1845);
        g.advance_seconds(0.2);
        if (c.spell == 0) {
            EXPECT_EQ(p->kaiwa_cnt, 0) << "a taught crest turns nothing";
            continue;
        }
        ASSERT_EQ(p->kaiwa_no, 23);
        for (int i = 0; i < 5; ++i) {
            g.advance_seconds(3);
            next();
            EXPECT_EQ(p->kaiwa_cnt, 1) << "taps wait for the circle";
        }
        g.advance_seconds(4.5);  // 19 s in all: cover, circle, its fade, the notice, the lifting
        EXPECT_EQ(p->kaiwa_cnt, 0);
        EXPECT_EQ(prince_knows(c.spell), 1);
        EXPECT_EQ(get_int("hmj10"), c.key10);
        EXPECT_EQ(get_int("hmj11"), c.key11);
        EXPECT_EQ(get_int("animestop"), 0);
        EXPECT_EQ(g.music(), "bgm_f4.mp3");
        // Off and on again in the same build: nothing.
        walk(p, 2, 1);
        walk(p, 1, 1);
        g.advance_seconds(0.5);
        EXPECT_EQ(p->kaiwa_cnt, 0) << "once a build";
        if (!c.next_spell) continue;
        p = at("Map64_1", 92, 0);
        stand(p, 922, 1800, 9);
        walk(p, 1, 1);
        g.advance_seconds(0.2);
        EXPECT_EQ(p->kaiwa_no, 23);
        g.advance_seconds(20);
        EXPECT_EQ(prince_knows(c.next_spell), 1);
        EXPECT_EQ(get_int("hmj11"), 2);
    }
}

// The learned spell's line is read in the dark: the window and its text above the cover while
// it shows, and back at their own depth once the cover has lifted.
TEST_F(MagicSquare, TheLearnedSpellsLineShowsOverTheCover) {
    set_int("hmj10", 1);
    place::ContentPlace* p = at("Map64_1", 92, 0);
    const int window_z = p->nodes.mes_window->z();
    stand(p, 922, 1800, 9);
    walk(p, 1, 1);
    g.advance_seconds(0.2);
    ASSERT_EQ(p->kaiwa_no, 23);
    g.advance_seconds(11);  // 3 s darkening, 3 s circle, 3 s its fade, into the line's 7 s
    const engine::Node* cover = p->rec().overlay;
    ASSERT_TRUE(g.shown(p->nodes.mes_window));
    EXPECT_GE(p->nodes.mes_window->z(), cover->z());
    EXPECT_GT(p->nodes.mes_label->z(), cover->z());
    g.advance_seconds(9);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_EQ(p->nodes.mes_window->z(), window_z);
    EXPECT_GE(p->nodes.mes_label->z(), window_z);
}

// The keys the south tower's and the beach cave's crests leave are the ones the circle reads:
// the tower's is taught first, the beach cave's after the next build.
TEST_F(MagicSquare, TheCrestsOfTheTowerAndTheBeachCaveBecomeThePrincesSpells) {
    set_int("battle_flg", 1);  // the tower's guardian just beaten on the top floor
    set_int("bposx", 967);
    set_int("bposy", 1260);
    set_int("bmove", 9);
    set_int("lastmap", 170);
    set_int("story_flg", 96);
    flush();
    open_place("Map70_1", 13, 13);
    g.advance_seconds(10);
    ASSERT_EQ(get_int("hmj10"), 1);

    set_int("story_flg", 100);
    flush();
    place::PlaceLayer* cave = open_place("Map73_1", 6, 6);
    face_up_to(cave, 652, 900);
    ASSERT_EQ(cave->kaiwa_no, 12);
    ok();
    ASSERT_EQ(get_int("hmj11"), 1);
    set_int("eventstop", 0);
    set_int("animestop", 0);
    flush();

    for (int spell : {6, 46}) {
        SCOPED_TRACE(spell);
        place::ContentPlace* p = at("Map64_1", 100, 0);
        stand(p, 922, 1800, 9);
        walk(p, 1, 1);
        g.advance_seconds(0.2);
        ASSERT_EQ(p->kaiwa_no, 23);
        g.advance_seconds(20);
        EXPECT_EQ(prince_knows(spell), 1);
    }
    EXPECT_EQ(get_int("hmj10"), 2);
    EXPECT_EQ(get_int("hmj11"), 2);
}

TEST_F(MagicSquare, TheCirclesPicturesTurnOnTheirOwnTimerUntilStopped) {
    set_int("hmj10", 1);
    place::ContentPlace* p = at("Map64_1", 92, 0);
    stand(p, 922, 1800, 9);
    walk(p, 1, 1);
    g.advance_seconds(3.1);  // the cover is in; the circle turns
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        seen.insert(p->figure("circle")->picture());
        g.advance_seconds(0.1);
    }
    EXPECT_EQ(seen.size(), 15u) << "every frame of the fifteen";
    g.advance_seconds(2);
    std::string stopped = p->figure("circle")->picture();
    g.advance_seconds(1);
    EXPECT_EQ(p->figure("circle")->picture(), stopped);
}

TEST_F(MagicSquare, TheStaircaseIsFoundThenLeadsDownAtOnce) {
    place::ContentPlace* p = at("Map64_1", 92, 5);
    ASSERT_NE(p->figure("stairs"), nullptr);
    EXPECT_FALSE(p->figure("stairs")->visible());
    walk(p, 1, 1);  // onto the stairs' square, hidden
    EXPECT_EQ(p->pc_y, 1530);
    g.advance_seconds(2.5);
    EXPECT_TRUE(scene_requests().empty()) << "no way down before it is found";

    look(p, 1462, 1530, 9);
    ASSERT_EQ(p->kaiwa_no, 25);
    EXPECT_EQ(p->record().bikuri->picture(), "bikuri.png");
    g.clear_audio();
    ok();
    EXPECT_TRUE(p->figure("stairs")->visible());
    EXPECT_TRUE(g.played("play_effect", "se_hatuken.mp3"));
    EXPECT_EQ(get_int("map64flg"), 0);
    next();
    EXPECT_EQ(p->kaiwa_cnt, 1) << "taps wait for the find";
    g.advance_seconds(2.5);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("map64flg"), 1);
    EXPECT_EQ(get_int("animestop"), 0);
    EXPECT_EQ(g.music(), "bgm_f4.mp3");
    look(p, 1462, 1530, 9);
    EXPECT_EQ(p->kaiwa_no, 0) << "found, the spot is gone";

    engine::Ref<place::ContentPlace> keep(p);  // the way down may leave the scene mid-walk
    walk(p, 2, 1);
    walk(p, 1, 1);
    ASSERT_TRUE(until_request(0.5));
    EXPECT_EQ(last_request(), (SceneRequest{"Map64_1", 6, 2.0f}));

    // A later build shows the stairs from the start.
    p = at("Map64_1", 92, 0);
    EXPECT_TRUE(p->figure("stairs")->visible());
}

TEST_F(MagicSquare, TheCellarChestWaitsForRoomThenIsARareFind) {
    set_int("map64flg", 1);
    bags(true);
    place::ContentPlace* p = at("Map64_1", 92, 6);
    EXPECT_TRUE(shows(p, "takara1.png"));
    face_up_to(p, 832, 2745);
    ASSERT_EQ(p->kaiwa_no, 3);
    ok();
    tap_out(p);
    EXPECT_EQ(get_int("item64_1_3"), 0) << "full bags";
    EXPECT_TRUE(shows(p, "takara1.png"));

    bags(false);
    g.advance_seconds(0.3);
    ASSERT_EQ(p->kaiwa_no, 3);
    g.clear_audio();
    ok();
    EXPECT_EQ(get_int("item64_1_3"), 1);
    EXPECT_EQ(carried_by_party(121), 1);
    EXPECT_TRUE(shows(p, "takara2.png"));
    EXPECT_TRUE(g.played("play_effect", "se_rare.mp3"));
    g.advance_seconds(6.0);
    next();
    EXPECT_EQ(p->kaiwa_cnt, 1) << "taps wait for the fanfare";
    g.advance_seconds(1.5);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("animestop"), 0);
    EXPECT_EQ(g.music(), "bgm_f4.mp3");

    p = at("Map64_1", 92, 6);
    EXPECT_TRUE(shows(p, "takara2.png"));
    face_up_to(p, 832, 2745);
    EXPECT_EQ(p->kaiwa_no, 0);
}

}  // namespace
}  // namespace ril::test
