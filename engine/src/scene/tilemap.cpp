/*
 * Turns a TMX file into a map node with one child node per layer, and draws the tiles that fall
 * inside the canvas. TileMap::create finds and parses the file; the constructor then fills tiles_,
 * a table from global tile id to texture and source rectangle, and adds the layers. A layer holds
 * only a pointer to its map and its index, reading ids and images through them at each draw, so
 * the map must outlive its layers.
 */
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
        // Opacity becomes a whole number from 0 to 255: 0.5 gives 127.5, rounded to 128.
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
    // The folder keeps its slash so that a picture's name can be appended as is: "maps/town.tmx"
    // gives "maps/".
    std::string folder = slash == std::string::npos ? std::string() : path->substr(0, slash + 1);
    return make<TileMap>(std::move(*data), folder);
}

void TileMap::build_tiles() {
    // Only the tiles the layers use get an entry (and, for a missing picture, a placeholder cell).
    std::vector<std::uint32_t> used;
    for (const auto& l : data_.layers)
        for (std::uint32_t g : l.gids)
            if ((g & kGidMask) != 0) used.push_back(g & kGidMask);
    // Sorted and without duplicates, so that back() is the highest id and each tile set's share
    // can be found by binary search.
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    // A corrupt id must not make us allocate without bound.
    while (!used.empty() && used.back() >= kMaxGid) used.pop_back();
    // The table is indexed by the id itself: used ids 1, 5 and 9 make ten entries. Those not
    // filled below keep no texture, and draw passes over them.
    tiles_.assign(used.empty() ? 0 : used.back() + 1, TileImage{});
    textures_.clear();

    for (std::size_t k = 0; k < data_.tilesets.size(); ++k) {
        const TileSet& ts = data_.tilesets[k];
        // A size of zero would also be a divisor in the placeholder sheet below.
        if (ts.tile_width <= 0 || ts.tile_height <= 0) continue;
        // This set's ids run up to the next set's first id.
        const std::uint64_t end = k + 1 < data_.tilesets.size() ? data_.tilesets[k + 1].first_gid : kMaxGid;
        // With first ids 1 and 101 and used ids 3, 50 and 101, the first set gets 3 and 50. The
        // second search starts at first, so sets out of order give an empty range, not a reversed
        // one.
        auto first = std::lower_bound(used.begin(), used.end(), ts.first_gid);
        auto last = std::lower_bound(first, used.end(), end);
        std::string name = ts.image;
        // A picture found beside the map wins; otherwise the name goes to the cache as written.
        if (!folder_.empty() && !name.empty() && name[0] != '/' && file_exists(folder_ + name)) name = folder_ + name;

        if (TexturePtr tex = TextureCache::instance().find_picture(name)) {
            // The count of an older tile set (no tilecount, no columns) comes from the picture itself.
            int columns = ts.columns > 0 ? ts.columns : std::max(1, tileset_columns(ts, tex->width()));
            long long count = ts.tile_count > 0 ? ts.tile_count
                                                : static_cast<long long>(columns) * tileset_rows(ts, tex->height());
            // tiles_ stores raw pointers, so the textures are held here for as long as the table
            // uses them.
            textures_.push_back(tex);
            for (auto it = first; it != last; ++it) {
                long long i = *it - ts.first_gid;
                // The ids are in rising order, so the first one past the count ends the set.
                if (i >= count) break;
                // Index 10 in 8 columns is column 2, row 1; with tiles of 16, margin 1 and spacing
                // 2 it starts at x = 1 + 2 * 18 = 37, y = 1 + 18 = 19.
                int col = static_cast<int>(i % columns), row = static_cast<int>(i / columns);
                tiles_[*it] = {tex.get(),
                               {float(ts.margin + col * (ts.tile_width + ts.spacing)),
                                float(ts.margin + row * (ts.tile_height + ts.spacing)), float(ts.tile_width),
                                float(ts.tile_height)}};
            }
            continue;
        }
        // Missing picture: a sheet of the used tiles alone, each its own colour and number.
        long long count = ts.tile_count > 0 ? ts.tile_count : static_cast<long long>(end - ts.first_gid);
        std::vector<int> indices;
        for (auto it = first; it != last && static_cast<long long>(*it - ts.first_gid) < count; ++it)
            indices.push_back(static_cast<int>(*it - ts.first_gid));
        if (indices.empty()) continue;
        const int tw = std::min(ts.tile_width, kMaxPlaceholderSide), th = std::min(ts.tile_height, kMaxPlaceholderSide);
        // A nearly square sheet: 10 tiles give 4 columns and so 3 rows. The next lines narrow it
        // to the side limit and drop the tiles that find no room.
        int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(indices.size())))));
        columns = std::min(columns, std::max(1, kMaxPlaceholderSide / tw));
        const std::size_t room = static_cast<std::size_t>(columns) * std::max(1, kMaxPlaceholderSide / th);
        if (indices.size() > room) indices.resize(room);  // past this a map is not one of ours
        TexturePtr tex = TextureCache::instance().get_tile_placeholder(name, tw, th, indices, columns);
        textures_.push_back(tex);
        for (std::size_t c = 0; c < indices.size(); ++c) {
            // The place in the sheet follows c, the order among the used tiles, and not the tile's
            // own index: in 4 columns the sixth (c = 5) sits in column 1, row 1.
            std::uint32_t gid = ts.first_gid + static_cast<std::uint32_t>(indices[c]);
            tiles_[gid] = {tex.get(), {float(static_cast<int>(c % columns) * tw), float(static_cast<int>(c / columns) * th),
                                       float(tw), float(th)}};
        }
    }
}

// Accepts an id with its flag bits still set. An id beyond the table gets the shared empty image,
// so callers test the texture and not the id.
const TileMap::TileImage& TileMap::tile_image(std::uint32_t gid) const {
    static const TileImage none;
    gid &= kGidMask;
    return gid < tiles_.size() ? tiles_[gid] : none;
}

// Returns the first child layer of that name; children of other types are passed over.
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

// Row 0 is the top row: in a layer 10 wide, x = 3, y = 2 reads entry 23. Outside the layer, or
// past the end of a short id list, the answer is 0, the same as for an empty cell.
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
    // One extra tile is taken on each side: with tiles 32 wide and a view from 100 to 420, columns
    // 3 to 13 widen to 2 to 14, then are cut to the layer.
    int x0 = std::max(0, static_cast<int>(std::floor(view.x / tw)) - 1);
    int x1 = std::min(l.width - 1, static_cast<int>(std::floor((view.x + view.w) / tw)) + 1);
    // Local y runs up from the bottom row; tile rows count from the top.
    int r0 = std::max(0, static_cast<int>(std::floor(view.y / th)) - 1);
    int r1 = std::min(l.height - 1, static_cast<int>(std::floor((view.y + view.h) / th)) + 1);
    if (x0 > x1 || r0 > r1) return;
    // Without rotation or skew the product with a translation only changes tx and ty, so the loop
    // computes just those two.
    const bool plain = world.b == 0 && world.c == 0;
    for (int r = r0; r <= r1; ++r) {
        int y = l.height - 1 - r;
        const std::uint32_t* row = l.gids.data() + static_cast<std::size_t>(y) * l.width;
        // Rows that the id list does not fully cover are skipped: 95 ids at width 10 lose row 9.
        // The loop goes on because a higher r means a smaller y, which may be complete.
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
