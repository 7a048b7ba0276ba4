// Kaya Shrine's deepest floor after each last fight won: the reunion talk with its beats, the
// crest's circle and the power's picture messages into the second fight; the farewell with its
// darkness, into the ending; and what a loss or a continue leaves.
#include <string>

#include "../nishi/nishi_fixture.hpp"
#include "engine/audio.hpp"
#include "game/battle/rules/Formations.hpp"
#include "game/scenes/content/BattleReturns.hpp"

namespace ril::test {
namespace {

class LastFights : public NishiTest {
protected:
    void SetUp() override {
        NishiTest::SetUp();
        party({1, 2, 3, 4}, 500, 500, 100, 100);
        set_int("story_flg", 128);
        flush();
    }
    // The floor as a won fight's return rebuilds it.
    place::PlaceLayer* after_fight(int flg, int entry) {
        set_int("map111flg", flg);
        set_int("eventstop", 0);
        set_int("animestop", 0);
        set_int("event_battle", 0);
        clear_scene_requests();
        return build("Map111_1", 128, entry);
    }
    engine::Sprite* fig(place::PlaceLayer* p, const char* name) {
        return dynamic_cast<place::talk::TalkPlace&>(*p).figure(name);
    }
    static bool flame_shown(place::PlaceLayer* p) {
        const auto& hum = p->record().hum;
        return hum.size() > 1 && hum[1] && hum[1]->figure()->visible();
    }
    // Taps are held while a beat runs; the beat ends with the next line shown.
    void expect_beat(place::PlaceLayer* p, const char* row, double seconds) {
        SCOPED_TRACE(std::string("beat of row ") + row);
        ASSERT_TRUE(tap_to(p, row));
        EXPECT_EQ(get_int("animestop"), 1);
        next();
        EXPECT_EQ(row_id(p), row) << "taps count for nothing in the beat";
        wait_out_action(seconds);
        EXPECT_EQ(get_int("animestop"), 0);
        EXPECT_TRUE(p->record().mes_window->visible());
    }
};

TEST_F(LastFights, TheFirstWinOpensTheReunionWhoseLastPicturesLeadIntoTheSecondFightUnasked) {
    for (int english : {0, 1}) {
        SCOPED_TRACE(english);
        set_int("english", english);
        place::PlaceLayer* p = after_fight(3, 39);
        EXPECT_EQ(p->pc_x, 1102);
        EXPECT_EQ(p->pc_y, 2520);
        EXPECT_EQ(g.music(), "bgm_e6.mp3");
        EXPECT_EQ(get_int("lastmap"), 270);
        EXPECT_TRUE(g.shown(fig(p, "kneeling")));
        EXPECT_FALSE(g.shown(fig(p, "fallen")));
        EXPECT_EQ(fig(p, "foe"), nullptr) << "the cast of the first fight is gone";
        g.advance_seconds(0.2);
        ASSERT_EQ(p->kaiwa_no, 24);
        EXPECT_EQ(p->kaiwa_cnt, 1);
        EXPECT_EQ(get_int("voice_event"), 207);
        EXPECT_EQ(get_int("eventstop"), 1);
        EXPECT_FALSE(p->record().mes_window->visible()) << "line 1 is a silent pause";
        // The four stand apart, drawn as Sid, Loussier, Crack and Dyze, marking time facing up.
        EXPECT_EQ(p->record().pc_sprite(0)->position().x, 1057);
        EXPECT_EQ(p->record().pc_sprite(3)->position().x, 1192);
        for (int k = 0; k < 8; ++k) {
            g.advance_seconds(0.15);
            const std::string pic = p->record().pc_sprite(2)->picture();
            EXPECT_TRUE(pic.rfind("pc3_", 0) == 0 && std::stoi(pic.substr(4)) >= 9 && std::stoi(pic.substr(4)) <= 12) << pic;
        }
        next();
        EXPECT_EQ(row_id(p), "defeated");
        EXPECT_TRUE(p->record().mes_window->visible());

        expect_beat(p, "why_here", 6);
        EXPECT_EQ(g.music(), "bgm_e9.mp3");
        EXPECT_TRUE(g.shown(fig(p, "bikuni")));
        expect_beat(p, "kaya_named", 2);
        EXPECT_TRUE(flame_shown(p)) << "the flame";
        expect_beat(p, "spirit_speaks", 7);
        EXPECT_EQ(g.music(), "bgm_e3.mp3");
        EXPECT_FALSE(flame_shown(p));
        EXPECT_TRUE(g.shown(fig(p, "saint")));

        // The crest's circle: frames 2 to 10 every 0.8 s, gone 8 s after the line.
        ASSERT_TRUE(tap_to(p, "crest_circle"));
        engine::Sprite* circle = fig(p, "circle");
        EXPECT_TRUE(g.shown(circle));
        EXPECT_EQ(circle->picture(), "his1.png");
        for (int frame = 2; frame <= 10; ++frame) {
            g.advance_seconds(0.8);
            EXPECT_EQ(circle->picture(), "his" + std::to_string(frame) + ".png");
        }
        g.advance_seconds(0.85);
        EXPECT_FALSE(g.shown(circle));
        wait_out_action(3);
        EXPECT_EQ(get_int("animestop"), 0);

        expect_beat(p, "quake", 6);
        expect_beat(p, "puppeteer", 12);
        ASSERT_TRUE(tap_to(p, "the_root"));
        engine::Sprite* words1 = fig(p, "words1");
        g.advance_seconds(1.0);
        EXPECT_EQ(words1->picture(), english ? "ribi3_eng.png" : "ribi3.png");
        wait_out_action(9);

        // The last line takes no tap: pictures 6 to 14 and the fight follow by themselves.
        set_int("start_pos", 77);
        ASSERT_TRUE(tap_to(p, "veil_battle"));
        for (int i = 0; i < 5; ++i) next();
        EXPECT_EQ(row_id(p), "veil_battle");
        g.advance_seconds(3);
        EXPECT_EQ(fig(p, "words2")->picture(), english ? "ribi7_eng.png" : "ribi7.png");
        EXPECT_TRUE(scene_requests().empty());
        ASSERT_TRUE(until_request(24));
        EXPECT_EQ(last_request(), (SceneRequest{"Battle", 0, 3.0f}));
        EXPECT_EQ(fig(p, "words2")->picture(), english ? "ribi14_eng.png" : "ribi14.png");
        for (const char* k : {"event_battle", "battle_flg"}) EXPECT_EQ(get_int(k), 1) << k;
        EXPECT_EQ(get_int("bposx"), 1102);
        EXPECT_EQ(get_int("bposy"), 2520);
        EXPECT_EQ(get_int("bmove"), 9);
        EXPECT_EQ(get_int("start_pos"), 77) << "the fight's return writes it, not the floor";
        EXPECT_EQ(battle::story_lineup(128, 270), (battle::Lineup{225, 0, 0}));
        EXPECT_EQ(get_int("map111flg"), 3);
        // Past its last step the chain does nothing more: one fight asked for, taps inert.
        next();
        g.advance_seconds(5);
        EXPECT_EQ(scene_requests().size(), 1u);
    }
}

TEST_F(LastFights, TheSecondWinOpensTheFarewellWhoseDarknessGoesUntilLoussierRunsAfterSid) {
    place::PlaceLayer* p = after_fight(4, 40);
    EXPECT_EQ(g.music(), "bgm_e7.mp3");
    g.advance_seconds(0.2);
    ASSERT_EQ(p->kaiwa_no, 25);
    EXPECT_EQ(get_int("voice_event"), 208);
    EXPECT_EQ(p->record().pc_sprite(1)->z(), 4) << "Loussier in front of Sid";
    // The darkness goes round 1 to 7, one picture every 0.1 s.
    engine::Sprite* dark = fig(p, "dark");
    EXPECT_TRUE(g.shown(dark));
    std::string seen;
    for (int i = 0; i < 9; ++i) {
        seen += dark->picture().substr(4, 1);
        g.advance_seconds(0.1);
    }
    EXPECT_EQ(seen, "123456712");
    next();
    ASSERT_EQ(row_id(p), "did_we_win");
    EXPECT_EQ(get_int("animestop"), 1) << "the second line opens on a beat";
    wait_out_action(2);
    expect_beat(p, "wait_sid", 2);
    EXPECT_FALSE(p->record().pc_sprite(0)->visible()) << "Sid is gone into the dark";
    expect_beat(p, "sid_gone", 6);
    const std::string stopped = dark->picture();
    g.advance_seconds(0.5);
    EXPECT_EQ(dark->picture(), stopped) << "the darkness stops going round";
    expect_beat(p, "old_pact", 14);
    expect_beat(p, "the_light", 2);
    EXPECT_EQ(g.music(), "");

    // The last row: 5 s under the cover, then the ending's first stage in 3 s, the music stopped.
    set_int("start_pos", 77);
    set_scene_opener(nullptr);  // the ending is only asked for: the keys stay as the floor left them
    ASSERT_TRUE(tap_to(p, "under_the_cover"));
    next();
    g.advance_seconds(4.5);
    EXPECT_TRUE(scene_requests().empty());
    ASSERT_TRUE(until_request(1));
    EXPECT_EQ(last_request(), (SceneRequest{"Map112_1", 1, 3.0f}));
    EXPECT_EQ(get_int("start_pos"), 1);
    EXPECT_EQ(get_int("map111flg"), 4) << "the step is kept for a continue";
    EXPECT_EQ(g.music(), "");
    next();
    g.advance_seconds(5);
    EXPECT_EQ(scene_requests().size(), 1u) << "nothing runs after the hand-over";
}

TEST_F(LastFights, ALossOrAContinueFindsTheFightsWhereTheStepLeftThem) {
    // A won fight's return: the first to entry 39 and step 3, the second to 40 and 4.
    struct Won { int flg, entry, next_flg; } won[] = {{2, 39, 3}, {3, 40, 4}};
    for (const Won& w : won) {
        SCOPED_TRACE(w.entry);
        set_int("map111flg", w.flg);
        flush();
        const content::BattleReturnRow* row = content::battle_return_for(128);
        ASSERT_NE(row, nullptr);
        EXPECT_NE(row->file.find("Map111_1"), std::string::npos);
        EXPECT_EQ(row->entry, w.entry);
        for (const content::ReturnWrite& k : row->writes) {
            if (k.key == "map111flg") { EXPECT_EQ(k.value.value({}), w.next_flg); }
            if (k.key == "start_pos") { EXPECT_EQ(k.value.value({}), w.entry); }
        }
    }
    // Lost, the step stays: the first fight's talk comes again on foot, and after a lost second
    // the stairs down lower 3 to 2 (the exit table holds that row).
    {
        place::PlaceLayer* p = after_fight(2, 38);
        stand(p, 1102, 2205, 9);
        walk(p, 1, 1);
        g.advance_seconds(0.3);
        EXPECT_EQ(p->kaiwa_no, 23);
    }
    // A continue after the second win opens its end and the farewell again; with 3 the first floor.
    struct Continue { int flg, x, y, talk; } cases[] = {{4, 1102, 2520, 25}, {3, 967, 765, 0}};
    for (const Continue& c : cases) {
        SCOPED_TRACE(c.flg);
        place::PlaceLayer* p = after_fight(c.flg, 0);
        EXPECT_EQ(p->pc_x, c.x);
        EXPECT_EQ(p->pc_y, c.y);
        g.advance_seconds(0.2);
        EXPECT_EQ(p->kaiwa_no, c.talk);
        if (c.talk) { EXPECT_EQ(g.music(), "bgm_e7.mp3"); }
    }
}

}  // namespace
}  // namespace ril::test
