#include "game/places/greatshrine/Map12_1.hpp"

#include "game/scenes/place/Town.hpp"

#include "game/scenes/place/ContentTables.hpp"

namespace ril {

using namespace place;

Map12_1cls*& m12_1 = Map12_1::live_record();

namespace {
// The shrine's back wall around its two doors (their gate tiles come from the content), and the
// walls that keep each door's chest room apart from the Grand Priest's hall, for the map
// generated when the tile map is missing.
constexpr int kBackWallY = 2565;
constexpr int kBlueDoorX = 742, kRedDoorX = 1552;
constexpr int kHallX0 = 922, kHallX1 = 1327;        // the open way to the Grand Priest
constexpr int kRoomWallX0 = 877, kRoomWallX1 = 1372;  // between the rooms and the hall

void put_tile(PlaceGrid& g, int x, int y, std::uint32_t gid) {
    TileCoord t;
    if (!g.tile_at(static_cast<float>(x), static_cast<float>(y), t)) return;
    g.meta[static_cast<std::size_t>(t.y) * static_cast<std::size_t>(g.width) + static_cast<std::size_t>(t.x)] = gid;
}

void put_door_walls(PlaceGrid& g) {
    int y_end = g.origin_y + g.height * kStep;
    for (int i = 0; i < g.width; ++i) {
        int x = g.origin_x + kStep / 2 + i * kStep;  // a column's centre (the points' x)
        if ((x >= kHallX0 && x <= kHallX1) || x == kBlueDoorX || x == kRedDoorX) continue;
        put_tile(g, x, kBackWallY, 1);
    }
    for (int y = kBackWallY; y < y_end; y += kStep) {
        put_tile(g, kRoomWallX0, y, 1);
        put_tile(g, kRoomWallX1, y, 1);
    }
}
}  // namespace

const PlaceDef& Map12_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d = church_town("Map12_1", 18);
        apply_content(d, content_of("Map12_1"));
        return d;
    }();
    return d;
}

void Map12_1::on_build() {
    if (grid.placeholder) put_door_walls(grid);
    TalkScene::on_build();
}

}  // namespace ril
