// The ending: each stage's build, its start on the first tick, the hand-overs from stage to stage
// with their times, the summit's taps and the guests' exit, the lines that move on by themselves,
// both staff rolls, the finale with the cleared game and the review prompt, and the continue of
// an app closed during the ending.
#include <sstream>
#include <string>
#include <string_view>

#include "game/core/Newgame.hpp"
#include "game/places/ending/Map112_1.hpp"
#include "game/scenes/content/Content.hpp"
#include "game/scenes/talk_scene_fixture.hpp"

namespace ril::test {
namespace {

// Runs the seven stages of the ending scene step by step and checks what stands on screen, what
// plays and which scene is asked for next. A stage is opened by its number, starts its talk just
// after the build and then moves by its own clock, except the third, which waits for taps. Stages
// 1 to 6 ask for the stage after them and stage 7 for the title. Times are simulated seconds,
// counted in steps of kFrame, and the waiting helpers give -1 when their limit runs out.
constexpr double kFrame = 1.0 / 60;

class Ending : public TalkSceneTest {
protected:
    void SetUp() override {
        TalkSceneTest::SetUp();
        // The finale asks for "Newgame", and its test finishes that transition and reads the
        // title's menu, so the title has to be registered.
        register_title_scene();
    }
    // Opens one stage from a known state. The finale sets "gameclear", so it is put back to 0
    // here, and old requests and sounds are dropped so that later checks see this stage's own. The
    // returned layer is replaced at a hand-over; fetch the new one with live().
    Map112_1* stage(int s, bool en = false) {
        set_int("english", en ? 1 : 0);
        set_int("gameclear", 0);
        flush();
        clear_scene_requests();
        g.clear_audio();
        return open<Map112_1>(s, s);
    }
    // Runs until a scene is asked for, at most `max` seconds; the seconds it took (-1: none).
    double until_request(double max) {
        // The check comes before the step, so a request that is already waiting gives 0.
        for (int f = 0; f * kFrame < max; ++f) {
            if (!scene_requests().empty()) return f * kFrame;
            g.advance();
        }
        return -1;
    }
    // Runs until `p` shows line `line`, at most `max` seconds; the seconds it took (-1: never).
    double until_line(Map112_1* p, int line, double max = 30) {
        for (int f = 0; f * kFrame < max; ++f) {
            // At or past the line, so a talk that has moved further still ends the wait.
            if (p->kaiwa_cnt >= line) return f * kFrame;
            g.advance();
        }
        return -1;
    }
    // Taps the summit on from line to line up to `line`, waiting out the guests' exit.
    void tap_to(Map112_1* p, int line) {
        // Gives up after 200 taps, so a stuck talk fails the caller's check and doesn't hang.
        for (int i = 0; i < 200 && p->kaiwa_cnt < line; ++i) {
            // Taps do nothing while "animestop" is 1, so it waits first, for at most 600 steps (10
            // s).
            for (int f = 0; f < 600 && get_int("animestop") == 1; ++f) g.advance();
            next();
        }
    }
    // The same, on to row `id`.
    ::testing::AssertionResult tap_to(Map112_1* p, std::string_view id) {
        // The callback taps on to the line it is given, then hands back the layer that is live
        // now, as the old pointer may no longer be the current scene.
        return read_to_row(p, id, [&](int line) -> place::PlaceLayer* { return tap_to(p, line), live<Map112_1>(); });
    }
    static bool shown_figure(Map112_1* p, const char* name) { return harness::Game::shown(p->figure(name)); }
};

// The voice file of row `id` of the summit (voices are named by their line).
std::string summit_voice(const char* id) {
    // Without the content or the talk the name ends in 0, so a missing table shows as a failed
    // check and not as a crash.
    const content::PlaceContent* c = content::place_content("Map112_1");
    const content::TalkDef* t = c ? c->talk("c3") : nullptr;
    return "event210_" + std::to_string(t ? t->line_of(id, false) : 0) + ".mp3";
}

TEST_F(Ending, EachStageBuildsItsMapLayerFiguresAndCaptionSlots) {
    // The figure lists are names parted by spaces. A hidden figure must exist without being shown,
    // which is a different thing from one that was not made.
    struct Case {
        int stage;
        const char* tmx;
        float x, y;                // the layer's offset
        const char* stills;        // the figures that stand shown at the build
        const char* hidden;        // those made hidden
        int actors;                // people made (slots 1-41)
        bool captions;
    } cases[] = {
        {1, "field8_snow.tmx", -1142, -2132, "", "backdrop", 0, false},
        {2, "field8_2.tmx", -1142, -2132, "backdrop", "", 0, true},
        {3, "map112_1.tmx", -737, -602, "still0 still1 still2 still3 still4 still5 still6 still7 still8 still9 still10 still11 still12",
         "backdrop", 0, false},
        {4, "map112_1.tmx", -737, -602, "backdrop", "", 0, true},
        {5, "map106_1.tmx", -512, -2897, "still1 backdrop", "", 0, true},
        {6, "map2_3.tmx", -467, -647, "still2", "still7 backdrop", 5, false},
        {7, "map2_2.tmx", -1232, -872, "backdrop", "still0 still2", 39, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        Map112_1* p = stage(c.stage);
        EXPECT_EQ(p->tmx, c.tmx);
        EXPECT_EQ(p->position(), (engine::Vec2{c.x, c.y}));
        // The same value at every stage; the last test shows where a continue from it leads.
        EXPECT_EQ(get_int("lastmap"), 256);
        EXPECT_FALSE(harness::Game::shown(p->rec().pc_sprite2)) << "no follower shows";
        EXPECT_EQ(p->rec().key_layer, nullptr) << "no pad";
        EXPECT_EQ(p->rec().menu_layer, nullptr) << "no menu";
        EXPECT_EQ(p->rec().gold_layer, nullptr) << "no money display";
        std::istringstream on(c.stills), off(c.hidden);
        for (std::string n; on >> n;) EXPECT_TRUE(shown_figure(p, n.c_str())) << n;
        for (std::string n; off >> n;) {
            EXPECT_NE(p->figure(n), nullptr) << n;
            EXPECT_FALSE(shown_figure(p, n.c_str())) << n;
        }
        // Empty slots are null, so counting the others gives the people made.
        int actors = 0;
        for (Human* h : p->rec().hum) actors += h != nullptr;
        EXPECT_EQ(actors, c.actors);
        // The five caption slots come together or not at all.
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(p->figure("caption" + std::to_string(k)) != nullptr, c.captions) << k;
        const engine::Vec2 layer = p->position();
        // A second is long enough for the talk to start, so this also covers its first moves.
        g.advance_seconds(1);
        EXPECT_EQ(p->position(), layer) << "the layer never moves";
    }
}

TEST_F(Ending, EveryStageStartsItsTalkOnItsFirstTickOnceAndOnlyTheSummitTakesTaps) {
    for (int s = 1; s <= 7; ++s) {
        SCOPED_TRACE(s);
        Map112_1* p = stage(s);
        // Nothing has started right after the build; the talk number becomes the stage number on
        // the first tick.
        EXPECT_EQ(p->kaiwa_no, 0);
        g.advance_seconds(0.2);
        EXPECT_EQ(p->kaiwa_no, s);
        EXPECT_EQ(p->kaiwa_cnt, 1);
        EXPECT_EQ(get_int("eventstop"), 1);
        for (int t = 0; t < 4; ++t) next();
        // Well under the 2.3 s that the first line of stages 5 and 6 holds, so a line that moves
        // by itself can't be taken for a tap.
        g.advance_seconds(0.5);
        EXPECT_EQ(p->kaiwa_cnt, s == 3 ? 5 : 1) << "taps";
    }
}

TEST_F(Ending, SidStepsInPlaceAsHimselfWhoeverLeads) {
    // Another member leads the party, yet the sprite must still use a picture whose name begins
    // with "pc1_".
    set_int("member1", 2);
    flush();
    for (int s : {5, 7}) {
        Map112_1* p = stage(s);
        g.advance_seconds(1.2);
        EXPECT_EQ(p->rec().pc_sprite1->picture().rfind("pc1_", 0), 0u) << s << " " << p->rec().pc_sprite1->picture();
    }
}

TEST_F(Ending, EachStageHandsOverToTheNextAtItsTime) {
    // Stage 3 is missing because it waits for taps, and stage 7 because it ends at the title; both
    // have tests of their own. Stages 2, 5 and 6 depend on the language, as their times differ.
    struct Case {
        int stage;
        bool en;
        double seconds;  // from the build
        int next;
        float fade;
    } cases[] = {
        {1, false, 15.0, 2, 0},    {2, false, 90.0, 3, 3},   {2, true, 78.0, 3, 3},  {4, false, 208.5, 5, 3},
        {5, false, 174.7, 6, 3},   {5, true, 199.8, 6, 3},   {6, false, 19.9, 7, 3}, {6, true, 33.5, 7, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stage << (c.en ? " en" : " ja"));
        stage(c.stage, c.en);
        // Two seconds of slack let a late request be reported with its real time; none at all
        // gives -1, which fails as well.
        double t = until_request(c.seconds + 2);
        EXPECT_NEAR(t, c.seconds, 0.6);
        ASSERT_FALSE(scene_requests().empty());
        EXPECT_EQ(scene_requests().front(), (SceneRequest{"Map112_1", c.next, c.fade}));
        g.finish_transition();
        g.advance_seconds(1);
        // The list isn't cleared after the transition, so a second request from the old stage or
        // an early one from the new stage would show here.
        EXPECT_EQ(scene_requests().size(), 1u) << "one hand-over";
        // The transition has replaced the layer, so the new one must be looked up.
        Map112_1* n = live<Map112_1>();
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->place::PlaceCore::start_no, c.next);
        EXPECT_EQ(n->kaiwa_no, c.next) << "the next stage has started";
        EXPECT_EQ(get_int("lastmap"), 256);
    }
}

TEST_F(Ending, TheSummitIsTappedThroughAndTheGuestsLeaveBeforeDyzeSpeaks) {
    // The checks below look for these three voices under their data folder paths, so the files are
    // put there first.
    for (const char* row : {"dyze_records", "of_use", "guests_gone"}) g.put_data_file(summit_voice(row));
    for (bool en : {false, true}) {
        SCOPED_TRACE(en ? "en" : "ja");
        Map112_1* p = stage(3, en);
        g.advance_seconds(0.2);
        EXPECT_EQ(g.music(), "bgm_f2.mp3");
        // The same number stands in the summit's voice file names, "event210_".
        EXPECT_EQ(get_int("voice_event"), 210);
        ASSERT_TRUE(tap_to(p, "dyze_records"));
        EXPECT_EQ(harness::Game::shown(p->nodes.pc_event), !en) << "Dyze's portrait only in Japanese";
        // This row and "of_use" are voiced only in Japanese; the "guests_gone" check further down
        // holds in both languages.
        EXPECT_EQ(g.played("play_effect", g.data_folder() + summit_voice("dyze_records")), !en);
        ASSERT_TRUE(tap_to(p, "of_use"));
        EXPECT_EQ(g.played("play_effect", g.data_folder() + summit_voice("of_use")), !en);
        // Stops one line short, so that the tap which starts the exit is made here and its first
        // moments can be checked.
        tap_to(p, line_of(p, "guests_gone") - 1);
        // The tap that opens the next line sends the guests off; taps wait until Dyze speaks.
        next();
        ASSERT_EQ(row_id(p), "guests_gone");
        // The line number has already moved on, but the window stays hidden and taps are held
        // until the guests are gone.
        EXPECT_EQ(get_int("animestop"), 1);
        EXPECT_FALSE(harness::Game::shown(p->nodes.mes_window));
        // The exit is caught between two checks: still running after 6.4 s, finished 0.4 s later.
        g.advance_seconds(6.4);
        next();
        EXPECT_EQ(row_id(p), "guests_gone") << "taps are inert while the guests leave";
        // The voice belongs to the moment Dyze speaks, not to the tap that opened the row.
        EXPECT_FALSE(g.played("play_effect", g.data_folder() + summit_voice("guests_gone")));
        g.advance_seconds(0.4);
        // These eight end hidden at one shared point, while still2 is checked at a place of its
        // own.
        for (const char* n : {"still3", "still4", "still7", "still8", "still9", "still10", "still11", "still12"}) {
            EXPECT_FALSE(shown_figure(p, n)) << n;
            EXPECT_EQ(p->figure(n)->position(), (engine::Vec2{742, 1170})) << n;
        }
        EXPECT_EQ(p->figure("still2")->position(), (engine::Vec2{967, 1260}));
        EXPECT_EQ(get_int("animestop"), 0);
        EXPECT_EQ(p->nodes.pc_event->picture(), "pc4_event.png");
        EXPECT_EQ(p->nodes.pc_face->picture(), "face4_1.png");
        EXPECT_TRUE(g.played("play_effect", g.data_folder() + summit_voice("guests_gone")));
        EXPECT_TRUE(harness::Game::shown(p->nodes.voice_menu)) << "the summit's voices can be played again";
        EXPECT_EQ(g.music(), "bgm_e2.mp3");
        ASSERT_TRUE(tap_to(p, "sids_road"));
        EXPECT_EQ(g.music(), "bgm_e3.mp3");
        ASSERT_TRUE(tap_to(p, "summit_ends"));
        // The last line sets the same hold as the exit did, so the tap is ignored and the stage
        // leaves by itself after about 3 s, without a fade.
        EXPECT_EQ(get_int("animestop"), 1);
        next();
        EXPECT_EQ(row_id(p), "summit_ends") << "a tap on the last line does nothing";
        EXPECT_NEAR(until_request(4), 3.0, 0.3);
        EXPECT_EQ(scene_requests().front(), (SceneRequest{"Map112_1", 4, 0}));
    }
}

TEST_F(Ending, SelfAdvancingLinesHoldTheirTimesInEachLanguage) {
    // These times carry into the hand-over table above. The twelve lines of stage 5 add up to 43.9
    // s in Japanese and 69.0 s in English; the 25.1 s between them is the gap between its
    // hand-overs at 174.7 and 199.8. In stage 6 it is 18.7 against 32.3, which gives the 13.6 s
    // from 19.9 to 33.5. A changed line time has to be changed there too.
    struct Case {
        int stage, line;
        double ja, en;  // seconds from this line to the next
    } cases[] = {
        {5, 1, 2.3, 4.0}, {5, 2, 2.3, 4.0},  {5, 3, 6.3, 8.0},  {5, 4, 3.0, 4.0}, {5, 5, 2.0, 3.0},
        {5, 6, 2.0, 3.0}, {5, 7, 4.0, 6.0},  {5, 8, 2.0, 3.0},  {5, 9, 2.0, 3.0}, {5, 10, 6.0, 10.0},
        {5, 11, 5.0, 7.0}, {5, 12, 7.0, 14.0},
        {6, 1, 2.3, 4.0}, {6, 2, 2.3, 4.0},  {6, 3, 2.3, 4.0},  {6, 4, 2.6, 4.3}, {6, 5, 2.3, 4.0},
        {6, 6, 2.3, 4.0}, {6, 7, 2.3, 4.0},  {6, 8, 2.3, 4.0},
        {7, 1, 17.3, 19.0}, {7, 2, 2.3, 4.0}, {7, 3, 2.3, 4.0},
    };
    for (bool en : {false, true}) {
        for (int s : {5, 6, 7}) {
            Map112_1* p = stage(s, en);
            g.advance_seconds(0.2);
            // The stage is opened once and its lines are timed one after another: each wait ends
            // where the next begins. The rows of a stage must therefore stay in order without
            // gaps, which the check on kaiwa_cnt guards.
            for (const Case& c : cases) {
                if (c.stage != s) continue;
                SCOPED_TRACE(testing::Message() << s << " line " << c.line << (en ? " en" : " ja"));
                ASSERT_EQ(p->kaiwa_cnt, c.line);
                EXPECT_NEAR(until_line(p, c.line + 1), en ? c.en : c.ja, 0.1);
            }
        }
    }
}

TEST_F(Ending, TheStaffRollsShowTheirPicturesInTurn) {
    // The first: "sr1_0.png" … "sr1_17.png" in 128.5 s, then captions 7-15 in 80 s.
    Map112_1* p = stage(4);
    engine::Sprite* slot = p->figure("caption1");
    std::vector<std::string> seen;
    double t = 0;
    // Stops just before the change at 128.5 s, so the list holds the roll's pictures and no
    // caption.
    for (; t < 128.3; t += kFrame) {
        g.advance();
        // Keeps a picture once when it appears, leaving out "ribi0.png" and the steps on which
        // nothing changed.
        if (slot->picture() != "ribi0.png" && (seen.empty() || seen.back() != slot->picture())) seen.push_back(slot->picture());
    }
    ASSERT_EQ(seen.size(), 18u);
    for (int k = 0; k < 18; ++k) EXPECT_EQ(seen[static_cast<std::size_t>(k)], "sr1_" + std::to_string(k) + ".png");
    g.advance_seconds(0.4);
    EXPECT_EQ(slot->picture(), "ed7_1.png");
    // Nothing is asked for yet: the captions still have their 80 s, and 128.5 + 80 is the 208.5 s
    // of the hand-over test.
    EXPECT_TRUE(scene_requests().empty());

    // The second: 16 pictures for 7.8 s each, the two frames alternating every "npcmove" s.
    p = stage(5);
    // A new stage makes its own figures, so the slot of the last one must not be used again.
    slot = p->figure("caption1");
    struct Shown {
        std::string picture;
        double from;
    };
    std::vector<Shown> shots;
    // The limit lies past the 174.7 s of the Japanese hand-over, so the loop normally ends with
    // the request.
    for (double at = 0; at < 180 && scene_requests().empty(); at += kFrame) {
        g.advance();
        const std::string& pic = slot->picture();
        // Other pictures use this slot too; the prefix keeps them out. A new entry is made at a
        // change of frame, with the time it was first seen.
        if (pic.rfind("sr2_", 0) == 0 && (shots.empty() || shots.back().picture != pic)) shots.push_back({pic, at});
    }
    // Pictures 1-16 in order, 7.8 s each, each frame 0.5 s ("npcmove").
    auto same_picture = [](const Shown& a, const Shown& b) {
        // Cuts at the last underscore, so the two frames of one picture compare equal.
        return a.picture.substr(0, a.picture.rfind('_')) == b.picture.substr(0, b.picture.rfind('_'));
    };
    // Folds the frames into one entry per picture, with the time of its first frame.
    std::vector<Shown> starts;
    for (const Shown& s : shots) {
        std::string base = s.picture.substr(0, s.picture.rfind('_'));
        if (starts.empty() || starts.back().picture != base) starts.push_back({base, s.from});
    }
    ASSERT_EQ(starts.size(), 16u);
    for (std::size_t k = 0; k < starts.size(); ++k) {
        EXPECT_EQ(starts[k].picture, "sr2_" + std::to_string(k + 1));
        if (k > 0) { EXPECT_NEAR(starts[k].from - starts[k - 1].from, 7.8, 0.05) << k; }
    }
    // Times a frame only when its neighbours on both sides belong to the same picture. 7.8 s is
    // not a whole number of 0.5 s frames, so a frame at either end of a picture may be cut short.
    for (std::size_t i = 1; i + 1 < shots.size(); ++i)
        if (same_picture(shots[i - 1], shots[i]) && same_picture(shots[i], shots[i + 1])) {
            EXPECT_NEAR(shots[i + 1].from - shots[i].from, 0.5, 0.05) << shots[i].picture;
        }
    // The loop ended because the stage asked for the next scene, not because the time ran out.
    EXPECT_EQ(scene_requests().size(), 1u);
}

TEST_F(Ending, TheFinaleClearsTheGameAndThePromptOpensThePageOrTheTitle) {
    set_string("reviewurl", "https://example.org/review");
    // Buttons 2 and 3 both lead to the title, so the whole finale is played once for each; button
    // 1 opens the page.
    for (int button : {2, 3}) {
        g.put_data_file("event214_1.mp3");
        Map112_1* p = stage(7);
        g.advance_seconds(15.3);
        // Loussier's first line is voiced without the replay button.
        EXPECT_EQ(p->kaiwa_cnt, 1);
        EXPECT_TRUE(harness::Game::shown(p->nodes.mes_window));
        EXPECT_TRUE(g.played("play_effect", g.data_folder() + "event214_1.mp3"));
        EXPECT_FALSE(harness::Game::shown(p->nodes.voice_menu));
        // Both times count from the build: the staff roll starts at 69.9 s, and this stops 0.2 s
        // into it.
        g.advance_seconds(69.9 + 0.2 - 15.3);
        EXPECT_EQ(p->figure("caption1")->picture(), "ed17_1.png");
        EXPECT_EQ(g.music(), "sr3.mp3");
        // The audio log was cleared when the stage opened, so this goes over all the music the
        // finale has started so far.
        for (const engine::AudioEvent& e : g.audio())
            if (e.kind == "play_music") { EXPECT_FALSE(e.loop) << e.name << " plays once"; }
        // Now at 154.56 s; the roll ends at 69.9 + 84.96 = 154.86, so the prompt is 0.3 s away.
        g.advance_seconds(84.96 - 0.5);
        EXPECT_EQ(get_int("gameclear"), 0) << "not before the prompt";
        EXPECT_FALSE(harness::Game::shown(p->rec().review_menu));
        // The leader off the view's centre (as a walk or the map's edge leaves him): the prompt stays centred.
        p->rec().pc_sprite1->set_position(p->rec().pc_sprite1->position().x + 160, p->rec().pc_sprite1->position().y);
        g.advance_seconds(1.0);
        EXPECT_EQ(get_int("gameclear"), 1);
        ASSERT_TRUE(harness::Game::shown(p->rec().review_menu));
        // The prompt hangs in the field layer, so its position has to be turned into screen terms
        // before it is compared with the middle of the view.
        const engine::Vec2 centre = p->rec().field_layer->to_world(p->rec().review_back->position());
        EXPECT_NEAR(centre.x, engine::kDesignWidth / 2, 0.5);
        EXPECT_NEAR(centre.y, engine::kDesignHeight / 2, 0.5);
        for (int again = 1; again <= 2; ++again) {
            ASSERT_TRUE(g.tap_picture("review_btn1.png"));
            g.advance_seconds(0.5);
            // The opened addresses add up over both rounds of the outer loop. The first round
            // gives 1 and 2; the second, with button 3, gives 3 and 4.
            EXPECT_EQ(g.opened_urls().size(), static_cast<std::size_t>(again + (button - 2) * 2));
            EXPECT_TRUE(harness::Game::shown(p->rec().review_menu)) << "the prompt stays";
            EXPECT_TRUE(scene_requests().empty());
        }
        ASSERT_TRUE(g.tap_picture("review_btn" + std::to_string(button) + ".png"));
        ASSERT_EQ(scene_requests().size(), 1u);
        EXPECT_EQ(scene_requests().front(), (SceneRequest{"Newgame", 0, 3.0f}));
        // Builds the title, whose menu is searched for the new game plus picture.
        g.finish_transition();
        ASSERT_NE(n1.menu, nullptr);
        bool plus = false;
        for (engine::Node* b : n1.menu->children()) plus = plus || b->picture() == "newgameplus.png";
        EXPECT_TRUE(plus) << "the title offers new game plus";
    }
}

TEST_F(Ending, AnEmptyReviewAddressOpensNothing) {
    set_string("reviewurl", "");
    Map112_1* p = stage(7);
    // 0.7 s after the roll ends, the same moment at which the finale test finds the prompt.
    g.advance_seconds(69.9 + 84.96 + 0.7);
    ASSERT_TRUE(harness::Game::shown(p->rec().review_menu));
    // The button can still be tapped with an empty address; it opens nothing and the prompt stays.
    ASSERT_TRUE(g.tap_picture("review_btn1.png"));
    g.advance_seconds(0.5);
    EXPECT_TRUE(g.opened_urls().empty());
    EXPECT_TRUE(harness::Game::shown(p->rec().review_menu));
}

TEST_F(Ending, AnAppClosedDuringTheEndingContinuesAtTheFinalDungeonUncleared) {
    stage(4);
    // Far inside the 208.5 s of stage 4, so the ending is cut off in the middle of its first staff
    // roll.
    g.advance_seconds(30);
    EXPECT_EQ(get_int("gameclear"), 0);
    EXPECT_EQ(get_int("lastmap"), 256);
    // Looks the stored number up the way a saved place is turned into a scene: 256 gives
    // "Map111_1" at entry 0, not a stage of the ending.
    auto target = map_target(get_int("lastmap"));
    ASSERT_TRUE(target.has_value());
    EXPECT_STREQ(target->class_name, "Map111_1");
    EXPECT_EQ(target->entry, 0);
}

}  // namespace
}  // namespace ril::test
