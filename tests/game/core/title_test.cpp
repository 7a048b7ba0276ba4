// The title scene through the harness: splash, language page, title page, the question, new game
// and the pad-layout choice; the start-up hooks.
#include <gtest/gtest.h>

#include "engine/director.hpp"
#include "engine/launch.hpp"
#include "engine/sprite.hpp"
#include "game/AppDelegate.hpp"
#include "game/core/Keys.hpp"
#include "recording_store.hpp"
#include "title_util.hpp"

using namespace ril;
using ril_test::button_pictures;
using ril_test::shown;
using ril_test::TitleRun;

namespace {

TEST(Title, SplashAloneThenTheLanguagePageWhenAllVoicesAreThere) {
    TitleRun t;
    // With the version at 14 the splash leads to the language page with no download notice or
    // progress in between.
    t.g.store().set_int("sound_data_version", 14);
    // A size other than 26 is stored first, so the 26 read after one frame must have been written
    // by the start-up.
    t.g.store().set_int("msize", 30);
    ASSERT_TRUE(t.g.start_app());
    t.g.advance(1);
    EXPECT_EQ(t.g.store().get_int("msize"), 26);
    // One comparison covers both directions: the splash has to be visible and every other child of
    // the layer hidden.
    for (engine::Node* n : n1.layer->children()) EXPECT_EQ(shown(n), n == n1.splash) << n->picture();
    EXPECT_LT(n1.splash->opacity(), 255);
    // Each wait of 3.05 s passes the end of one 3 s fade. After the first, the fade-out has run
    // for about 0.05 s and taken some 4 of 255, which is why the opacity is compared with 240 and
    // not with 255.
    t.g.advance_seconds(3.05);
    EXPECT_EQ(n1.layer->splash_step, 1);
    EXPECT_GT(n1.splash->opacity(), 240);
    EXPECT_FALSE(shown(n1.lang_menu));
    t.g.advance_seconds(3.05);
    EXPECT_EQ(n1.layer->splash_step, 2);
    EXPECT_EQ(n1.splash->opacity(), 0);
    EXPECT_TRUE(shown(n1.lang_menu));
    EXPECT_EQ(n1.title_img->picture(), "title0.png");
    EXPECT_TRUE(shown(n1.title_img));
    EXPECT_FALSE(shown(n1.menu4));
    EXPECT_FALSE(shown(n1.notice));
    EXPECT_FALSE(shown(n1.progress));
    EXPECT_FALSE(shown(n1.menu));
    EXPECT_TRUE(t.g.audio().empty()) << "the title plays no music";
}

TEST(Title, TheStillPagesAreDrawnOnceAndTheSplashEveryFrameItFades) {
    TitleRun t;
    t.g.store().set_int("sound_data_version", 14);
    ASSERT_TRUE(t.g.start_app());
    // 6.1 s at 60 frames a second is about 366 frames. The fades end at 6.0 s, some 6 frames
    // earlier, and the margin of 10 below covers those still frames.
    const int splash = static_cast<int>(ril_test::kSplashSeconds * 60);
    EXPECT_GT(t.g.advance_drawn(splash), splash - 10) << "the splash fades in and out";
    EXPECT_EQ(t.g.advance_drawn(600), 0) << "the language page, ten seconds, drawn as the splash went";
    t.choose_language("lang_jp.png");
    // choose_language has already moved past the half-second wait, so a single draw serves the
    // whole ten seconds.
    EXPECT_EQ(t.g.advance_drawn(600), 1) << "the title page, ten seconds";
}

TEST(Title, MainMenuItemsFollowTheOpeningAndTheClear) {
    struct Case {
        int opning, gameclear;
        std::vector<std::string> buttons;
    } cases[] = {
        {0, 0, {"newgame.png"}},
        {0, 1, {"newgame.png"}},
        {1, 0, {"newgame.png", "continue.png"}},
        {1, 1, {"newgame.png", "newgameplus.png", "continue.png"}},
        {1, 2, {"newgame.png", "continue.png"}},
    };
    for (const auto& c : cases) {
        TitleRun t;
        t.g.store().set_int("opning", c.opning);
        t.g.store().set_int("gameclear", c.gameclear);
        // No frame is advanced before the checks: the buttons are in place when run() returns, so
        // the store has to be filled beforehand.
        t.g.run(Newgame::createScene(), true);
        EXPECT_EQ(button_pictures(n1.menu), c.buttons) << c.opning << "/" << c.gameclear;
        // The menu node keeps this position whatever the number of buttons.
        EXPECT_EQ(n1.menu->position(), engine::Vec2(320, 880));
        if (c.buttons.size() == 1) {
            // Alone, new game stands centred.
            engine::Rect box = n1.menu->children()[0]->world_bounding_box();
            EXPECT_FLOAT_EQ(box.x + box.w / 2, 320.0f);
        }
    }
}

TEST(Title, TitlePageInJapanese) {
    TitleRun t;
    // The helper picks lang_jp.png, hence the pictures below without the "_eng" ending.
    t.to_title_page();
    EXPECT_TRUE(shown(n1.menu));
    EXPECT_TRUE(shown(n1.menu3));
    EXPECT_TRUE(shown(n1.pad_caption));
    EXPECT_TRUE(shown(n1.pad_preview));
    EXPECT_TRUE(shown(n1.mes_img));
    EXPECT_FALSE(shown(n1.lang_menu));
    EXPECT_FALSE(shown(n1.notice));
    EXPECT_EQ(n1.title_img->picture(), "title1.png");
    EXPECT_EQ(n1.title_img->position(), engine::Vec2(175, 1050));
    EXPECT_EQ(n1.pad_caption->picture(), "title2.png");
    EXPECT_EQ(n1.mes_img->picture(), "title_mes1.png");
    EXPECT_TRUE(t.g.played("play_effect", "se_btn.mp3"));
}

TEST(Title, WaitNoticeStandsHalfASecondAfterTheLanguageChoice) {
    TitleRun t;
    t.start();
    // Tapped directly, because choose_language advances 0.6 s and would run past the notice.
    ASSERT_TRUE(t.g.tap_picture("lang_eng.png"));
    t.g.advance(1);
    EXPECT_TRUE(shown(n1.notice));
    EXPECT_EQ(n1.notice->text(), "しばらくお待ちください。\n\nPlease wait a moment.");
    EXPECT_FALSE(shown(n1.lang_menu));
    EXPECT_FALSE(shown(n1.title_img));
    // One frame and 0.4 s make about 0.42 s, still short of the half second; the further 0.2 s
    // makes about 0.62 s, and the page has changed.
    t.g.advance_seconds(0.4);
    EXPECT_FALSE(shown(n1.menu));
    t.g.advance_seconds(0.2);
    EXPECT_TRUE(shown(n1.menu));
    EXPECT_FALSE(shown(n1.notice));
}

TEST(Title, ChoosingEnglishRewritesTheTextsBeforeTheTitlePage) {
    TitleRun t;
    // The recording store has to be in force before start(), which writes through whichever store
    // is current.
    auto& rec = ril_test::use_recording_store();
    t.start();
    // Drops the start-up's writes, so that the positions below count from the language choice.
    rec.clear_log();
    t.choose_language("lang_eng.png");
    EXPECT_EQ(get_int("english"), 1);
    // Gives the place of a key's first write in the log, or -1 if it was never written.
    auto pos = [&](const std::string& k) {
        for (std::size_t i = 0; i < rec.writes.size(); ++i)
            if (rec.writes[i].key == k) return static_cast<long>(i);
        return -1L;
    };
    ASSERT_GE(pos("english"), 0);
    // The language flag must be written before the texts. A missing "job1" fails here as well,
    // since -1 is below any position of "english".
    EXPECT_GT(pos("job1"), pos("english"));
    EXPECT_GE(pos("casino_data4"), 0);
    EXPECT_EQ(n1.title_img->picture(), "title1_eng.png");
    EXPECT_EQ(n1.pad_caption->picture(), "title2_eng.png");
    EXPECT_EQ(n1.mes_img->picture(), "title_mes1_eng.png");
}

TEST(Title, ChoosingTheLanguageInForceWritesNothing) {
    struct Case {
        int english;
        const char* button;
    } cases[] = {{0, "lang_jp.png"}, {1, "lang_eng.png"}};
    for (const auto& c : cases) {
        TitleRun t;
        auto& rec = ril_test::use_recording_store();
        rec.preload("english", c.english);
        rec.preload("sound_data_version", 14);
        t.g.run(Newgame::createScene(), true);
        t.g.advance_seconds(ril_test::kSplashSeconds);
        // Emptied after the splash, so writes made while the page came up don't count.
        rec.clear_log();
        t.choose_language(c.button);
        // Without this check an empty log could just mean that the tap never led to the title
        // page.
        ASSERT_TRUE(shown(n1.menu));
        // Only the button sound's own bookkeeping.
        EXPECT_EQ(rec.written_keys(), std::set<std::string>{"sename"}) << c.button;
    }
}

TEST(Title, NewGameQuestionAnsweredNoRestoresThePage) {
    TitleRun t;
    t.g.store().set_int("opning", 1);
    t.to_title_page();
    // The dump is kept as text and compared after the "no" answer, which also catches changes the
    // single checks don't name.
    const std::string page = t.g.dump();
    ASSERT_TRUE(t.g.tap_picture("newgame.png"));
    t.g.advance(1);
    EXPECT_EQ(n1.layer->select_flg, 1);
    EXPECT_EQ(n1.mes_img->picture(), "title_mes2.png");
    EXPECT_TRUE(shown(n1.menu2));
    EXPECT_TRUE(shown(n1.mes_img));
    EXPECT_FALSE(shown(n1.menu));
    EXPECT_FALSE(shown(n1.menu3));
    EXPECT_FALSE(shown(n1.pad_caption));
    EXPECT_FALSE(shown(n1.pad_preview));
    ASSERT_TRUE(t.g.tap_picture("no.png"));
    t.g.advance(1);
    EXPECT_EQ(t.g.dump(), page);
    // While select_flg is 1 the main menu takes no choice, so it has to return to 0; the second
    // tap on new game proves that it does.
    EXPECT_EQ(n1.layer->select_flg, 0);
    ASSERT_TRUE(t.g.tap_picture("newgame.png"));
    t.g.advance(1);
    EXPECT_TRUE(shown(n1.menu2)) << "the menu works again";
}

TEST(Title, PressesWhileTheQuestionIsOpenOnlyPlayTheButtonSound) {
    TitleRun t;
    t.g.store().set_int("opning", 1);
    // Both flags are needed for the new game plus button to exist, and they also give the main
    // menu its full three buttons.
    t.g.store().set_int("gameclear", 1);
    t.to_title_page();
    ASSERT_TRUE(t.g.tap_picture("newgameplus.png"));
    t.g.advance(1);
    EXPECT_EQ(n1.mes_img->picture(), "title_mes4.png");
    const std::string page = t.g.dump();
    // Forgets the sounds of the taps that led here, so only the presses below are counted.
    t.g.clear_audio();
    // The main menu and the pad layouts are hidden now; their call-backs are reached directly.
    for (engine::Node* b : n1.menu->children()) n1.layer->PushSelect(b);
    n1.layer->PushSelect3(n1.phbtn1);
    t.g.advance(1);
    EXPECT_EQ(t.g.dump(), page);
    // 2 is the choice made by the new game plus tap; a press that got through would have replaced
    // it.
    EXPECT_EQ(n1.layer->select_no, 2);
    // An accepted press on a pad layout stores key_pos at once, so its absence shows that this one
    // was ignored.
    EXPECT_FALSE(t.g.store().has("key_pos"));
    EXPECT_TRUE(ril::scene_requests().empty());
    int effects = 0;
    for (const auto& e : t.g.audio())
        if (e.kind == "play_effect") {
            EXPECT_EQ(e.name, "se_btn.mp3");
            ++effects;
        }
    // Four presses were made, three on the main menu and one on a pad layout, but three sounds are
    // expected. Each has to be se_btn.mp3; the se_select.mp3 of an accepted layout press must not
    // appear.
    EXPECT_EQ(effects, 3);
}

TEST(Title, YesWritesTheInitialStateAndOpensTheShrine) {
    struct Case {
        const char* item;
        int plus;
        const char* after_yes;
    } cases[] = {{"newgame.png", 0, "title_mes3.png"}, {"newgameplus.png", 1, "title_mes5.png"}};
    for (const auto& c : cases) {
        TitleRun t;
        t.g.store().set_int("opning", 1);
        t.g.store().set_int("gameclear", 1);
        // A stage other than 0, so that the 0 found after the answer can only come from writing
        // the initial state.
        t.g.store().set_int("story_flg", 50);
        t.to_title_page();
        ASSERT_TRUE(t.g.tap_picture(c.item));
        t.g.advance(1);
        ASSERT_TRUE(t.g.tap_picture("yes.png"));
        t.g.advance(1);
        EXPECT_EQ(t.g.store().get_int("newgameplus"), c.plus);
        // The message after "yes" depends on which game was chosen, and it already stands one
        // frame after the tap, before any scene is requested.
        EXPECT_EQ(n1.mes_img->picture(), c.after_yes);
        EXPECT_FALSE(shown(n1.menu2));
        EXPECT_TRUE(ril::scene_requests().empty()) << "the answer stands 0.2 s first";
        t.g.advance_seconds(0.2);
        // Exactly one request: a second one would mean that the delayed step ran twice.
        ASSERT_EQ(ril::scene_requests().size(), 1u);
        EXPECT_EQ(ril::scene_requests()[0], (ril::SceneRequest{"Map10_1", 0, 2.0f}));
        EXPECT_EQ(t.g.store().get_int("story_flg"), 0) << "initial state written";
        // The room records itself while it is built, so lastmap is already 300 although the
        // transition is still running.
        EXPECT_EQ(t.g.store().get_int("lastmap"), 300) << "the shrine's first room was built";
        EXPECT_TRUE(t.g.in_transition());
        // Lets the transition end before this row's game is destroyed and the next one starts.
        t.g.finish_transition();
    }
}

TEST(Title, PadLayoutFromKeyPos) {
    struct Case {
        int key_pos;  // 0: absent
        int shown;
    } cases[] = {{0, 2}, {1, 1}, {2, 2}, {3, 3}, {7, 2}};
    // Row 0 leaves the key unset, and 7 is outside the layouts; both fall back to layout 2.
    for (const auto& c : cases) {
        TitleRun t;
        if (c.key_pos) t.g.store().set_int("key_pos", c.key_pos);
        t.g.run(Newgame::createScene(), true);
        engine::MenuItemImage* b[] = {n1.phbtn1, n1.phbtn2, n1.phbtn3};
        for (int i = 1; i <= 3; ++i) {
            // The chosen button carries the "_push" picture in both its normal and its pressed
            // state. With key_pos 3 the row reads ph1.png, ph2.png, ph3_push.png and the preview
            // phb3.png.
            std::string want = "ph" + std::to_string(i) + (i == c.shown ? "_push.png" : ".png");
            EXPECT_EQ(b[i - 1]->picture(), want) << c.key_pos;
            EXPECT_EQ(b[i - 1]->pressed_picture(), want) << c.key_pos;
        }
        EXPECT_EQ(n1.pad_preview->picture(), "phb" + std::to_string(c.shown) + ".png");
    }
}

TEST(Title, PadLayoutPressWritesKeyPosAtOnce) {
    TitleRun t;
    t.to_title_page();
    // The page already shows layout 2, but a default that is merely displayed must not be stored.
    EXPECT_FALSE(t.g.store().has("key_pos"));
    ASSERT_TRUE(t.g.tap_picture("ph1.png"));
    // No frame passes between the tap and this check, so the write has to happen in the press
    // itself.
    EXPECT_EQ(t.g.store().get_int("key_pos"), 1);
    EXPECT_TRUE(t.g.played("play_effect", "se_select.mp3"));
    EXPECT_EQ(n1.phbtn1->picture(), "ph1_push.png");
    EXPECT_EQ(n1.phbtn2->picture(), "ph2.png");
    EXPECT_EQ(n1.pad_preview->picture(), "phb1.png");
    // The second press checks that the earlier button loses its highlight, not just that the new
    // one gains it.
    ASSERT_TRUE(t.g.tap_picture("ph3.png"));
    EXPECT_EQ(t.g.store().get_int("key_pos"), 3);
    EXPECT_EQ(n1.phbtn1->picture(), "ph1.png");
    EXPECT_EQ(n1.phbtn3->picture(), "ph3_push.png");
    EXPECT_EQ(n1.pad_preview->picture(), "phb3.png");
}

TEST(Title, RecordIsClearedWhenTheTitleGoes) {
    TitleRun t;
    t.g.run(Newgame::createScene(), true);
    ASSERT_NE(n1.layer, nullptr);
    // An empty scene takes the title's place. n1 outlives the scene, so pointers left in it would
    // refer to destroyed nodes; they have to be null again.
    t.g.run(engine::Scene::create(), true);
    t.g.advance(1);
    EXPECT_EQ(n1.layer, nullptr);
    EXPECT_EQ(n1.menu, nullptr);
}

TEST(Title, StartUpHooks) {
    TitleRun t;
    auto& rec = ril_test::use_recording_store();
    ASSERT_TRUE(t.g.start_app());
    EXPECT_FALSE(rec.flush_at.empty());
    ASSERT_NE(n1.layer, nullptr);
    EXPECT_EQ(t.g.scene(), n1.scene);
    // The first scene is put up directly, without a transition.
    EXPECT_FALSE(t.g.in_transition());

    auto app = ril::make_app_delegate();
    // Clears the start-up's writes and flushes, so the empty logs at the end speak for the two
    // hooks alone: going to the background and back stops and restarts the animation and leaves
    // the store untouched.
    rec.clear_log();
    app->did_enter_background();
    EXPECT_FALSE(engine::director().animating());
    app->will_enter_foreground();
    EXPECT_TRUE(engine::director().animating());
    EXPECT_TRUE(rec.writes.empty());
    EXPECT_TRUE(rec.flush_at.empty());
}

TEST(Title, StartOverrideOpensThatSceneInsteadOfTheTitle) {
    TitleRun t;
    // A class with no scene of its own (the host refuses such a name; the start-up does not), so
    // its placeholder page shows the name.
    engine::set_start_override(engine::StartOverride{"Map999_1", 3});
    // The result is kept and the override removed before anything is asserted: a failed ASSERT
    // leaves the test at once, and the override would then still hold for the tests that follow.
    bool ok = t.g.start_app();
    engine::set_start_override(std::nullopt);
    ASSERT_TRUE(ok);
    // Must hold before back() is called, which is undefined on an empty list.
    ASSERT_FALSE(ril::scene_requests().empty());
    EXPECT_EQ(ril::scene_requests().back(), (ril::SceneRequest{"Map999_1", 3, 0.0f}));
    EXPECT_TRUE(t.g.find_text_containing("Map999_1"));
}

}  // namespace
