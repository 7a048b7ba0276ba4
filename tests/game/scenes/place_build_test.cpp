// The build of a place: default rows, party sprites and sizes, the generated map.
#include "engine/files.hpp"
#include "harness/places.hpp"

#include "game/scenes/place/WorldMap.hpp"
#include "place_fake_view.hpp"

namespace ril::test {
namespace {

using namespace place;

using PlaceBuild = PlaceTest;

void party(std::initializer_list<int> ids) {
    int s = 0;
    for (int id : ids) set_int(keys::member(++s), id);
    set_int("member", s);
}

TEST_F(PlaceBuild, AnEntryTheTablesDoNotListUsesBothDefaultRows) {
    set_int("start_pos", 9);
    auto c = build(def_of<"Field5">());
    EXPECT_EQ(view.pos[0], (Point{1822, 2025}));
    EXPECT_EQ(entry_offset(def_of<"Field5">(), 9), (Pos{-1502, -1457}));
    EXPECT_EQ(c->tmx, "field5_1.tmx");
    EXPECT_EQ(c->start_no, 9);
    EXPECT_EQ(get_int("start_pos"), 0);
    EXPECT_EQ(get_int("lastmap"), 404);
    EXPECT_EQ(view.bgm, std::vector<std::string>{"bgm_f1.mp3"});
}

TEST_F(PlaceBuild, AMissingMapIsGeneratedAroundTheNamedPoints) {
    auto c = build(def_of<"Field5">());  // no map file
    const PlaceGrid& g = c->grid;
    ASSERT_TRUE(g.placeholder);
    // Farthest points: x 3757 (column 83), y 2835 (63 rows); two free tiles and the wall beyond.
    EXPECT_EQ(g.width, 84 + 3);
    EXPECT_EQ(g.height, 63 + 3);
    for (const Pos& p : named_points(def_of<"Field5">())) {
        TileCoord t;
        ASSERT_TRUE(g.tile_at(p.x, p.y, t)) << p.x << "," << p.y;
        EXPECT_EQ(g.meta_gid(t), 0u) << p.x << "," << p.y;
    }
    EXPECT_EQ(g.meta_gid({0, 5}), 1u);
    EXPECT_EQ(g.meta_gid({g.width - 1, 5}), 1u);
    EXPECT_EQ(g.meta_gid({5, 0}), 1u);
    EXPECT_EQ(g.meta_gid({5, g.height - 1}), 1u);
    EXPECT_EQ(g.meta_gid({g.width - 2, g.height - 2}), 0u);

    PlaceGrid small = placeholder_grid(std::vector<Pos>{{112, 180}});
    EXPECT_EQ(small.width, 15);
    EXPECT_EQ(small.height, 26);
}

// The point's tile and every tile within two of it are free floor inside the map.
void expect_free_around(const PlaceGrid& g, Pos p) {
    TileCoord t;
    ASSERT_TRUE(g.tile_at(static_cast<float>(p.x), static_cast<float>(p.y), t)) << p.x << "," << p.y;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            TileCoord n{t.x + dx, t.y + dy};
            ASSERT_TRUE(n.x > 0 && n.y > 0 && n.x < g.width - 1 && n.y < g.height - 1) << p.x << "," << p.y;
            EXPECT_EQ(g.meta_gid(n), 0u) << p.x << "," << p.y << " +" << dx << "," << dy;
        }
}

TEST_F(PlaceBuild, TheGeneratedMapKeepsItsMarginAtTheLeftAndBottomEdgesToo) {
    // In the first column and the first row, and just past the scene's 0 point.
    const std::vector<Pos> points = {{22, 45}, {-30, 900}, {700, -20}, {400, 300}};
    PlaceGrid g = placeholder_grid(points);
    for (const Pos& p : points) expect_free_around(g, p);
    EXPECT_EQ(g.origin_x, -4 * kStep);  // x -30 stands in column -1
    EXPECT_EQ(g.origin_y, -4 * kStep);  // y -20 in row -1
    for (int x = 0; x < g.width; ++x) EXPECT_TRUE(g.meta_gid({x, 0}) == 1u && g.meta_gid({x, g.height - 1}) == 1u);
    for (int y = 0; y < g.height; ++y) EXPECT_TRUE(g.meta_gid({0, y}) == 1u && g.meta_gid({g.width - 1, y}) == 1u);
    EXPECT_GE(g.width, 15);
    EXPECT_GE(g.height, 26);

    // The camera stops at the map's own edges, below the scene's 0 point.
    ViewPoint corner = camera_view(g, -30, -20);
    EXPECT_EQ(corner.x, static_cast<float>(-g.origin_x));
    EXPECT_EQ(corner.y, static_cast<float>(-g.origin_y));
    // A loaded map (origin 0) clamps as before.
    PlaceGrid loaded;
    loaded.width = loaded.height = 50;
    ViewPoint v = camera_view(loaded, 1000, 1000);
    EXPECT_EQ(v.x, camera_view(1000, 1000, 2250, 2250).x);
    EXPECT_EQ(v.y, camera_view(1000, 1000, 2250, 2250).y);
}

TEST_F(PlaceBuild, AnExitOutsideABoxIsReachablePastEverySide) {
    // A town left by walking out of its box on any side: the generated map has floor a step
    // beyond each side, so north and east lead out as well as west and south.
    PlaceDef d;
    d.spawn_default = {-1, {900, 1000}};
    d.exits = {exit_to({Area::outside(338, 2181, 676, 2024)}, "Field1", 1)};
    PlaceGrid g = placeholder_grid(d);
    const Pos beyond[] = {{338 - kStep, 1300}, {2181 + kStep, 1300}, {1200, 676 - kStep}, {1200, 2024 + kStep}};
    for (const Pos& p : beyond) {
        EXPECT_TRUE(d.exits[0].where[0].contains(static_cast<float>(p.x), static_cast<float>(p.y)));
        expect_free_around(g, p);
    }
}

TEST_F(PlaceBuild, ThePartChooserMayGiveTheBuildsMusic) {
    struct Row {
        std::optional<std::string> chosen;
        std::vector<std::string> played;
    } rows[] = {
        {std::nullopt, {"bgm_f1.mp3"}},  // the scene's music
        {"bgm_e7.mp3", {"bgm_e7.mp3"}},
        {"0", {"0"}},                    // silence
        {"", {}},                        // what plays goes on
    };
    for (const Row& r : rows) {
        PlaceDef d = world_map("Music", 1, "bgm_f1.mp3");
        d.choose_part = [&r](int) {
            PartChoice c;
            c.music = r.chosen;
            return c;
        };
        view.bgm.clear();
        build(d);
        EXPECT_EQ(view.bgm, r.played) << r.chosen.value_or("(unset)");
    }
}

TEST_F(PlaceBuild, PartySizeAndPictures) {
    struct Row {
        int dlc;
        int member;
        std::array<bool, 4> visible;
    } rows[] = {
        {0, 2, {true, true, false, false}},
        {0, 4, {true, true, true, true}},
        {0, 1, {true, false, false, false}},
        {1, 4, {true, false, false, false}},  // any line-up but the usual shows the leader alone
    };
    for (const auto& r : rows) {
        engine::set_store(engine::make_memory_store());
        party({1, 2, 3, 4});
        set_int("member", r.member);
        set_int("dlc", r.dlc);
        build(def_of<"Field5">());
        for (int s = 0; s < 4; ++s) EXPECT_EQ(view.visible[s], r.visible[s]) << r.dlc << "/" << r.member << " slot " << s;
    }
    engine::set_store(engine::make_memory_store());
    party({1, 2, 3});
    set_int("story_flg", 45);  // character 3 changed
    build(def_of<"Field5">());
    EXPECT_EQ(view.picture[2], "pc10_1.png");
    EXPECT_EQ(view.z[0], 4);
    EXPECT_EQ(view.z[3], 1);
}

TEST_F(PlaceBuild, LaterWorldMapsPictureTheParty) {
    party({5, 2, 3});
    set_int("dlc", 1);  // not read on these maps
    auto c = build(def_of<"Field13_2">());
    EXPECT_EQ(view.picture[0], "pc1_1.png");
    EXPECT_EQ(view.picture[1], "pc2_1.png");
    EXPECT_TRUE(view.visible[2]);
    EXPECT_FALSE(view.visible[3]);
    press(2);
    c->moveupdate();
    EXPECT_EQ(view.picture[0], "pc5_1.png");  // the stored leader from the first step on

    engine::set_store(engine::make_memory_store());
    party({1, 2, 3, 4});
    set_int("dlc", 1);
    set_int("member_dlc1", 2);
    build(def_of<"Field13_1">());
    EXPECT_TRUE(view.visible[1]);
    EXPECT_FALSE(view.visible[2]);
    set_int("dlc", 2);
    build(def_of<"Field13_1">());
    EXPECT_FALSE(view.visible[1]);
}

TEST_F(PlaceBuild, TheCameraClampsAtTheMapEdges) {
    struct Row {
        float px, py;
        ViewPoint want;
    } rows[] = {
        {1000, 1000, {-680, -432}},  // inside: centred
        {22, 45, {0, 0}},            // bottom-left corner
        {2000, 1900, {-1360, -864}}, // top-right corner of a 2000 x 2000 map
        {320.5f, 568.9f, {0, 0}},
    };
    for (const auto& r : rows) {
        ViewPoint v = camera_view(r.px, r.py, 2000, 2000);
        EXPECT_EQ(v.x, r.want.x) << r.px;
        EXPECT_EQ(v.y, r.want.y) << r.py;
    }
    // A map smaller than the screen lies against the screen's far edges; a map of unknown size
    // (no tile map) stops the view at its corner alone.
    struct Sized {
        float px, py;
        MapSize map;
        ViewPoint want;
    } sized[] = {
        {200, 300, {450, 900}, {190, 236}},
        {5000, 300, {450, 2000}, {190, 0}},
        {200, 300, {}, {0, 0}},
        {5000, 4000, {}, {-4680, -3432}},
    };
    for (const auto& r : sized) {
        ViewPoint v = camera_view(r.px, r.py, r.map);
        EXPECT_EQ(v.x, r.want.x) << r.px << " " << r.map.width;
        EXPECT_EQ(v.y, r.want.y) << r.py << " " << r.map.height;
    }
}

}  // namespace
}  // namespace ril::test

namespace ril::test {
namespace {

TEST_F(PlaceBuild, TileCodesComeFromTheMapFile) {
    engine::clear_asset_paths();
    engine::add_asset_path(std::string(RIL_FIXTURES) + "/maps");
    auto g = place::load_place_grid("tiny_field.tmx");
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->width, 6);
    EXPECT_EQ(g->height, 4);
    EXPECT_FALSE(g->placeholder);
    place::TileCoord t;
    ASSERT_TRUE(g->tile_at(157, 135, t));  // column 3, second row from the top: the door
    EXPECT_EQ(g->meta_gid(t), 482u);
    ASSERT_TRUE(g->tile_at(202, 90, t));
    EXPECT_EQ(g->encount_gid(t), 5u);
    EXPECT_EQ(g->topography_gid(t), 2u);
    EXPECT_FALSE(place::load_place_grid("no_such_map.tmx").has_value());
    engine::clear_asset_paths();
}

}  // namespace
}  // namespace ril::test
