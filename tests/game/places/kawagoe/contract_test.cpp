// The contract at the magic square (stage 91): started by walking up column x 922 from the
// world map's or the cellar's arrival, played over entries 1 → 2 → 3 → 4, and ending with the
// prince knowing Exide at stage 92.
#include <string>

#include "kawagoe_fixture.hpp"

namespace ril::test {
namespace {

// The lines of the contract, of the collapse after it and of the waking.
constexpr int kContractLines = 71, kCollapseLines = 4, kWakingLines = 16;

class Contract : public KawagoeTest {
protected:
    // Taps (with time between, for the walks and fades) until a scene is asked for.
    SceneRequest play_out(place::PlaceLayer* p, int taps = 300) {
        for (int i = 0; i < taps && scene_requests().empty() && layer() == p; ++i) {
            next();
            g.advance_seconds(0.5);
        }
        return last_request();
    }
    // Entry `entry` built as the last one asked for it, once its first ticks have run.
    place::ContentPlace* built_at(int entry) {
        place::ContentPlace* p = open_place("Map64_1", entry, entry);
        clear_scene_requests();
        g.advance_seconds(0.5);
        return p;
    }
    bool knows(int spell) {
        for (int i = 1; i <= get_int("pc6_mahoucnt"); ++i)
            if (get_int(key("pc6_mahou%d", i)) == spell) return true;
        return false;
    }
};

TEST_F(Contract, StartsOnlyFromTheWorldMapOrTheCellarUpColumn922) {
    struct Case { int stage, entry, x; bool starts; } cases[] = {
        {91, 0, 922, true}, {91, 5, 922, true}, {91, 99, 922, false}, {91, 4, 922, false},
        {91, 0, 967, false}, {92, 0, 922, false}, {90, 0, 922, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + " entry " + std::to_string(c.entry) + " x " + std::to_string(c.x));
        place::ContentPlace* p = at("Map64_1", c.stage, c.entry);
        g.advance(2);
        clear_scene_requests();
        engine::Ref<place::ContentPlace> keep(p);  // a start replaces the scene at once
        stand(p, c.x, 1530, 9);
        walk(p, 1, 1);
        ASSERT_EQ(p->pc_y, 1575);
        g.advance(2);
        if (!c.starts) {
            EXPECT_TRUE(scene_requests().empty());
            continue;
        }
        ASSERT_EQ(scene_requests().size(), 1u);
        EXPECT_EQ(last_request(), (SceneRequest{"Map64_1", 1, 0.0f})) << "at once";
    }
}

TEST_F(Contract, FourEntriesOneTalkEachThenThePrinceKnowsExide) {
    set_int("story_flg", 91);
    flush();
    place::ContentPlace* p = built_at(1);
    engine::Ref<place::ContentPlace> keep(p);  // its circle is read after the scene is left
    ASSERT_NE(p->figure("prince"), nullptr);
    EXPECT_FALSE(p->record().pc_sprite(0)->visible()) << "the stand-ins act";
    EXPECT_FALSE(p->record().pc_sprite(1)->visible());
    EXPECT_EQ(p->kaiwa_no, 18);
    EXPECT_EQ(p->kaiwa_max, kContractLines);
    EXPECT_EQ(get_int("voice_event"), 125);
    EXPECT_EQ(get_int("eventstop"), 1);

    // The maiden's walk to the circle: taps wait, then the line types again from its start.
    ASSERT_TRUE(step_to(p, "maiden_walks"));
    EXPECT_FALSE(p->record().mes_window->visible());
    next();
    EXPECT_EQ(row_id(p), "maiden_walks") << "touches do nothing in an action line";
    g.advance_seconds(2.5);
    EXPECT_TRUE(p->record().mes_window->visible());
    EXPECT_EQ(p->figure("maiden")->position(), (engine::Vec2{922, 1845}));

    EXPECT_EQ(play_out(p), (SceneRequest{"Map64_1", 2, 3.0f}));
    EXPECT_FALSE(knows(7)) << "the spell is his only once the story moves on";

    p = built_at(2);
    keep = engine::Ref<place::ContentPlace>(p);
    EXPECT_EQ(p->tmx, "map64_2.tmx");
    EXPECT_EQ(p->kaiwa_no, 19);
    EXPECT_EQ(p->kaiwa_max, kCollapseLines);
    EXPECT_EQ(get_int("voice_event"), 126);
    EXPECT_EQ(play_out(p), (SceneRequest{"Map64_1", 3, 0.0f}));
    EXPECT_EQ(p->kaiwa_cnt, kCollapseLines) << "it ends on its last line";

    p = built_at(3);
    keep = engine::Ref<place::ContentPlace>(p);
    EXPECT_EQ(p->tmx, "map64_3.tmx");
    EXPECT_EQ(p->kaiwa_no, 20);
    EXPECT_EQ(p->kaiwa_max, kWakingLines);
    EXPECT_EQ(get_int("voice_event"), 127);
    EXPECT_EQ(play_out(p), (SceneRequest{"Map64_1", 4, 3.0f}));
    EXPECT_EQ(p->kaiwa_cnt, kWakingLines) << "it ends on its last line";
    EXPECT_TRUE(knows(7));
    EXPECT_EQ(get_int("story_flg"), 92);

    p = built_at(4);
    keep = engine::Ref<place::ContentPlace>(p);
    EXPECT_EQ(p->pc_x, 1237);
    EXPECT_EQ(p->pc_y, 855);
    EXPECT_EQ(p->record().pc_sprite(0)->picture(), "pc6_5.png");
    EXPECT_EQ(g.music(), "bgm_f4.mp3");
    g.advance_seconds(1);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_TRUE(scene_requests().empty());
}

// The pad and the menu are hidden at the build and come back at the first walk tick outside a
// talk: never during the contract's entries, at once on the others.
TEST_F(Contract, ThePadAndMenuWaitForTheFirstTickOutsideATalk) {
    struct Case { int stage, entry; bool talk; } cases[] = {
        {91, 1, true}, {91, 2, true}, {91, 3, true}, {92, 4, false}, {92, 0, false}, {92, 99, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        set_int("story_flg", c.stage);
        flush();
        place::ContentPlace* p = open_place("Map64_1", c.entry, c.entry);
        engine::Ref<place::ContentPlace> keep(p);  // a contract's entry may move on
        EXPECT_FALSE(p->record().key_layer->visible());
        EXPECT_FALSE(p->record().menu_layer->visible());
        g.advance_seconds(1);
        EXPECT_EQ(p->kaiwa_cnt != 0, c.talk);
        EXPECT_EQ(p->record().key_layer->visible(), !c.talk);
        EXPECT_EQ(p->record().menu_layer->visible(), !c.talk);
        clear_scene_requests();
    }
}

// The learned notice fades in over its 7 s while the circle keeps turning on its own timer, and
// the story goes on once after it: its music starts once and the hush near its end holds to the end.
TEST_F(Contract, TheNoticeHoldsItsSevenSecondsWhileTheCircleTurns) {
    set_int("story_flg", 91);
    flush();
    place::ContentPlace* p = built_at(1);
    ASSERT_TRUE(step_to(p, "spell_learned", 200, 0.5));
    std::string frame = p->figure("circle")->picture();
    g.advance_seconds(0.35);
    EXPECT_NE(p->figure("circle")->picture(), frame) << "the circle turns during the notice";
    g.advance_seconds(5.5);
    next();
    EXPECT_EQ(row_id(p), "spell_learned") << "taps wait for the notice";
    g.advance_seconds(1.5);
    EXPECT_EQ(g.music(), "bgm_e9.mp3");
    EXPECT_EQ(get_int("animestop"), 0);
    next();
    EXPECT_EQ(row_id(p), "chosen");
    EXPECT_EQ(play_out(p), (SceneRequest{"Map64_1", 2, 3.0f}));
    int starts = 0;
    for (const engine::AudioEvent& e : g.audio()) starts += e.kind == "play_music" && e.name == "bgm_e9.mp3";
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(g.music(), "") << "stopped";
}

}  // namespace
}  // namespace ril::test
