/*
 * Compares two files' camera views by working them out on each map size either may be built on.
 * views_differ joins the sizes from view_maps, has views_by_entry place the rows on each, and
 * looks both sides up through view_of. Tile map sizes stay in a table shared by all calls.
 */
#include "tools/content_sweep/Views.hpp"

#include <algorithm>
#include <optional>

#include "engine/files.hpp"
#include "game/scenes/place/PlaceGrid.hpp"

namespace ril::sweep {

using namespace ril::content;

namespace {

// A tile map's size as the build takes it (the same loader and the same rule), read once a file.
std::optional<MapSize> tile_map_size(const std::string& tmx) {
    static std::map<std::string, std::optional<MapSize>> read;
    const auto path = engine::find_asset(tmx);
    if (!path) return std::nullopt;
    auto it = read.find(*path);
    // A map that fails to load is stored as nullopt too, so it is not tried again; a path not
    // found returned above and is looked up anew.
    if (it == read.end()) {
        const auto grid = place::load_place_grid(tmx);
        it = read.emplace(*path, grid ? std::optional<MapSize>(place::map_size(*grid)) : std::nullopt).first;
    }
    return it->second;
}

}  // namespace

std::vector<MapSize> view_maps(const PlaceContent& c) {
    std::vector<MapSize> maps{MapSize{}};
    for (const PartRow& p : c.parts)
        if (const auto size = p.tmx.empty() ? std::nullopt : tile_map_size(p.tmx))
            if (std::find(maps.begin(), maps.end(), *size) == maps.end()) maps.push_back(*size);
    return maps;
}

std::map<int, Point2> views_by_entry(const PlaceContent& c, MapSize map) {
    std::map<int, Point2> out;
    for (const ViewDef& v : c.views) out.emplace(v.entry, view_on(v, map));
    return out;
}

Point2 view_of(const std::map<int, Point2>& views, int entry) {
    auto it = views.find(entry);
    // The default row is keyed -1.
    if (it == views.end()) it = views.find(-1);
    return it == views.end() ? Point2{} : it->second;
}

std::string views_differ(const PlaceContent& a, const PlaceContent& b) {
    std::vector<MapSize> maps = view_maps(a);
    for (MapSize m : view_maps(b))
        if (std::find(maps.begin(), maps.end(), m) == maps.end()) maps.push_back(m);
    for (MapSize m : maps) {
        const auto va = views_by_entry(a, m), vb = views_by_entry(b, m);
        // Both sides' keys are walked, so a row only one file has is checked against the other's
        // default; key -1 covers the entries neither lists.
        for (const auto* side : {&va, &vb})
            for (const auto& [entry, offset] : *side)
                if (!(view_of(va, entry) == view_of(vb, entry))) return "views (entry " + std::to_string(entry) + ")";
    }
    return {};
}

}  // namespace ril::sweep
