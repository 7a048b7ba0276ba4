// The host's keys: replays of key lines drive the on-screen pad and buttons as taps would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/keys.hpp"
#include "engine/focus.hpp"
#include "engine/headless.hpp"
#include "engine/sprite.hpp"
#include "game/battle/Battle.hpp"
#include "game/core/Common_data.hpp"
#include "game/scenes/KeyLayer.hpp"
#include "game/scenes/talk_scene_fixture.hpp"
#include "support/host_run.hpp"
#include "support/temp_dir.hpp"

namespace ril::test {
namespace {

class KeyPresses : public TalkSceneTest {
protected:
    // Plays `script` headless through the key map, as `ril --headless --replay` does.
    void play(const std::string& script) {
        std::string why;
        auto events = engine::parse_replay(script, &why);
        ASSERT_TRUE(events) << why;
        engine::HeadlessRun run;
        run.replay = *events;
        run.keys = &keys;
        auto r = engine::run_headless(run);
        ASSERT_TRUE(r.ok) << r.error;
    }
    std::ostringstream out, err;
    host::KeyMap keys{out, err};
};

TEST_F(KeyPresses, ArrowsAndWasdWalkTheFirstTownAndWorldMapAsThePadsFingerDoes) {
    set_int("encount_cancel", 1);
    flush();
    struct Case {
        const char* key;
        const char* arrow;
    } cases[] = {{"Up", "ue.png"}, {"w", "ue.png"}, {"Right", "migi.png"}, {"A", "hidari.png"}};
    for (const Case& c : cases) {
        for (bool field : {false, true}) {
            auto reopen = [&] {
                if (field) return open_place("Field1", 1, 1) != nullptr;
                return open_place("Map1", 0, 0) != nullptr;
            };
            auto where = [&] {
                return std::pair{live_place()->pc_x, live_place()->pc_y};
            };
            ASSERT_TRUE(reopen());
            const auto start = where();
            engine::Node* arrow = g.find_picture(c.arrow);
            ASSERT_NE(arrow, nullptr);
            const engine::Vec2 at = harness::Game::centre(arrow);
            std::ostringstream pad;
            pad << "down 0 " << at.x << " " << at.y << "\nat 0.5 up 0 " << at.x << " " << at.y << "\nat 0.8 quit\n";
            play(pad.str());
            const auto by_pad = where();

            ASSERT_TRUE(reopen());
            play(std::string("keydown ") + c.key + "\nat 0.5 keyup " + c.key + "\nat 0.8 quit\n");
            EXPECT_NE(where(), start) << c.key << (field ? " on the world map" : " in the town");
            EXPECT_EQ(where(), by_pad) << c.key << (field ? " on the world map" : " in the town");
            EXPECT_EQ(get_int("move"), 0) << "the arrow is let go with the key";
        }
    }
}

TEST_F(KeyPresses, TheLastHeldArrowSteersAndLettingItGoFallsBackToTheOneStillHeld) {
    g.run(KeyLayer::scene(), true);
    std::vector<int> moves;
    for (const char* line : {"keydown Up", "keydown Right", "keyup Right", "keydown D", "keyup Up", "keyup D"}) {
        play(line);
        moves.push_back(get_int("move"));
    }
    EXPECT_EQ(moves, (std::vector<int>{1, 3, 1, 3, 3, 0}));
    EXPECT_EQ(btn_migi->picture(), "migi.png");
    play("key Return");  // the pad's OK
    EXPECT_EQ(get_int("move"), 5);
}

TEST_F(KeyPresses, AnArrowHeldThroughAChangeOfSceneWalksOnWithTheNewPad) {
    g.run(KeyLayer::scene(), true);
    play("keydown Up");
    g.run(KeyLayer::scene(), true);  // the new scene never saw the finger go down
    set_int("move", 0);
    play("at 0.05 quit");
    EXPECT_EQ(get_int("move"), 1);
    EXPECT_EQ(btn_ue->picture(), "ue_pushed.png");
    play("keyup Up");
    EXPECT_EQ(get_int("move"), 0);
    EXPECT_EQ(btn_ue->picture(), "ue.png");
}

TEST_F(KeyPresses, YAndNAnswerTheInnsQuestion) {
    struct Case {
        const char* key;
        const char* answer;
        int gold;
    } cases[] = {{"Y", "ごゆっくりお休みください。", 0}, {"N", "またお越しください。", 10}};
    for (const Case& c : cases) {
        set_int("gold", 10);
        place::ContentPlace* town = open_place("Map1", 0, 0);
        ASSERT_NE(town, nullptr);
        walk(town, 3, 10);  // to the inn's counter
        walk(town, 1, 4);
        ASSERT_EQ(town->kaiwa_no, 7);
        // OK on the pad, then Enter on the window: each finishes the line or goes on.
        // OK on the pad, then Enter or Space on the window until the question shows.
        for (const char* k : {"Return", "Space", "Keypad Enter", "Return"}) {
            if (town->rec().yes_no_menu->visible()) break;
            play(std::string("key ") + k + "\nat 0.3 quit");
        }
        ASSERT_TRUE(town->rec().yes_no_menu->visible());
        play(std::string("key ") + c.key + "\nat 0.2 quit");
        EXPECT_EQ(town->talk.text(), c.answer) << c.key;
        EXPECT_FALSE(town->rec().yes_no_menu->visible());
        // Enter goes on until the night begins or the talk ends (a further one would talk again).
        for (int i = 0; i < 4 && town->yado_cnt == 0 && town->kaiwa_cnt != 0; ++i) play("key Return\nat 0.3 quit");
        g.advance_seconds(3);
        EXPECT_EQ(get_int("gold"), c.gold) << c.key;
    }
}

TEST_F(KeyPresses, EscapeOpensTheMenuWhereThereIsNothingToGoBackFromAndClosesIt) {
    place::ContentPlace* town = open_place("Map1", 0, 0);
    ASSERT_NE(town, nullptr);
    play("key Escape\nat 0.5 quit");
    EXPECT_EQ(get_int("menu"), 1);
    EXPECT_EQ(g.find_picture("menu.png"), nullptr);
    play("key Backspace\nat 0.5 quit");
    EXPECT_EQ(get_int("menu"), 0);
    EXPECT_NE(g.find_picture("menu.png"), nullptr);
}

// A scene that records every touch, with the given pictures in a row.
engine::Scene* recording(std::vector<engine::Vec2>& began, std::vector<std::string> pictures) {
    auto* scene = engine::Scene::create();
    auto* layer = engine::Layer::create();
    scene->add_child(layer);
    float x = 100;
    for (const std::string& p : pictures) {
        auto* s = engine::Sprite::create(p);
        s->set_position({x, 500});
        layer->add_child(s);
        x += 200;
    }
    engine::TouchListener l;
    l.began = [&began](const engine::Touch& t) {
        began.push_back(t.location);
        return true;
    };
    layer->add_touch_listener(l);
    return scene;
}

TEST_F(KeyPresses, AKeyWithNoButtonOnScreenDoesNothing) {
    std::vector<engine::Vec2> began;
    g.run(recording(began, {"yes.png", "kazari.png"}), true);
    // Only Y finds its button; the rest have nothing to press, or are no keys of ours.
    play("key N\nkey Escape\nkey Up\nkey Return\nkey Q\nkey Y\nkey Left Shift\nat 0.2 quit");
    ASSERT_EQ(began.size(), 2u);
    EXPECT_EQ(began[0], (engine::Vec2{100, 500}));  // Return: the yes of a question
    EXPECT_EQ(began[1], (engine::Vec2{100, 500}));
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "");
}

// A screen with a row of buttons (A, B, C) over a layer that takes a tap anywhere (or the row
// alone on a layer over `scene`).
struct ButtonRow {
    std::vector<std::string> pressed;
    int anywhere = 0;
    engine::Scene* scene;
    engine::Layer* layer = engine::Layer::create();
    std::vector<engine::MenuItemImage*> items;

    explicit ButtonRow(engine::Scene* over = nullptr, float y = 500) : scene(over ? over : engine::Scene::create()) {
        engine::TextureCache::instance().put(
            "row_button.png", std::make_shared<engine::Texture>("row_button.png", 100, 50, std::vector<std::uint8_t>(100 * 50 * 4, 255)));
        scene->add_child(layer);
        engine::TouchListener l;
        l.began = [this](const engine::Touch&) { return ++anywhere, true; };
        if (!over) layer->add_touch_listener(l);
        for (const char* name : {"A", "B", "C"}) {
            items.push_back(engine::MenuItemImage::create("row_button.png", "row_button.png",
                                                          [this, name](engine::Node*) { pressed.push_back(name); }));
            items.back()->set_position(static_cast<float>(items.size()) * 150 - 300, 0);
        }
        engine::Menu* m = engine::Menu::create(items);
        m->set_position(320, y);
        layer->add_child(m);
    }
};

TEST_F(KeyPresses, OffThePadTheArrowsShowAndMoveTheFocusAndEnterTapsItOnce) {
    ButtonRow row;
    g.run(row.scene, true);
    play("key Return");  // no focus shown yet: a tap beside the buttons
    EXPECT_EQ(row.anywhere, 1);
    EXPECT_TRUE(row.pressed.empty());
    play("key Right");  // the first arrow shows the focus where it starts
    EXPECT_TRUE(engine::focus().shown());
    EXPECT_EQ(engine::focus().current(), row.items[0]);
    play("key Right\nkey D\nkey Right\nkey Left\nkey Return");  // to C, staying there, back to B
    EXPECT_EQ(row.pressed, (std::vector<std::string>{"B"}));
    EXPECT_EQ(row.anywhere, 1) << "the button's menu took the tap";
    EXPECT_FALSE(engine::focus().shown()) << "a tap puts the focus away";
    play("key Space");  // so the next Enter goes on as a tap beside the buttons
    EXPECT_EQ(row.anywhere, 2);
    play("key Tab\nkey Return");  // shown again on the button it had
    EXPECT_EQ(row.pressed, (std::vector<std::string>{"B", "B"}));
    play("key Up\nkey Tab\nkeydown Left Shift\nkey Tab\nkey Tab\nkeyup Left Shift\nkey Return");  // Tab wraps round, Shift+Tab back
    EXPECT_EQ(row.pressed, (std::vector<std::string>{"B", "B", "A"}));
    // A button hidden while the focus shows: the focus starts over on the buttons shown now.
    play("key Right\nkey Right");
    row.items[1]->set_visible(false);
    play("key Right\nkey Return");
    EXPECT_EQ(row.pressed, (std::vector<std::string>{"B", "B", "A", "A"}));
}

TEST_F(KeyPresses, WhereThePadShowsTheArrowsWalkAndTabMovesTheFocus) {
    ButtonRow row(KeyLayer::scene(), 1000);
    g.run(row.scene, true);
    play("keydown Right");
    EXPECT_EQ(get_int("move"), 3);
    EXPECT_FALSE(engine::focus().shown());
    play("keyup Right\nkey Tab\nkey Tab");
    EXPECT_TRUE(engine::focus().shown());
    ASSERT_EQ(engine::focus().current(), row.items[1]);
    play("key Return");
    EXPECT_EQ(row.pressed, (std::vector<std::string>{"B"}));
    EXPECT_EQ(get_int("move"), 0) << "the pad's OK is not pressed";
    play("key Return");
    EXPECT_EQ(get_int("move"), 5) << "with the focus away, Enter is the pad's OK again";
}

TEST_F(KeyPresses, ReturnGoesOnFromALineThatHidesTheWindow) {
    set_int("story_flg", 98);
    place::ContentPlace* house = open_place("Map69_1", 5, 5);
    ASSERT_NE(house, nullptr);
    g.advance(20);
    ASSERT_EQ(house->kaiwa_no, 6);
    ASSERT_EQ(house->kaiwa_cnt, 1);
    ASSERT_FALSE(house->rec().mes_window->visible());
    play("key Return\nat 0.5 quit");
    EXPECT_EQ(house->kaiwa_cnt, 2);
    EXPECT_TRUE(house->rec().mes_window->visible());
}

TEST_F(KeyPresses, FastForwardKeysAndAGamepadHoldingTheSameKeyCount) {
    EXPECT_EQ(keys.speed(), 1);
    keys.key("F", true);
    EXPECT_EQ(keys.speed(), 3);
    keys.key("g", true);
    EXPECT_EQ(keys.speed(), 10);
    keys.key("G", false);
    keys.key("F", true);  // the gamepad's shoulder while the keyboard holds F
    keys.key("F", false);
    EXPECT_EQ(keys.speed(), 3);
    keys.key("F", false);
    EXPECT_EQ(keys.speed(), 1);
    keys.key("F", false);  // a release without a press changes nothing
    EXPECT_EQ(keys.speed(), 1);
}

TEST_F(KeyPresses, F12WritesAScreenshotIntoTheDataFolderAndSaysWhere) {
    g.run(KeyLayer::scene(), true);
    play("key F12\nkey F12");
    std::istringstream lines(out.str());
    std::vector<std::string> paths;
    for (std::string word, path; lines >> word >> path;) {
        EXPECT_EQ(word, "screenshot");
        paths.push_back(path);
    }
    ASSERT_EQ(paths.size(), 2u) << out.str();
    EXPECT_NE(paths[0], paths[1]) << "a second shot in the same second keeps the first";
    for (const std::string& p : paths) {
        EXPECT_EQ(p.rfind(g.data_folder(), 0), 0u) << p;
        EXPECT_TRUE(std::filesystem::is_regular_file(p)) << p;
    }
}

TEST(HostKeys, KeyLinesFailWhereNothingTakesKeys) {
    harness::Game g;
    engine::HeadlessRun run;
    run.replay = *engine::parse_replay("tap 1 1\nkey Return");
    auto r = engine::run_headless(run);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error.rfind("replay line 2:", 0), 0u) << r.error;
}

TEST(HostKeys, ReplayKeyLinesReachTheGameAndEscapeDoesNotEndTheRun) {
    testsupport::TempDir dir;
    const std::string replay = dir.file("escape.replay");
    {
        std::ofstream(replay) << "key Escape\nat 0.5 key Escape\nat 1 shot after\n";
    }
    std::string out, err;
    ASSERT_EQ(testsupport::run_host({"--headless", "--data", dir.file("data"), "--replay", replay, "--shots",
                                     dir.file("shots"), "--start", "Map1:0"},
                                    out, err),
              0)
        << err;
    EXPECT_TRUE(std::filesystem::exists(dir.file("shots") + "/after.png"));
}

}  // namespace
}  // namespace ril::test

namespace ril::test {
namespace {

TEST(BattleKeys, EnterGoesOnFromTheOpeningMessageAndEscapeStepsBackFromTheCommands) {
    harness::Game g;
    Common_data::newgame_dataset();
    set_int("lastmap", 400);
    set_int("battle_flg", 1);
    flush();
    std::ostringstream out, err;
    host::KeyMap keys{out, err};
    auto play = [&](const char* script) {
        engine::HeadlessRun run;
        run.replay = *engine::parse_replay(script);
        run.keys = &keys;
        ASSERT_TRUE(engine::run_headless(run).ok);
    };
    g.run(Battle::createScene());
    g.advance();
    EXPECT_EQ(g.find_picture("com_tt.png"), nullptr);
    play("key Return\nat 0.2 quit");
    ASSERT_NE(g.find_picture("com_tt.png"), nullptr) << g.dump();
    ASSERT_TRUE(g.tap_picture("com_tt.png"));
    g.advance();
    ASSERT_TRUE(g.tap_picture("bc_waku.png"));
    g.advance();
    ASSERT_NE(g.find_picture("modoru.png"), nullptr);
    play("key Escape\nat 0.2 quit");  // from the member's commands back to the battle's choice
    EXPECT_EQ(g.find_picture("modoru.png"), nullptr);
    EXPECT_EQ(g.find_picture("c_at.png"), nullptr);
    EXPECT_NE(g.find_picture("com_tt.png"), nullptr);
}

}  // namespace
}  // namespace ril::test
