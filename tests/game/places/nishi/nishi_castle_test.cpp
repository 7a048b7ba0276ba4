// Nishi Castle: its builds by story step, the arrival over three builds (the flashes, the fleeing
// townspeople, the confrontation), the King by stage, the people, the hidden item and revival.
#include <string>
#include <string_view>

#include "game/core/Continue.hpp"
#include "nishi_fixture.hpp"

namespace ril::test {
namespace {

// The lines of the arrival, the confrontation and the King's audience.
constexpr int kArrivalLines = 18, kConfrontationLines = 51, kAudienceLines = 65;

class NishiCastle : public NishiTest {
protected:
    place::ContentPlace* castle(int stage, int flag, int entry) {
        set_int("map55flg", flag);
        return static_cast<place::ContentPlace*>(build("Map55_1", stage, entry));
    }
    // Reads on to line `line`: taps while the window shows, waits while a line's action runs.
    void read_to(place::PlaceLayer* p, int line, double seconds = 60) {
        for (int f = 0; f < static_cast<int>(seconds * 10) && layer() == p && p->kaiwa_cnt != 0 && p->kaiwa_cnt < line; ++f) {
            if (p->record().mes_window->visible()) next();
            else g.advance_seconds(0.1);
        }
    }
    // Reads on to row `id`.
    ::testing::AssertionResult read_to(place::PlaceLayer* p, std::string_view id) {
        return read_to_row(p, id, [&](int line) { return read_to(p, line), layer(); });
    }
    // Taps for `seconds` and says whether any of them moved the conversation on.
    bool taps_count(place::PlaceLayer* p, double seconds) {
        const int line = p->kaiwa_cnt;
        for (int f = 0; f < static_cast<int>(seconds * 10); ++f) {
            next();
            g.advance_seconds(0.1);
            if (p->kaiwa_cnt != line) return true;
        }
        return false;
    }
    static engine::Vec2 at(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }
    int times_played(const char* sound) const {
        int n = 0;
        for (const engine::AudioEvent& e : g.audio()) n += e.kind == "play_effect" && e.name == sound;
        return n;
    }
};

TEST_F(NishiCastle, BuildsByStoryStep) {
    struct Case {
        int stage, flag, entry, part;
        const char* tmx;
        const char* music;
        bool figures;
    } cases[] = {
        {77, 0, 0, 1, "map55_1.tmx", "bgm_e5.mp3", true},
        {77, 1, 5, 1, "map55_2.tmx", "bgm_e7.mp3", true},
        {77, 2, 5, 1, "map55_3.tmx", "bgm_e7.mp3", true},
        {78, 3, 6, 1, "map55_3.tmx", "bgm_d4.mp3", false},
        {78, 3, 3, 2, "map55_4.tmx", "bgm_d4.mp3", false},
        {79, 3, 0, 1, "map55_3.tmx", "bgm_f2.mp3", false},
        {79, 3, 4, 2, "map55_4.tmx", "bgm_f2.mp3", false},
        {76, 0, 0, 1, "map55_1.tmx", "bgm_f2.mp3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + " flag " + std::to_string(c.flag) + " entry " + std::to_string(c.entry));
        place::ContentPlace* p = castle(c.stage, c.flag, c.entry);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->part, c.part);
        EXPECT_EQ(p->tmx, c.tmx);
        EXPECT_EQ(g.music(), c.music);
        EXPECT_EQ(get_int("lastmap"), 135);
        EXPECT_EQ(get_int("death_return"), 15);
        EXPECT_EQ(get_int("ruura_check24"), 1);
        EXPECT_EQ(p->figure("f_sid") != nullptr, c.figures);
        EXPECT_EQ(p->is_scheduled("figures"), c.figures) << "the people's update runs at stage 77 only";
        EXPECT_EQ(p->rec().pc_sprite1->visible(), !c.figures) << "figures stand in for the party";
    }
    // Between the flashes the four stand inside and the hall is white; the door's townspeople
    // have fled, and in the third build the last of them and Solvite has turned.
    place::ContentPlace* p = castle(77, 1, 5);
    EXPECT_EQ(p->figure("f_sid")->position(), at(1057, 1170));
    EXPECT_TRUE(p->figure("flash")->visible());
    EXPECT_EQ(p->figure("flash")->opacity(), 255);
    EXPECT_EQ(p->figure("flash")->picture(), "area16.png");
    EXPECT_FALSE(p->figure("f_run1")->visible());
    EXPECT_TRUE(p->figure("f_run4")->visible());
    p = castle(77, 2, 5);
    EXPECT_FALSE(p->figure("f_run4")->visible());
    EXPECT_EQ(p->figure("f_solvite")->picture().rfind("npc20_", 0), 0u);
    EXPECT_NE(p->figure("f_solvite")->picture(), "npc20_3.png");
}

TEST_F(NishiCastle, TheArrivalFlashesTheHallIntoItsSecondLook) {
    place::ContentPlace* p = castle(77, 0, 0);
    g.clear_audio();
    EXPECT_EQ(p->pc_x, 1057);
    EXPECT_EQ(p->pc_y, 810);
    // The 2 s pause: the map is held, and taps count for nothing until line 1 shows.
    g.advance_seconds(0.2);
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_EQ(p->kaiwa_no, 13);
    EXPECT_FALSE(taps_count(p, 1.6));
    EXPECT_FALSE(p->record().mes_window->visible());
    g.advance_seconds(0.4);
    ASSERT_TRUE(p->record().mes_window->visible());
    EXPECT_EQ(p->kaiwa_cnt, 1);
    EXPECT_EQ(p->kaiwa_max, kArrivalLines);
    EXPECT_EQ(get_int("voice_event"), 108);
    // The townspeople run to and fro meanwhile.
    engine::Sprite* runner = p->figure("f_run1");
    float y0 = runner->position().y;
    g.advance_seconds(0.4);
    EXPECT_NE(runner->position().y, y0);

    // The four walk in behind a hidden window and the view follows them; then the
    // window opens over the hall with Solvite speaking.
    ASSERT_TRUE(read_to(p, "walk_in"));
    EXPECT_FALSE(p->record().mes_window->visible());
    EXPECT_FALSE(taps_count(p, 4.5));
    g.advance_seconds(1.2);
    EXPECT_TRUE(p->record().mes_window->visible());
    EXPECT_TRUE(p->record().name_window->visible());
    EXPECT_EQ(p->record().mes_window->position(), at(1057, 1470));
    EXPECT_EQ(p->position(), at(-737, -1052));
    EXPECT_EQ(p->figure("f_sid")->position(), at(1057, 1170));
    EXPECT_EQ(p->figure("f_dyze")->position(), at(1102, 1125));

    // Its last line: three flashes, no tap counts, and the hall is rebuilt at entry 5 at once.
    ASSERT_TRUE(read_to(p, "flashes"));
    EXPECT_EQ(get_int("animestop"), 1);
    for (int i = 0; i < 10 && scene_requests().empty(); ++i) {
        next();
        EXPECT_EQ(row_id(p), "flashes");
        g.advance_seconds(0.1);
    }
    ASSERT_TRUE(until_request(1.5));
    EXPECT_EQ(last_request(), (SceneRequest{"Map55_1", 5, 0.0f}));
    EXPECT_EQ(get_int("map55flg"), 1);
    EXPECT_EQ(static_cast<place::PlaceLayer*>(live_place())->start_no, 5);
    EXPECT_EQ(times_played("efse35.mp3"), 3);
}

TEST_F(NishiCastle, TheSecondLookFlashesIntoTheThird) {
    place::ContentPlace* p = castle(77, 1, 5);
    g.advance_seconds(0.2);
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_EQ(get_int("animestop"), 1);
    EXPECT_EQ(p->kaiwa_no, 0) << "no talk in this build";
    // As the white lifts, Solvite turns to the party and the flashes begin.
    g.advance_seconds(3.0);
    EXPECT_NE(p->figure("f_solvite")->picture(), "npc20_3.png");
    EXPECT_NE(p->figure("f_solvite")->picture(), "npc20_4.png");
    ASSERT_TRUE(until_request(2));
    EXPECT_EQ(last_request(), (SceneRequest{"Map55_1", 5, 0.0f}));
    EXPECT_EQ(get_int("map55flg"), 2);
}

TEST_F(NishiCastle, TheConfrontationOpensWithoutATapAndEndsAtEntrySix) {
    place::ContentPlace* p = castle(77, 2, 5);
    // The cover lifts over 3 s and the talk opens by itself.
    g.advance_seconds(3.3);
    ASSERT_EQ(p->kaiwa_no, 14);
    EXPECT_EQ(p->kaiwa_cnt, 1);
    EXPECT_EQ(p->kaiwa_max, kConfrontationLines);
    EXPECT_EQ(get_int("animestop"), 0);
    EXPECT_EQ(get_int("voice_event"), 109);
    // Its line 1 ends the townspeople's running: the leg under way ends, none follows.
    g.advance_seconds(0.45);
    engine::Sprite* runner = p->figure("f_run4");
    const engine::Vec2 stopped = runner->position();
    g.advance_seconds(1.0);
    EXPECT_EQ(runner->position(), stopped);

    // Solvite and her guards step back while taps wait.
    ASSERT_TRUE(read_to(p, "step_back"));
    EXPECT_FALSE(taps_count(p, 1.0));
    g.advance_seconds(0.4);
    EXPECT_EQ(p->figure("f_solvite")->position(), at(1057, 1845));
    EXPECT_TRUE(p->record().mes_window->visible());
    // She vanishes; then Bikuni leaves and the view comes back to the four.
    ASSERT_TRUE(read_to(p, "bikuni_leaves"));
    EXPECT_FALSE(p->figure("f_guard2")->opacity() > 0);
    EXPECT_FALSE(taps_count(p, 4.5));
    g.advance_seconds(1.8);
    EXPECT_EQ(p->figure("f_bikuni")->position(), at(607, 1980));
    EXPECT_EQ(p->position(), at(-737, -602));
    EXPECT_EQ(g.music(), "bgm_d4.mp3");

    clear_scene_requests();
    read_to(p, kConfrontationLines + 1);  // through its last line
    EXPECT_EQ(get_int("story_flg"), 78);
    EXPECT_EQ(get_int("map55flg"), 3);
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map55_1", 6, 3.0f}));

    // The castle after it: entry 6 facing up, the people's update stopped.
    p = castle(78, 3, 6);
    EXPECT_EQ(p->pc_x, 1057);
    EXPECT_EQ(p->pc_y, 1170);
    EXPECT_EQ(p->rec().pc_sprite1->picture(), "pc1_9.png");
    EXPECT_EQ(p->position(), at(-737, -602));
    g.advance_seconds(0.5);
    EXPECT_EQ(p->kaiwa_no, 0);
    EXPECT_EQ(get_int("eventstop"), 0);
}

TEST_F(NishiCastle, ContinueInTheMiddleOfTheArrivalStartsItAgain) {
    set_int("lastmap", 135);
    set_int("map55flg", 2);
    set_int("story_flg", 77);
    flush();
    ASSERT_EQ(continue_game(), ContinueResult::Opened);
    EXPECT_EQ(get_int("map55flg"), 0);
    auto* p = dynamic_cast<place::ContentPlace*>(arrived());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->tmx, "map55_1.tmx");
    g.advance_seconds(2.3);
    EXPECT_EQ(p->kaiwa_no, 13);
    EXPECT_EQ(p->kaiwa_cnt, 1);
}

TEST_F(NishiCastle, TheKingHearsThePartyOutAtSeventyEight) {
    place::ContentPlace* p = castle(78, 3, 3);
    face_up_to(p, 922, 1260);
    ASSERT_EQ(p->kaiwa_no, 3);
    EXPECT_EQ(p->kaiwa_max, kAudienceLines);
    ok();
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_EQ(get_int("voice_event"), 110);
    // 2 s under the cover, taps held; then the King speaks again.
    ASSERT_TRUE(read_to(p, "under_cover"));
    EXPECT_FALSE(p->record().mes_window->visible());
    EXPECT_FALSE(taps_count(p, 1.6));
    g.advance_seconds(0.6);
    EXPECT_TRUE(p->record().mes_window->visible());
    EXPECT_EQ(g.music(), "bgm_e9.mp3");
    read_to(p, last_line(p));
    ASSERT_TRUE(on_last_line(p));
    EXPECT_EQ(get_int("story_flg"), 78);
    next();
    EXPECT_EQ(get_int("story_flg"), 79);
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_EQ(g.music(), "bgm_f2.mp3");
    EXPECT_EQ(p->kaiwa_cnt, 0);
    // From then on, and before, his two lines.
    for (int stage : {77, 79}) {
        p = castle(stage, 3, 3);
        face_up_to(p, 922, 1260);
        EXPECT_EQ(p->kaiwa_no, 3);
        EXPECT_EQ(p->kaiwa_max, 2);
    }
}

TEST_F(NishiCastle, EveryPersonHasTheirSayAndTheHiddenItemIsFoundOnce) {
    struct Case { int entry, spot, x, y, dir, lines; } cases[] = {
        {1, 1, 472, 2160, 9, 2},   {1, 3, 652, 2340, 5, 1},   {1, 4, 607, 2340, 9, 2},   {1, 6, 967, 2610, 9, 2},
        {1, 7, 1147, 2610, 9, 1},  {1, 8, 742, 3195, 9, 2},   {1, 9, 562, 2925, 9, 2},   {1, 10, 1552, 2925, 9, 2},
        {1, 11, 1462, 3195, 9, 2}, {1, 12, 1597, 2655, 9, 2}, {3, 1, 1012, 900, 9, 1},   {3, 2, 832, 900, 9, 2},
        {3, 4, 787, 1125, 9, 3},   {3, 5, 1012, 1170, 9, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry) + " spot " + std::to_string(c.spot));
        place::ContentPlace* p = castle(79, 3, c.entry);
        look(p, c.x, c.y, c.dir);
        EXPECT_EQ(p->kaiwa_no, c.spot);
        EXPECT_EQ(p->kaiwa_max, c.lines);
    }
    check_chests({{"Map55_1", 79, 1, 697, 2475, 15, "item55_1_1", 0, 16}});
}

TEST_F(NishiCastle, ChurchAndRevival) {
    place::ContentPlace* p = castle(79, 3, 99);
    EXPECT_EQ(p->pc_x, 1417);
    EXPECT_EQ(p->pc_y, 2385);
    EXPECT_EQ(p->rec().pc_sprite1->picture(), "pc1_9.png");
    EXPECT_EQ(p->position(), at(-1097, -1817));
    look(p, 1417, 2385, 9);
    ASSERT_EQ(p->kaiwa_no, 5);
    ok();
    EXPECT_TRUE(p->record().church_layer->visible());
}

}  // namespace
}  // namespace ril::test
