#pragma once
// Tile maps on screen: one child node per tile layer, drawn from the tile sets' pictures through
// the TextureCache. Only the tiles inside the design area are drawn.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/node.hpp"
#include "engine/tilemap_data.hpp"

namespace engine {

class TileMap;

class TileMapLayer : public Node {
public:
    TileMapLayer(const TileMap* map, std::size_t index);
    const std::string& layer_name() const;
    // Tile coordinates count from the top-left tile; flip bits masked; 0 outside the map.
    std::uint32_t gid_at(int x, int y) const;
    void draw(Canvas& c, const Affine& world, float opacity) override;

private:
    const TileMap* map_;
    std::size_t index_;
};

class TileMap : public Node {
public:
    explicit TileMap(TileMapData data, std::string folder = {});
    // Loads a TMX file found in the asset folders; null (with *error) when it cannot be loaded.
    static TileMap* create(const std::string& tmx_name, std::string* error = nullptr);
    static TileMap* create(TileMapData data) { return make<TileMap>(std::move(data)); }

    TileMapLayer* layer(std::string_view name) const;
    std::uint32_t gid_at(std::string_view layer, int x, int y) const { return data_.gid_at(layer, x, y); }
    Size map_size() const { return {float(data_.width), float(data_.height)}; }    // in tiles
    Size tile_size() const { return {float(data_.tile_width), float(data_.tile_height)}; }
    const TileMapData& data() const { return data_; }

    // Internal: the picture and source rectangle of a global tile id (null texture: no tile).
    struct TileImage {
        const Texture* texture = nullptr;
        Rect src{};
    };
    const TileImage& tile_image(std::uint32_t gid) const;

private:
    static constexpr std::uint32_t kMaxGid = 1u << 20;
    static constexpr int kMaxPlaceholderSide = 4096;
    void build_tiles();
    TileMapData data_;
    std::string folder_;
    std::vector<TexturePtr> textures_;
    std::vector<TileImage> tiles_;  // by gid
};

}  // namespace engine
