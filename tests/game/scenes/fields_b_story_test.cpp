// The scripts of maps seven to ten: the lake pan, the shrine talk, the frozen world, the second
// chapter's opening and its road talks.
#include <memory>
#include <vector>

#include "engine/random.hpp"
#include "fields_b_fixture.hpp"
#include "game/places/world/Field10_1.hpp"
#include "harness/places.hpp"
#include "harness/talk_rows.hpp"

namespace ril::test {
namespace {

using place::Overlay;

bool pad_shown(place::PlaceLayer* l) { return l->record().key_layer->visible(); }
bool menu_shown(place::PlaceLayer* l) { return l->record().menu_layer->visible(); }
bool window_shown(place::PlaceLayer* l) { return l->record().mes_window->visible(); }
std::string face(place::PlaceLayer* l) {
    engine::Sprite* f = l->record().pc_face;
    return f->visible() ? f->picture() : "";
}
std::string name(place::PlaceLayer* l) {
    engine::Label* n = l->record().name_label;
    return n->visible() ? n->text() : "";
}
// The line on screen once the typewriter has finished it.
std::string line(harness::Game& g, place::PlaceLayer* l) {
    g.advance_seconds(2.0);
    return l->record().mes_label->text();
}

TEST_F(FieldsB, TheLakePanMovesSeventyNineTimesThenOpensTheCastle) {
    // Every roll would start a battle if one were rolled.
    std::deque<std::uint32_t> hits(4000, 49);
    engine::set_random_source(std::make_unique<engine::ScriptedRandom>(hits));
    set_int("story_flg", 70);
    set_int("map43flg", 2);
    place::PlaceLayer* field = open("Field7", 0);
    ASSERT_NE(field, nullptr);
    g.advance_seconds(0.2);  // the first walk tick starts the pan
    EXPECT_EQ(get_int("map43flg"), 0);
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_EQ(get_int("animestop"), 1);
    EXPECT_FALSE(pad_shown(field) || menu_shown(field));

    std::vector<int> moves, frames;  // the leader's y change at each step of the pan, and its frame
    float y = field->pc_pos[0].y;
    int f = 0;
    for (; f < 60 * 10 && scene_requests().empty(); ++f) {
        g.advance();
        if (field->pc_pos[0].y != y) {
            EXPECT_TRUE(field->scripted_walk) << "step " << moves.size();
            moves.push_back(static_cast<int>(field->pc_pos[0].y - y));
            frames.push_back(f);
            y = field->pc_pos[0].y;
        }
    }
    ASSERT_EQ(moves.size(), 79u);
    for (int i = 0; i < 79; ++i) EXPECT_EQ(moves[i], (i < 19 || i >= 59) ? 45 : -45) << "tick " << i;
    // One step every 0.1 s (6 frames), the first 0.1 s after the pan began, and the castle one
    // step's time after the last.
    EXPECT_NEAR(frames[0], 2, 1);
    for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_NEAR(frames[i] - frames[i - 1], 6, 1) << "tick " << i;
    EXPECT_NEAR(f - 1 - frames.back(), 6, 1);
    EXPECT_EQ(field->pc_pos[0].y, 2250);
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map43_1", 9, 3.0f}));
    EXPECT_EQ(get_int("map43flg"), 3);
    // The castle, built at the request, read the entry the pan left.
    ASSERT_NE(live_place(), nullptr);
    EXPECT_EQ(static_cast<place::PlaceLayer*>(live_place())->start_no, 9);
    EXPECT_EQ(get_int("battle_flg"), 0);
    g.advance_seconds(2.0);
    EXPECT_EQ(scene_requests().size(), 1u);
}

TEST_F(FieldsB, ThePanWalksThroughWallsAndIgnoresTheDoorsItCrosses) {
    // A wall across the pan's first leg (the generated map has none there).
    auto wall = [](place::PlaceLayer* l) {
        place::TileCoord t;
        ASSERT_TRUE(l->grid.tile_at(2317, 2700, t));
        l->grid.meta[static_cast<std::size_t>(t.y) * static_cast<std::size_t>(l->grid.width) + static_cast<std::size_t>(t.x)] = 1;
    };
    set_int("story_flg", 70);
    set_int("map43flg", 2);
    place::PlaceLayer* field = open("Field7", 0);
    wall(field);
    bool through = false;
    for (int f = 0; f < 60 * 10 && scene_requests().empty(); ++f) {
        g.advance();
        if (field->record().pc_sprite1->position().y > 2745) through = true;  // past the wall
    }
    EXPECT_TRUE(through);
    // Its first step stands on the castle's door, which opens nothing: the one request is the
    // pan's own.
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map43_1", 9, 3.0f}));

    // Without the pan the same wall holds.
    set_int("map43flg", 0);
    set_int("encount_cancel", 1);
    field = open("Field7", 0);
    wall(field);
    stand(field, 2317, 2655);
    hold(1);
    g.advance_seconds(0.5);
    hold(0);
    EXPECT_EQ(field->pc_y, 2655);
    EXPECT_EQ(field->record().pc_sprite1->position().y, 2655);
}

TEST_F(FieldsB, TheShrineTalkRunsOnceAndOpensTheFinalDungeon) {
    set_int("story_flg", 128);
    set_int("encount_cancel", 1);
    place::PlaceLayer* l = open("Field8", 0);
    stand(l, 1597, 2790);
    hold(2);
    g.advance_seconds(0.3);
    hold(0);
    EXPECT_EQ(l->pc_y, 2745);
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_EQ(get_int("voice_event"), 203);
    ASSERT_TRUE(window_shown(l));
    EXPECT_EQ(line(g, l), "入れない…か。");
    EXPECT_EQ(name(l), "ディゼ");
    EXPECT_EQ(face(l), "face4_18.png");
    EXPECT_FALSE(l->record().pc_event->visible());  // the face alone
    EXPECT_FALSE(pad_shown(l) || menu_shown(l));

    set_int("english", 1);
    g.tap(320, 300);  // finish line 1
    g.advance();
    g.tap(320, 300);  // line 2
    EXPECT_EQ(line(g, l), "The door is shut tight.\nA holy power seals it.");
    EXPECT_EQ(name(l), "Loussier");
    EXPECT_EQ(face(l), "face2_8.png");
    EXPECT_EQ(get_int("map111flg"), 0);
    tap_through(60);
    EXPECT_EQ(l->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("map111flg"), 1);
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_TRUE(pad_shown(l) && menu_shown(l));
    EXPECT_FALSE(window_shown(l));

    // Standing on the spot again starts nothing; the door now opens.
    stand(l, 1642, 2790);
    hold(2);
    g.advance_seconds(0.3);
    EXPECT_EQ(l->kaiwa_cnt, 0);
    stand(l, 1237, 2790);
    EXPECT_TRUE(until_request(0.4));
    EXPECT_EQ(scene_requests().back(), (SceneRequest{"Map111_1", 0, 2.0f}));
}

TEST_F(FieldsB, TheShrineSpotsWaitForTheFrozenWorld) {
    set_int("story_flg", 127);
    set_int("encount_cancel", 1);
    place::PlaceLayer* l = open("Field8", 0);
    stand(l, 1552, 2835);
    hold(2);
    g.advance_seconds(0.5);
    EXPECT_LE(l->pc_y, 2745);  // walked over the spot and on
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_FALSE(window_shown(l));
}

TEST_F(FieldsB, TheFrozenWorldTalkMovesThePartyToTheTownAndChangesTheMusic) {
    set_int("story_flg", 128);
    set_int("map61flg2", 3);
    place::PlaceLayer* l = open("Field9", 3, 3);  // the other part: the talk still happens at the town
    EXPECT_EQ(g.music(), "bgm_e13.mp3");
    g.advance_seconds(0.2);
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_EQ(l->pc_x, 2047);
    EXPECT_EQ(l->pc_y, 900);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(l->record().pc_sprite(s)->position(), (engine::Vec2{2047, 900}));
    EXPECT_FALSE(pad_shown(l) || menu_shown(l));
    // Two seconds pass before the window opens; taps meanwhile change nothing.
    g.advance_seconds(1.0);
    g.tap(320, 300);
    g.advance();
    EXPECT_FALSE(window_shown(l));
    EXPECT_EQ(l->kaiwa_cnt, 1);
    g.advance_seconds(1.0);
    ASSERT_TRUE(window_shown(l));
    EXPECT_EQ(get_int("voice_event"), 202);
    EXPECT_EQ(line(g, l), "これは…。");
    EXPECT_EQ(name(l), "ルーシェ");
    const int where_to = line_of(l, "where_to");
    ASSERT_NE(where_to, 0);
    while (l->kaiwa_cnt != 0 && l->kaiwa_cnt < where_to) {
        g.tap(320, 300);
        g.advance();
    }
    ASSERT_EQ(row_id(l), "where_to");
    EXPECT_TRUE(g.music().empty());  // this line stops it
    g.advance_seconds(1.0);
    g.tap(320, 300);
    g.advance();
    g.tap(320, 300);
    g.advance();
    EXPECT_EQ(row_id(l), "head_east");
    EXPECT_EQ(g.music(), "bgm_f1.mp3");
    tap_through(80);
    EXPECT_EQ(get_int("map61flg2"), 4);
    EXPECT_EQ(get_int("eventstop"), 0);
    // Built again, the map is an ordinary snow map.
    l = open("Field9", 9, 9);
    EXPECT_EQ(g.music(), "bgm_f1.mp3");
    g.advance_seconds(2.5);
    EXPECT_FALSE(window_shown(l));
}

TEST_F(FieldsB, TheChapterOpeningPansThePictureAndOpensTheHomeCastle) {
    // Continue at stage 83 stores "start_pos" 3 and opens entry 0.
    set_int("story_flg", 83);
    place::PlaceLayer* l = open("Field10_1", 3, 0);
    EXPECT_EQ(l->position(), (engine::Vec2{-782, -827}));
    EXPECT_EQ(l->record().pc_sprite1->position(), (engine::Vec2{742, 2970}));
    engine::Sprite* picture = l->record().overlay;
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->picture(), "robika_opning.jpg");
    EXPECT_EQ(picture->position(), (engine::Vec2{1700, 1330}));
    EXPECT_EQ(picture->opacity(), 255);
    EXPECT_FALSE(pad_shown(l) || menu_shown(l));
    g.advance_seconds(0.2);
    EXPECT_EQ(get_int("animestop"), 1);
    EXPECT_EQ(get_int("eventstop"), 1);
    g.advance_seconds(2.0);  // the lead-in
    g.tap(320, 300);         // ignored throughout
    g.advance_seconds(4.0);
    float x = picture->position().x;
    EXPECT_LT(x, 1700);
    EXPECT_GT(x, 340);
    EXPECT_FALSE(pad_shown(l) || menu_shown(l)) << "the walk stays held through the pan";
    EXPECT_TRUE(scene_requests().empty());
    EXPECT_TRUE(until_request(4.5));
    EXPECT_EQ(picture->position(), (engine::Vec2{340, 1395}));
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map62_1", 6, 2.0f}));
    EXPECT_EQ(get_int("lastmap"), 154) << "the castle is built at once and takes its entry";
    EXPECT_FALSE(l->record().pc_sprite1->visible() || l->record().pc_sprite2->visible());
    g.advance_seconds(1.0);
    EXPECT_EQ(scene_requests().size(), 1u);
}

// The speakers of the road talk as portrait and face, "K23" for Kaya's face 23.
constexpr const char* kRoadSpeakers =
    "K23 R17 K23 R0 R0 K10 K10 R17 K23 R17 K10 R17 K10 R1 K9 K13 R1 K13 R17 K23 R1 R1 K10 R1 K10 R1 R1 K12 R1 R1 "
    "K14 K14 R17 K13 K13 R1 K14 R1 R17 K4 R1 K4 K4 R1 R15 K1 R0 R0 K12 K12 R1 K4 R1 K4 R1 R1 K7 R1 K8 R1 K17 K4 K4 "
    "K4 K4 K1 K1 R17 R1 K1 R1 K1 K1 R15 K1 R0";

TEST_F(FieldsB, TheRoadTalkHasItsSpeakersAndTwinLines) {
    auto* field = dynamic_cast<Field10_1*>(open("Field10_1", 0));
    ASSERT_NE(field, nullptr);
    const place::talk::Conversation& c = *field->content_talk("road");
    ASSERT_EQ(c.lines.size(), 77u);
    std::string got;
    for (std::size_t i = 0; i < 76; ++i) {
        const auto& who = c.lines[i].who;
        if (!got.empty()) got += ' ';
        got += (who.pc == 7 ? "K" : who.pc == 6 ? "R" : "?") + std::to_string(who.face);
    }
    EXPECT_EQ(got, kRoadSpeakers);
    EXPECT_EQ(c.lines[63].ja, c.lines[64].ja);
    EXPECT_EQ(c.lines[63].en, c.lines[64].en);
    for (std::size_t i = 0; i < 76; ++i) {
        EXPECT_FALSE(c.lines[i].ja.empty()) << i + 1;
        EXPECT_FALSE(c.lines[i].en.empty()) << i + 1;
    }
}

TEST_F(FieldsB, TheRoadTalkStartsAgainWhenContinuedAndEndsOnStage89) {
    set_int("story_flg", 88);
    place::PlaceLayer* l = open("Field10_1", 0, 0);
    EXPECT_EQ(g.music(), "bgm_e10.mp3");
    g.advance_seconds(2.3);
    ASSERT_TRUE(window_shown(l));
    EXPECT_EQ(get_int("voice_event"), 122);
    EXPECT_EQ(line(g, l), "チッ…チッ…チッ…チッ…チッ…チッ…");
    EXPECT_EQ(name(l), "カーヤ");
    EXPECT_EQ(face(l), "face7_23.png");
    // The pad does nothing while the talk holds the map.
    hold(1);
    g.advance_seconds(0.5);
    EXPECT_EQ(l->record().pc_sprite1->position(), (engine::Vec2{1102, 1395}));
    hold(0);

    std::vector<std::pair<int, std::string>> music;  // line at which the music changed
    std::string now = g.music();
    int taps = 0;
    while (l->kaiwa_cnt != 0 && taps < 200) {
        g.tap(320, 300);
        g.advance();
        ++taps;
        if (g.music() != now) {
            now = g.music();
            music.push_back({l->kaiwa_cnt, now});
        }
    }
    std::vector<std::pair<int, std::string>> want = {
        {6, "bgm_e12.mp3"}, {16, ""}, {18, "bgm_e2.mp3"}, {57, "bgm_e10.mp3"}, {0, "bgm_f9.mp3"}};
    EXPECT_EQ(music, want);
    EXPECT_EQ(get_int("story_flg"), 89);
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_TRUE(pad_shown(l) && menu_shown(l));

    // The app closed mid-talk at stage 88 starts it again from line 1.
    set_int("story_flg", 88);
    l = open("Field10_1", 0, 0);
    g.advance_seconds(2.3);
    EXPECT_EQ(l->kaiwa_cnt, 1);
    // At stage 89 the map is an ordinary world map again.
    set_int("story_flg", 89);
    l = open("Field10_1", 4, 4);
    EXPECT_FALSE(pad_shown(l) || menu_shown(l));  // hidden by the factory
    g.advance_seconds(0.2);
    EXPECT_TRUE(pad_shown(l) && menu_shown(l));
    EXPECT_FALSE(l->record().gold_layer->visible());
    g.advance_seconds(2.0);
    EXPECT_FALSE(window_shown(l));
}

TEST_F(FieldsB, LeavingTheForestMazeTalksWhereTheMazeLetsOut) {
    set_int("story_flg", 97);
    place::PlaceLayer* l = open("Field10_2", 2, 2);
    for (int f = 0; f < 20 && get_int("eventstop") == 0; ++f) g.advance();
    EXPECT_EQ(l->position(), (engine::Vec2{-2717, -2014}));
    EXPECT_EQ(l->pc_x, 3037);
    EXPECT_EQ(l->pc_y, 2655);
    EXPECT_EQ(l->pc_pos[1], (Point{3037, 2655}));
    g.advance_seconds(0.3);
    EXPECT_EQ(l->record().pc_sprite1->position(), (engine::Vec2{3037, 2655}));
    EXPECT_FALSE(window_shown(l));
    g.advance_seconds(1.8);
    ASSERT_TRUE(window_shown(l));
    EXPECT_EQ(get_int("voice_event"), 135);
    EXPECT_EQ(line(g, l), "ようやく森を抜けたか。");
    EXPECT_EQ(name(l), "ロビカ");
    EXPECT_EQ(face(l), "");  // face 0: the voice without a face
    tap_through(40);
    EXPECT_EQ(get_int("story_flg"), 98);
    EXPECT_EQ(get_int("eventstop"), 0);
}

TEST_F(FieldsB, NoRandomBattleWhileTheForestTalkHoldsTheMap) {
    // Every roll would start a battle; whichever door the map was entered by, the party is stood
    // where the maze lets out and the talk runs to its end without one.
    for (int entry : {1, 2, 3, 0}) {
        engine::set_random_source(std::make_unique<engine::ScriptedRandom>(std::deque<std::uint32_t>(2000, 49)));
        set_int("story_flg", 97);
        set_int("battle_flg", 0);
        set_int("encount_cancel", 0);
        place::PlaceLayer* l = open("Field10_2", entry, entry);
        ASSERT_NE(l, nullptr);
        hold(3);
        g.advance_seconds(2.5);
        tap_through(40);
        hold(0);
        EXPECT_EQ(get_int("story_flg"), 98) << entry;
        EXPECT_TRUE(scene_requests().empty()) << entry << " " << scene_requests()[0].class_name;
        EXPECT_EQ(get_int("battle_flg"), 0) << entry;
    }
}

TEST_F(FieldsB, TheDarkMudTalkWaitsUntilThePartyIsNearTheTown) {
    set_int("story_flg", 102);
    set_int("encount_cancel", 1);
    place::PlaceLayer* l = open("Field10_4", 0);
    g.advance_seconds(0.5);
    EXPECT_FALSE(window_shown(l));
    stand(l, 2002, 1485);
    hold(1);
    g.advance_seconds(0.2);
    hold(0);
    EXPECT_EQ(l->pc_y, 1530);
    g.advance_seconds(0.2);
    ASSERT_TRUE(window_shown(l));
    EXPECT_EQ(get_int("voice_event"), 146);
    EXPECT_EQ(line(g, l), "黒い土があれほど近くまで…。");
    tap_through(20);
    EXPECT_EQ(get_int("story_flg"), 103);

    // Arriving beside the resort town at stage 102 starts it at once.
    set_int("story_flg", 102);
    l = open("Field10_4", 1, 1);
    g.advance_seconds(0.2);
    EXPECT_TRUE(window_shown(l));
}

}  // namespace
}  // namespace ril::test
