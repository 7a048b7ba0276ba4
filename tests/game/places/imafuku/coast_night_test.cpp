// The coast village's story night on the real scenes: the evening arrival splitting the party,
// the potato shop bringing the night, Kaya asleep, leaving the room and in the bar, Zuzize waking
// alone, the bar talk with its free rest, and the morning mending the party at stage 102.
#include <string>
#include <string_view>

#include "game/core/Continue.hpp"
#include "game/services/rules/MenuSpells.hpp"
#include "imafuku_fixture.hpp"

namespace ril::test {
namespace {

class CoastNight : public ImafukuTest {
protected:
    place::ContentPlace* village(int stage, int flag, int entry, int members = 1) {
        set_int("map72flg", flag);
        set_int("member", members);
        return static_cast<place::ContentPlace*>(build("Map72_1", stage, entry));
    }
    // The scene the night reopens at `entry` through `fade` seconds, once its fade has run.
    place::PlaceLayer* reopened(int entry, float fade, double within) {
        EXPECT_TRUE(until_request(within)) << "entry " << entry;
        expect_opened("Map72_1", entry, fade);
        clear_scene_requests();
        place::PlaceLayer* next_scene = arrived();
        EXPECT_NE(next_scene, nullptr);
        g.advance_seconds(0.3);
        return next_scene;
    }
    // Taps to row `id`, where a walk holds taps until it gives the window back.
    void walk_at(place::PlaceLayer* p, std::string_view id, double seconds) {
        ASSERT_TRUE(step_to(p, id));
        EXPECT_EQ(get_int("animestop"), 1);
        next();
        EXPECT_EQ(row_id(p), id) << "taps wait for the walk";
        g.advance_seconds(seconds);
        EXPECT_EQ(get_int("animestop"), 0);
    }
    // Who speaks the line on screen: "" for no plate, else the face shown ("plate" for none).
    static std::string speaker(place::PlaceLayer* p) {
        if (!p->record().name_label->visible()) return "";
        return p->record().pc_face->visible() ? p->record().pc_face->picture() : "plate";
    }
};

TEST_F(CoastNight, TheEveningArrivalSplitsThePartyAndReopensTheVillage) {
    place::ContentPlace* p = village(100, 0, 0, 2);
    g.advance_seconds(0.3);
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_FALSE(p->record().pc_sprite(1)->visible()) << "Kaya walks as her own figure";
    g.advance_seconds(2.0);
    ASSERT_EQ(p->kaiwa_no, 22);
    EXPECT_EQ(get_int("voice_event"), 139);
    walk_at(p, "kaya_strange", 3.2);
    ASSERT_TRUE(step_to(p, "stranger_still"));
    EXPECT_EQ(speaker(p), "face6_18.png");
    EXPECT_EQ(get_int("story_flg"), 100);
    next();
    EXPECT_EQ(speaker(p), "") << "the closing line has no speaker";
    place::PlaceLayer* v = reopened(0, 3.0f, 0.5);
    EXPECT_EQ(get_int("story_flg"), 101);
    EXPECT_EQ(get_int("member"), 1);
    EXPECT_EQ(get_int("member2"), 7);
    g.advance_seconds(2.5);
    EXPECT_EQ(v->kaiwa_no, 0) << "no trigger at 101";
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_EQ(v->pc_x, 427);
    EXPECT_EQ(v->pc_y, 1080);
    EXPECT_EQ(v->record().pc_sprite(0)->picture(), "pc6_13.png");
    EXPECT_FALSE(v->record().pc_sprite(1)->visible()) << "Zuzize walks alone";
}

TEST_F(CoastNight, ThePotatoShopBringsTheNightUntilZuzizeWakesAlone) {
    place::ContentPlace* p = village(101, 0, 0);
    // The potato seller, across his counter.
    look(p, 1642, 1530, 9);
    ASSERT_EQ(p->kaiwa_no, 11);
    ok();
    EXPECT_EQ(get_int("eventstop"), 1);
    ASSERT_TRUE(step_to_last(p));
    EXPECT_EQ(get_int("map72flg"), 0);
    next();
    EXPECT_EQ(p->kaiwa_cnt, 0) << "the touch after the last line closes";
    EXPECT_EQ(get_int("map72flg"), 1);
    EXPECT_EQ(get_int("eventstop"), 0);
    // At once the seller has only the night's two lines.
    look(p, 1642, 1530, 9);
    ok();
    next();
    EXPECT_TRUE(on_last_line(p));
    next();
    EXPECT_EQ(p->kaiwa_cnt, 0);

    // Kaya asleep in the room: the room darkens and the night goes on at entry 7.
    place::ContentPlace* room = village(101, 1, 3);
    look(room, 517, 855, 9);
    ASSERT_EQ(room->kaiwa_no, 5);
    ok();
    EXPECT_EQ(get_int("voice_event"), 140);
    ASSERT_TRUE(step_to_last(room));
    next();
    EXPECT_TRUE(scene_requests().empty());
    place::PlaceLayer* leaving = reopened(7, 2.0f, 3.5);
    EXPECT_EQ(leaving->kaiwa_no, 6);
    EXPECT_FALSE(leaving->record().pc_sprite(0)->visible());
    EXPECT_EQ(g.music(), "") << "silence";
    ASSERT_TRUE(step_to_last(leaving));
    next();
    place::PlaceLayer* bar = reopened(8, 2.0f, 6.5);
    EXPECT_EQ(bar->kaiwa_no, 4);
    EXPECT_EQ(get_int("voice_event"), 141);
    EXPECT_EQ(g.music(), "bgm_f6.mp3");
    EXPECT_EQ(get_int("animestop"), 1) << "Kaya walks to the counter";
    g.advance_seconds(4.5);
    ASSERT_TRUE(step_to_last(bar));
    next();
    place::PlaceLayer* waking = reopened(9, 2.0f, 0.5);
    EXPECT_EQ(waking->kaiwa_no, 7);
    EXPECT_EQ(get_int("voice_event"), 142);
    ASSERT_TRUE(step_to_last(waking));
    EXPECT_EQ(get_int("map72flg"), 1);
    next();
    EXPECT_EQ(waking->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("map72flg"), 2);
    EXPECT_EQ(get_int("eventstop"), 0);
    g.advance_seconds(1.0);
    EXPECT_EQ(waking->kaiwa_no, 0) << "the wake-up does not come again";
    EXPECT_EQ(menu_rules::dungeon_check(6), 1) << "the warp is refused for the night";
}

TEST_F(CoastNight, TheBarTalkEndsInAFreeRestAndTheMorningMendsTheParty) {
    // The rest refills Zuzize, who walks alone, unless he has fallen; it costs nothing.
    place::PlaceLayer* room = nullptr;
    for (int hp : {5, 0}) {
        SCOPED_TRACE(hp);
        set_int("gold2", 77);
        set_int("now_hp6", hp);
        place::ContentPlace* bar = village(101, 2, 5);
        look(bar, 832, 900, 9);
        ASSERT_EQ(bar->kaiwa_no, 3);
        ok();
        EXPECT_EQ(get_int("eventstop"), 1);
        EXPECT_EQ(get_int("voice_event"), 143);
        tap_to(bar, line_of(bar, "meddling") - 1);
        EXPECT_EQ(g.music(), "bgm_f6.mp3") << "up to the line before the hostess's advice";
        struct Music { const char* row; const char* music; } music[] = {
            {"meddling", "bgm_e2.mp3"},
            {"not_that", "bgm_e3.mp3"},
            {"king_to_be", "bgm_e4.mp3"},
            {"heart_pounding", "bgm_e2.mp3"},
        };
        for (const Music& m : music) {
            ASSERT_TRUE(step_to(bar, m.row));
            EXPECT_EQ(g.music(), m.music) << m.row;
        }
        ASSERT_TRUE(step_to_last(bar));
        next();
        g.advance_seconds(5.5);
        EXPECT_TRUE(scene_requests().empty()) << "the night is still dark";
        room = reopened(10, 3.0f, 1.0);
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(get_int("now_hp6"), hp ? 300 : 0);
        EXPECT_EQ(get_int("gold2"), 77) << "for nothing";
    }

    EXPECT_EQ(room->kaiwa_no, 8);
    EXPECT_EQ(get_int("voice_event"), 144);
    EXPECT_EQ(g.music(), "bgm_e11.mp3");
    EXPECT_FALSE(room->record().pc_sprite(0)->visible()) << "the figures play the party";
    walk_at(room, "good_morning", 4.2);
    walk_at(room, "you_know", 4.2);
    ASSERT_TRUE(step_to_last(room));
    next();
    EXPECT_EQ(get_int("story_flg"), 101);
    place::PlaceLayer* v = reopened(1, 3.0f, 4.0);
    EXPECT_EQ(get_int("story_flg"), 102);
    EXPECT_EQ(get_int("map72flg"), 3);
    EXPECT_EQ(get_int("member"), 2);
    EXPECT_EQ(v->pc_x, 652);
    EXPECT_EQ(v->pc_y, 1260);
    EXPECT_EQ(v->record().pc_sprite(0)->picture(), "pc6_5.png");
    EXPECT_TRUE(v->record().pc_sprite(1)->visible()) << "the party is whole";
    EXPECT_EQ(g.music(), "bgm_f4.mp3");
    g.advance_seconds(1.0);
    EXPECT_EQ(v->kaiwa_no, 0);
}

TEST_F(CoastNight, AContinueDuringTheNightRestartsItAtThePotatoShopWithThePartySplit) {
    set_int("lastmap", 172);
    set_int("map72flg", 2);
    set_int("member", 1);
    set_int("story_flg", 101);
    flush();
    ASSERT_EQ(continue_game(), ContinueResult::Opened);
    EXPECT_EQ(get_int("map72flg"), 0);
    auto* p = dynamic_cast<place::ContentPlace*>(arrived());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->pc_x, 427);
    EXPECT_EQ(p->pc_y, 1080);
    EXPECT_FALSE(p->record().pc_sprite(1)->visible()) << "still split";
    look(p, 1642, 1530, 9);
    ASSERT_EQ(p->kaiwa_no, 11);
    EXPECT_EQ(p->kaiwa_max, 7) << "the potato shop's evening talk again";
}

TEST_F(CoastNight, TheBarTalksSpeakersAndSleepingVoicesByLanguage) {
    for (int n = 1; n <= 113; ++n) g.put_data_file("event143_" + std::to_string(n) + ".mp3");
    // Every one of these lines plays its voice (named by its line) with the button in Japanese; in
    // English Kaya's mumble has no speaker (so no voice) and the sleep-talk after "silly prince"
    // plays without the button.
    struct Row { const char* row; const char* ja; const char* en; bool en_button, en_voiced; } rows[] = {
        {"late_apology", "plate", "face6_1.png", true, true},
        {"kaya_mumbles", "face7_1.png", "", false, false},
        {"always_thought", "face7_1.png", "face7_4.png", true, true},
        {"holy_swordsman", "face7_1.png", "face7_9.png", true, true},
        {"silly_prince", "", "face7_20.png", true, true},
        {"munya", "", "", false, true},
        {"sleep_breath", "", "", false, true},
        {"zuzize_ah", "plate", "face6_2.png", true, true},
        {"same_thought", "plate", "face6_2.png", true, true},
    };
    for (int english : {0, 1}) {
        SCOPED_TRACE(english ? "English" : "Japanese");
        set_int("english", english);
        place::ContentPlace* bar = village(101, 2, 5);
        look(bar, 832, 900, 9);
        ok();
        for (const Row& r : rows) {
            SCOPED_TRACE(r.row);
            g.clear_audio();
            ASSERT_TRUE(step_to(bar, r.row));
            EXPECT_EQ(speaker(bar), english ? r.en : r.ja);
            EXPECT_EQ(bar->nodes.voice_menu->visible(), !english || r.en_button);
            EXPECT_EQ(g.played("play_effect", g.data_folder() + "event143_" + std::to_string(bar->kaiwa_cnt) + ".mp3"),
                      !english || r.en_voiced);
        }
    }
}

}  // namespace
}  // namespace ril::test
