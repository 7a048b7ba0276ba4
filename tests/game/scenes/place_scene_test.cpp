// Place scenes on the engine: the factory's layer stack, walking with the pad on real timers and
// actions, exits and encounters through real fades, the menu pause.
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "engine/random.hpp"
#include "game/core/Keys.hpp"
#include "game/services/GoldLayer.hpp"
#include "game/scenes/KeyLayer.hpp"
#include "harness/places.hpp"

#include "game/scenes/place/PlaceScene.hpp"
#include "game/scenes/place/WorldMap.hpp"
#include "game/core/registry/SceneOpener.hpp"
#include "game/core/registry/SceneRegistry.hpp"
#include "harness/harness.hpp"

namespace ril::test {
namespace {

using namespace place;

// A town with a shop, a church and two people, on the generated map.
struct TinyTowncls : PlaceRecord {};
class TinyTown : public PlaceScene<TinyTown, TinyTowncls> {
public:
    using PlaceLayer::party_move;
    using PlaceLayer::party_place;
    using PlaceLayer::party_position;
    static const PlaceDef& data() {
        static const PlaceDef d = [] {
            PlaceDef d;
            d.class_name = "TinyTown";
            d.map_id = 497;
            d.shop = d.church = true;
            d.choose_part = [](int) { return PartChoice{1, 1, "no_such_town.tmx"}; };
            d.spawns = {{1, {157, 225}}, {2, {292, 180}}};
            d.spawn_default = {-1, {112, 180}};
            d.exits = {exit_to({Area::at(292, 225)}, "MapA", 0), exit_to({Area::at(292, 270)}, "MapB", 0)};
            d.offsets = {{1, {0, -45}}};
            d.offset_default = {-10, -20};
            return d;
        }();
        return d;
    }

protected:
    void make_cast() override {
        HumCreate(1, 382, 405, "npc2.png", "FRONT1");
        HumCreate(2, 427, 405, "npc3.png", "LEFT2");
    }
};

// A world map on a 10 x 12 fixture map: ring of walls, "encount" 3 and "topography" 6 inside.
struct TinyFieldcls : PlaceRecord {};
class TinyField : public PlaceScene<TinyField, TinyFieldcls> {
public:
    static const PlaceDef& data() {
        static const PlaceDef d = [] {
            PlaceDef d = world_map("TinyField", 498, "bgm_f1.mp3");
            d.talk_plates = false;
            d.choose_part = one_part("maps/place_walk.tmx");
            d.spawns = {{1, {247, 180}}};
            d.spawn_default = {-1, {112, 180}};
            d.exits = {exit_to({Area::at(112, 315)}, "MapExit", 4, {{"iriguti", 1}})};
            return d;
        }();
        return d;
    }
};

// Views no row gives, on the 10 x 12 fixture map (smaller than the screen) or on a missing one.
template <bool Loaded>
struct ViewsOnAMapcls : PlaceRecord {};
template <bool Loaded>
class ViewsOnAMap : public PlaceScene<ViewsOnAMap<Loaded>, ViewsOnAMapcls<Loaded>> {
public:
    static const PlaceDef& data() {
        static const PlaceDef d = [] {
            PlaceDef d;
            d.class_name = Loaded ? "ViewsOnALoadedMap" : "ViewsOnAMissingMap";
            d.choose_part = one_part(Loaded ? "maps/place_walk.tmx" : "no_such_map.tmx");
            d.spawns = {{1, {247, 180}}, {2, {247, 180}}};
            d.spawn_default = {-1, {5000, 4000}};
            d.offsets = {{1, {0, 0}, 0, Pos{247, 180}}, {2, {-5, -6}}};  // 1 left to its default
            d.offset_default = {-4680, -3432};
            d.default_centred_on = Pos{5000, 4000};
            return d;
        }();
        return d;
    }
};

class PlaceScreen : public ::testing::Test {
protected:
    void SetUp() override {
        install_scene_opener();
        clear_scene_requests();
        set_float("pcmove", 0.135f);
        set_float("amove", 0.115f);
        set_float("kaiwa", 0.01f);
        set_int("msize", 26);
        set_int("member", 1);
        for (int i = 1; i <= 4; ++i) set_int(keys::member(i), i);
        flush();
    }
    void TearDown() override {
        set_scene_opener(nullptr);
        clear_scene_requests();
    }
    template <class Cls>
    Cls* open(int start_pos, int entry = 0) {
        set_int("start_pos", start_pos);
        flush();
        g.run(Cls::createScene(entry), true);
        return Cls::live_record() ? static_cast<Cls*>(Cls::live_record()->field_layer) : nullptr;
    }
    static engine::Vec2 leader(PlaceRecord& r) { return r.pc_sprite1->position(); }
    void hold_up() { g.press(320, 300); }
    harness::Game g;
};

// A build at an entry the place does not define (an exit's mistake) opens at the default rows,
// and the trace says so.
TEST_F(PlaceScreen, ABuildAtAnEntryThePlaceDoesNotDefineIsTraced) {
    const bool was = engine::log_enabled();
    engine::set_log_enabled(true);
    for (int entry : {7, 2}) {
        ::testing::internal::CaptureStderr();
        open<TinyTown>(entry);
        std::string said = ::testing::internal::GetCapturedStderr();
        if (entry == 7)
            EXPECT_NE(said.find("TinyTown has no entry 7 (its entries: 1 2): built at its default rows"),
                      std::string::npos)
                << said;
        else
            EXPECT_EQ(said.find("has no entry"), std::string::npos) << said;
    }
    engine::set_log_enabled(was);
}

TEST_F(PlaceScreen, TheFactoryStacksTheOverlaysAndShowsThePartyOfTheStore) {
    set_int("member", 2);
    TinyTown* town = open<TinyTown>(7, 7);  // an entry neither table lists
    ASSERT_NE(town, nullptr);
    TinyTowncls& r = town->rec();
    const auto& kids = g.scene()->children();
    ASSERT_EQ(kids.size(), 6u);
    EXPECT_EQ(kids[0], town);
    EXPECT_EQ(kids[1], r.key_layer);
    EXPECT_EQ(kids[2], r.menu_layer);
    EXPECT_EQ(kids[3], r.shop_layer);
    EXPECT_EQ(kids[4], r.church_layer);
    EXPECT_EQ(kids[5], r.gold_layer);
    EXPECT_TRUE(r.key_layer->visible() && r.menu_layer->visible());
    EXPECT_FALSE(r.shop_layer->visible() || r.church_layer->visible() || r.gold_layer->visible());

    EXPECT_EQ(town->position(), (engine::Vec2{-10, -20}));
    EXPECT_EQ(leader(r), (engine::Vec2{112, 180}));
    EXPECT_EQ(r.pc_sprite1->picture(), "pc1_1.png");
    EXPECT_TRUE(r.pc_sprite2->visible());
    EXPECT_FALSE(r.pc_sprite3->visible() || r.pc_sprite4->visible());
    EXPECT_EQ(r.pc_sprite1->z(), 4);
    EXPECT_EQ(r.pc_sprite4->z(), 1);
    EXPECT_FALSE(r.mes_window->visible() || r.mes_label->visible() || r.bikuri->visible());
    EXPECT_EQ(get_int("lastmap"), 497);

    // The missing map is generated: drawn ground, hidden codes, big enough to walk.
    ASSERT_NE(r.tile_map, nullptr);
    EXPECT_TRUE(r.tile_map->layer("ground")->visible());
    EXPECT_FALSE(r.meta_layer->visible());
    EXPECT_GE(r.tile_map->map_size().width, 15);
    EXPECT_GE(r.tile_map->map_size().height, 26);
    ASSERT_EQ(r.hum.size(), 3u);
    EXPECT_EQ(r.hum[2]->figure()->z(), -2);

    set_int("dlc", 1);
    town = open<TinyTown>(1, 1);
    EXPECT_EQ(town->position(), (engine::Vec2{0, -45}));
    EXPECT_EQ(leader(town->rec()), (engine::Vec2{157, 225}));
    EXPECT_FALSE(town->rec().pc_sprite2->visible());
}

TEST_F(PlaceScreen, TheRecordBelongsToTheLiveBuild) {
    TinyTown* first = open<TinyTown>(0);
    TinyTowncls* first_rec = &first->rec();
    EXPECT_EQ(TinyTown::live_record(), first_rec);
    TinyTown* second = open<TinyTown>(0);
    EXPECT_EQ(TinyTown::live_record(), &second->rec());
    g.run(engine::Scene::create(), true);
    EXPECT_EQ(TinyTown::live_record(), nullptr);
}

// A view no row gives is the camera's view of the spawn on the map the build loaded: a map smaller
// than the screen has its far edges on the screen's; a missing map (generated) stops the view at
// its corner alone. A written row wins on both.
TEST_F(PlaceScreen, AViewLeftToItsDefaultIsClampedToTheLoadedMap) {
    const struct {
        int entry;
        engine::Vec2 loaded, missing;
    } cases[] = {
        {1, {190, 596}, {0, 0}},
        {0, {190, 596}, {-4680, -3432}},  // the default row's spawn, past every edge of the map
        {2, {-5, -6}, {-5, -6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(open<ViewsOnAMap<true>>(c.entry, c.entry)->position(), c.loaded);
        EXPECT_EQ(open<ViewsOnAMap<false>>(c.entry, c.entry)->position(), c.missing);
    }
}

TEST_F(PlaceScreen, AHeldDirectionWalksGlidesTheCameraAndLeavesOnceThroughTheFade) {
    TinyField* field = open<TinyField>(0);
    ASSERT_NE(field, nullptr);
    TinyFieldcls& r = field->rec();
    EXPECT_EQ(field->rec().tile_map->map_size().width, 10);  // the fixture, not a generated map
    hold_up();
    g.advance(7);
    EXPECT_EQ(field->pc_y, 180);
    g.advance(1);  // the first tick: 0.135 s after the place's first frame
    EXPECT_EQ(get_int("move"), 1);
    EXPECT_EQ(field->pc_y, 225);
    g.advance(3);
    float mid = leader(r).y;
    EXPECT_GT(mid, 180);
    EXPECT_LT(mid, 225);  // gliding, not jumping
    g.advance(4);  // the glide's 0.115 s are over, the second tick is a frame away
    EXPECT_EQ(leader(r), (engine::Vec2{112, 225}));
    EXPECT_EQ(field->pc_y, 225);

    g.advance_seconds(0.6);  // two more steps: onto the exit
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"MapExit", 4, 2.0f}));
    EXPECT_EQ(get_int("iriguti"), 1);
    EXPECT_TRUE(g.played("play_effect", "se_kaidan.mp3"));
    EXPECT_TRUE(g.in_transition());
    g.advance_seconds(1.0);
    EXPECT_TRUE(g.in_transition());  // a 2 s fade, the finger still down
    g.finish_transition();
    EXPECT_EQ(scene_requests().size(), 1u);
    EXPECT_NE(g.find_text_containing("MapExit"), nullptr);  // the placeholder of the unbuilt target
}

// A walk tick reads each member's square, not where its sprite is on the way there: a glide begun
// off the walk's beat (a talk's step) reaches its square. A tick that takes no step starts no
// glide, so a member set on a point between two ticks stays there, at any point of the beat.
TEST_F(PlaceScreen, AWalkTickTakesTheSquareAGlideGoesToAndKeepsAPlacedMember) {
    set_int("member", 2);
    flush();
    TinyTown* town = open<TinyTown>(0);
    ASSERT_NE(town, nullptr);
    const Point start = town->party_position(1), next{start.x + 45, start.y};
    town->party_move(1, next, 0.5f);  // over three walk ticks
    g.advance_seconds(0.3);
    EXPECT_EQ(town->party_position(1), next);
    g.advance_seconds(0.3);
    EXPECT_EQ(town->rec().pc_sprite(1)->position(), (engine::Vec2{next.x, next.y}));

    // The leader set on a point as a test or an effect sets a node; the follower by the view.
    const Point here = town->party_position(0);
    for (int phase = 0; phase < 9; ++phase) {
        SCOPED_TRACE(phase);
        const engine::Vec2 to{here.x + (phase % 2 ? 0 : 45), here.y};
        town->rec().pc_sprite(0)->set_position(to);
        town->party_place(1, {to.x, to.y - 45});
        g.advance(10);
        EXPECT_EQ(town->rec().pc_sprite(0)->position(), to);
        EXPECT_EQ(town->rec().pc_sprite(1)->position(), (engine::Vec2{to.x, to.y - 45}));
        g.advance(1 + phase);
    }
}

TEST_F(PlaceScreen, ATownExitHeldThroughItsFadeChangesTheSceneOnce) {
    open<TinyTown>(2);
    hold_up();
    g.advance_seconds(0.3);
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"MapA", 0, 2.0f}));
    EXPECT_EQ(get_int("start_pos"), 0);
    g.finish_transition();  // the next exit lies one step further on
    EXPECT_EQ(scene_requests().size(), 1u);
}

TEST_F(PlaceScreen, AnEncounterOpensTheBattleAndTheRebuildStandsAtTheBattlePosition) {
    engine::set_random_source(std::make_unique<engine::ScriptedRandom>(std::deque<std::uint32_t>{49}));
    open<TinyField>(1);
    engine::Scene* field_scene = engine::director().running_scene();
    hold_up();
    g.advance_seconds(0.3);
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Battle", 0, 3.0f}));
    EXPECT_EQ(get_int("battle_flg"), 1);
    EXPECT_EQ(get_int("bposx"), 247);
    EXPECT_EQ(get_int("bposy"), 225);
    EXPECT_EQ(get_int("bmove"), 9);
    EXPECT_EQ(get_int("encount"), 3);
    EXPECT_EQ(get_int("topography"), 6);
    EXPECT_EQ(get_int("start_pos"), 1);
    g.advance_seconds(2.0);
    EXPECT_TRUE(g.in_transition());
    g.finish_transition();
    // The battle (or its placeholder, when no battle is registered) has replaced the map.
    EXPECT_NE(engine::director().running_scene(), field_scene);
    EXPECT_EQ(scene_requests().size(), 1u);

    // The battle's return: the map of "lastmap" at entry 0.
    g.release(320, 300);
    set_int("move", 1);  // a code left over from before the battle
    clear_scene_requests();
    engine::set_random_source(std::make_unique<engine::ScriptedRandom>(std::deque<std::uint32_t>{49, 49, 49}));
    TinyField* back = open<TinyField>(get_int("start_pos"));
    TinyFieldcls& r = back->rec();
    EXPECT_EQ(leader(r), (engine::Vec2{247, 225}));
    EXPECT_EQ(r.pc_sprite1->picture(), "pc1_9.png");
    EXPECT_EQ(get_int("battle_flg"), 0);
    EXPECT_EQ(get_int("start_pos"), 0);
    EXPECT_EQ(get_int("lastmap"), 498);
    g.advance_seconds(1.0);  // the party stays put: no walk, no exit, no battle
    EXPECT_EQ(leader(r), (engine::Vec2{247, 225}));
    EXPECT_TRUE(scene_requests().empty());
    hold_up();
    g.advance_seconds(0.3);  // a real step
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0].class_name, "Battle");
}

TEST_F(PlaceScreen, TheMenuPauseFreezesPeopleAndANewSpeedReachesTheTimers) {
    TinyTown* town = open<TinyTown>(0);
    TinyTowncls& r = town->rec();
    auto frame = [&] { return r.hum[1]->figure()->texture_rect().x; };
    set_int("menu", 1);
    flush();
    hold_up();
    g.advance(10);
    EXPECT_FALSE(r.key_layer->visible());
    EXPECT_TRUE(r.gold_layer->visible());
    std::vector<float> frames;
    for (int i = 0; i < 4; ++i) {
        g.advance(20);
        frames.push_back(frame());
    }
    EXPECT_EQ(std::count(frames.begin(), frames.end(), frames[0]), 4) << "people step while the menu is open";
    EXPECT_EQ(leader(r), (engine::Vec2{112, 180}));

    // The settings page slows the walk, then the menu closes.
    set_float("pcmove", 0.2f);
    set_float("amove", 0.18f);
    set_int("menu", 0);
    set_int("move", 1);
    flush();
    g.advance(12);  // the tick that resumes
    EXPECT_TRUE(r.key_layer->visible());
    EXPECT_FALSE(r.gold_layer->visible());
    float from = leader(r).y;
    g.advance_seconds(2.4);
    int steps = static_cast<int>((leader(r).y - from) / 45);
    EXPECT_GE(steps, 11);
    EXPECT_LE(steps, 13);  // 16 at the old speed
    float before = frame();
    g.advance(30);
    EXPECT_NE(frame(), before);  // people step again
}

TEST_F(PlaceScreen, Field5OpensThroughTheRegistryOnItsSecondPart) {
    register_place_scenes();
    set_int("start_pos", 8);
    flush();
    ASSERT_TRUE(open_scene("Field5", 8, 0));
    g.advance(1);
    ASSERT_NE(place::ContentPlace::live_record(), nullptr);
    auto* field = static_cast<place::ContentPlace*>(place::ContentPlace::live_record()->field_layer);
    EXPECT_EQ(field->part, 2);
    EXPECT_EQ(field->position(), (engine::Vec2{-2042, -2042}));
    EXPECT_EQ(leader(*place::ContentPlace::live_record()), (engine::Vec2{2362, 2610}));
    EXPECT_EQ(get_int("lastmap"), 404);
    EXPECT_EQ(g.music(), "bgm_f1.mp3");
    EXPECT_EQ(place::ContentPlace::live_record()->name_window, nullptr);  // no speaker on this map
    hold_up();
    g.advance_seconds(0.3);  // onto the row of the cave's second door
    ASSERT_EQ(scene_requests().size(), 2u);
    EXPECT_EQ(scene_requests()[1], (SceneRequest{"Map33_1", 9, 2.0f}));
    // The cave, built at once, read the 9 (and cleared it): its second mouth.
    ASSERT_NE(place::ContentPlace::live_record(), nullptr);
    EXPECT_EQ(static_cast<place::PlaceLayer*>(place::ContentPlace::live_record()->field_layer)->start_no, 9);
    EXPECT_EQ(get_int("iriguti"), 1);
}

}  // namespace
}  // namespace ril::test
