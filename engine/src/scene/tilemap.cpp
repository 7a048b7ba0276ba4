#include "engine/tilemap.hpp"

#include <algorithm>
#include <cmath>

#include "engine/files.hpp"

namespace engine {

// ---- map ----

TileMap::TileMap(TileMapData data, std::string folder) : data_(std::move(data)), folder_(std::move(folder)) {
    set_anchor({0, 0});
    set_content_size({float(data_.width * data_.tile_width), float(data_.height * data_.tile_height)});
    build_tiles();
    for (std::size_t i = 0; i < data_.layers.size(); ++i) {
        auto* l = make<TileMapLayer>(this, i);
        l->set_visible(data_.layers[i].visible);
        l->set_opacity(static_cast<int>(std::lround(std::clamp(data_.layers[i].opacity, 0.0f, 1.0f) * 255)));
        add_child(l, static_cast<int>(i));
    }
}

TileMap* TileMap::create(const std::string& tmx_name, std::string* error) {
    auto path = find_asset(tmx_name);
    if (!path) {
        if (error) *error = tmx_name + ": not found";
        return nullptr;
    }
    auto data = load_tmx(*path, error);
    if (!data) return nullptr;
    auto slash = path->find_last_of('/');
    std::string folder = slash == std::string::npos ? std::string() : path->substr(0, slash + 1);
    return make<TileMap>(std::move(*data), folder);
}

void TileMap::build_tiles() {
    std::uint32_t max_gid = 0;
    for (auto& ts : data_.tilesets) {
        int count = ts.tile_count;
        if (count <= 0 && ts.columns > 0 && ts.tile_height > 0)
            count = ts.columns * std::max(1, (ts.image_height - 2 * ts.margin + ts.spacing) / (ts.tile_height + ts.spacing));
        if (count > 0) max_gid = std::max<std::uint32_t>(max_gid, ts.first_gid + static_cast<std::uint32_t>(count));
    }
    // A corrupt count must not make us allocate without bound.
    max_gid = std::min<std::uint32_t>(max_gid, 1u << 20);
    tiles_.assign(max_gid, TileImage{});
    textures_.clear();
    for (auto& ts : data_.tilesets) {
        if (ts.tile_width <= 0 || ts.tile_height <= 0) continue;
        std::string name = ts.image;
        if (!folder_.empty() && !name.empty() && name[0] != '/' && file_exists(folder_ + name)) name = folder_ + name;
        TexturePtr tex = TextureCache::instance().get_tile_sheet(name, ts.image_width, ts.image_height, ts.tile_width,
                                                                 ts.tile_height, ts.spacing, ts.margin);
        textures_.push_back(tex);
        int columns = ts.columns > 0 ? ts.columns
                                     : std::max(1, (tex->width() - 2 * ts.margin + ts.spacing) /
                                                       (ts.tile_width + ts.spacing));
        int count = ts.tile_count > 0 ? ts.tile_count
                                      : columns * std::max(1, (tex->height() - 2 * ts.margin + ts.spacing) /
                                                                  (ts.tile_height + ts.spacing));
        for (int i = 0; i < count; ++i) {
            std::uint32_t gid = ts.first_gid + static_cast<std::uint32_t>(i);
            if (gid >= tiles_.size()) break;
            int col = i % columns, row = i / columns;
            tiles_[gid].texture = tex.get();
            tiles_[gid].src = {float(ts.margin + col * (ts.tile_width + ts.spacing)),
                               float(ts.margin + row * (ts.tile_height + ts.spacing)), float(ts.tile_width),
                               float(ts.tile_height)};
        }
    }
}

const TileMap::TileImage& TileMap::tile_image(std::uint32_t gid) const {
    static const TileImage none;
    gid &= kGidMask;
    return gid < tiles_.size() ? tiles_[gid] : none;
}

TileMapLayer* TileMap::layer(std::string_view name) const {
    for (Node* c : children())
        if (auto* l = dynamic_cast<TileMapLayer*>(c); l && l->layer_name() == name) return l;
    return nullptr;
}

// ---- layer ----

TileMapLayer::TileMapLayer(const TileMap* map, std::size_t index) : map_(map), index_(index) {
    set_anchor({0, 0});
    const auto& d = map->data();
    set_content_size({float(d.width * d.tile_width), float(d.height * d.tile_height)});
    set_name(d.layers[index].name);
}

const std::string& TileMapLayer::layer_name() const { return map_->data().layers[index_].name; }

std::uint32_t TileMapLayer::gid_at(int x, int y) const {
    const auto& l = map_->data().layers[index_];
    if (x < 0 || y < 0 || x >= l.width || y >= l.height) return 0;
    std::size_t i = static_cast<std::size_t>(y) * l.width + x;
    return i < l.gids.size() ? (l.gids[i] & kGidMask) : 0;
}

void TileMapLayer::draw(Canvas& c, const Affine& world, float opacity) {
    const auto& d = map_->data();
    const auto& l = d.layers[index_];
    const int tw = d.tile_width, th = d.tile_height;
    if (tw <= 0 || th <= 0 || l.width <= 0 || l.height <= 0) return;
    // The part of the layer inside the canvas, in tiles.
    Rect view = transform_rect(inverse(world), {0, 0, float(c.width()), float(c.height())});
    int x0 = std::max(0, static_cast<int>(std::floor(view.x / tw)) - 1);
    int x1 = std::min(l.width - 1, static_cast<int>(std::floor((view.x + view.w) / tw)) + 1);
    // Local y runs up from the bottom row; tile rows count from the top.
    int r0 = std::max(0, static_cast<int>(std::floor(view.y / th)) - 1);
    int r1 = std::min(l.height - 1, static_cast<int>(std::floor((view.y + view.h) / th)) + 1);
    if (x0 > x1 || r0 > r1) return;
    const bool plain = world.b == 0 && world.c == 0;
    for (int r = r0; r <= r1; ++r) {
        int y = l.height - 1 - r;
        const std::uint32_t* row = l.gids.data() + static_cast<std::size_t>(y) * l.width;
        if (static_cast<std::size_t>(y + 1) * l.width > l.gids.size()) continue;
        for (int x = x0; x <= x1; ++x) {
            std::uint32_t gid = row[x] & kGidMask;
            if (!gid) continue;
            const auto& img = map_->tile_image(gid);
            if (!img.texture) continue;
            float px = float(x * tw), py = float(r * th);
            Affine m = world;
            if (plain) {
                m.tx = world.a * px + world.tx;
                m.ty = world.d * py + world.ty;
            } else {
                m = world * Affine::translate(px, py);
            }
            c.draw_texture(*img.texture, img.src, m, opacity);
        }
    }
}

}  // namespace engine
