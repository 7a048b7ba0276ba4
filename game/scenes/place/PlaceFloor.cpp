// The plain floor a place without its tile map is drawn on, and the tile map made from its grid.
#include "game/scenes/place/PlaceFloor.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render.hpp"

namespace ril::place {

namespace {
constexpr const char* kGroundPicture = "place_ground.png";

// Floor, wall and mark tiles for a scene whose tile map is missing, so the generated map can be
// seen without the cut floor sets: tile 3 on is floor with a pale square (an exit's mark).
constexpr int kPlainTiles = 3;
void put_ground_tiles() {
    constexpr int w = kPlainTiles * kStep, h = kStep;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w * h * 4));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int tile = x / kStep, lx = x % kStep;
            const bool edge = lx == 0 || y == 0;
            const bool mark = tile == 2 && lx > 12 && lx < kStep - 12 && y > 12 && y < kStep - 12;
            std::uint8_t* p = &px[static_cast<std::size_t>((y * w + x) * 4)];
            if (tile == 1) {
                p[0] = edge ? 40 : 70, p[1] = edge ? 40 : 64, p[2] = edge ? 48 : 60;
            } else if (mark) {
                p[0] = 220, p[1] = 210, p[2] = 150;
            } else {
                p[0] = edge ? 96 : 112, p[1] = edge ? 132 : 150, p[2] = edge ? 84 : 96;
            }
            p[3] = 255;
        }
    engine::TextureCache::instance().put(kGroundPicture,
                                         std::make_shared<engine::Texture>(kGroundPicture, w, h, std::move(px)));
}

}  // namespace

engine::TileMapData placeholder_map_data(const PlaceGrid& g, const PlaceDef& def, const FloorMarks& marks) {
    std::string picture = floor_picture(floor_kind(def));
    engine::TexturePtr set = engine::TextureCache::instance().find_picture(picture);
    bool plain = !set || set->height() != kStep || set->width() < 2 * kStep;
    if (plain) {
        put_ground_tiles();
        picture = kGroundPicture;
        set = engine::TextureCache::instance().get(picture);
    }
    Ground ground = floor_ground(g, def, marks);
    engine::TileMapData d;
    d.width = ground.width;
    d.height = ground.height;
    d.tile_width = g.tile_width;
    d.tile_height = g.tile_height;
    engine::TileSet ts;
    ts.first_gid = 1;
    ts.name = "ground";
    ts.image = picture;
    ts.tile_width = kStep;
    ts.tile_height = kStep;
    ts.image_width = set->width();
    ts.image_height = kStep;
    ts.columns = set->width() / kStep;
    ts.tile_count = ts.columns;
    d.tilesets.push_back(ts);
    auto layer = [&](const char* name, std::vector<std::uint32_t> gids, bool visible) {
        engine::TileLayerData l;
        l.name = name;
        l.width = d.width;
        l.height = d.height;
        l.visible = visible;
        l.gids = std::move(gids);
        d.layers.push_back(std::move(l));
    };
    // The code layers hold the map alone, in its place inside the margin.
    auto inset = [&](const std::vector<std::uint32_t>& codes) {
        std::vector<std::uint32_t> out(ground.tiles.size(), 0);
        for (int ry = 0; ry < g.height; ++ry)
            for (int cx = 0; cx < g.width; ++cx) {
                const std::size_t from = static_cast<std::size_t>(ry) * static_cast<std::size_t>(g.width) + static_cast<std::size_t>(cx);
                const std::size_t to = static_cast<std::size_t>(ry + kGroundMarginY) * static_cast<std::size_t>(d.width) +
                                       static_cast<std::size_t>(cx + kGroundMarginX);
                if (from < codes.size()) out[to] = codes[from];
            }
        return out;
    };
    const bool world = def.form == Form::WorldMap;
    for (auto& t : ground.tiles) {
        if (plain && world && t > 2) t = t > 4 ? 3 : 2;  // hills and sea as wall, the door marks as marks
        else if (plain) t = std::min<std::uint32_t>(t, kPlainTiles);
        else t = std::min<std::uint32_t>(t, static_cast<std::uint32_t>(ts.tile_count));
    }
    std::vector<std::uint32_t> meta = inset(g.meta), encount = inset(g.encount), topography = inset(g.topography);
    layer("ground", std::move(ground.tiles), true);
    layer("meta", std::move(meta), false);
    layer("encount", std::move(encount), false);
    layer("topography", std::move(topography), false);
    return d;
}

}  // namespace ril::place
