#pragma once
// The views a file gives, as the build would place them: a view no row gives is the camera's view
// of its spawn, clamped to the tile map the part is built on. A file's views are compared on every
// map a build may place them on: each tile map its parts name that the asset folders hold, and
// the map of unknown size that a build without them has (the tile maps are the player's assets),
// so a row goes only where it reads the same with the tile maps and without them.
#include <map>
#include <string>
#include <vector>

#include "game/scenes/content/Content.hpp"

namespace ril::sweep {

// The maps a file's parts may be built on: the map of unknown size, and each part's tile map
// found in the asset folders.
std::vector<MapSize> view_maps(const content::PlaceContent& c);

// The view each entry is built with on `map`: its row, else the default row's, else none (0, 0);
// the first row of an entry wins.
std::map<int, content::Point2> views_by_entry(const content::PlaceContent& c, MapSize map);
content::Point2 view_of(const std::map<int, content::Point2>& views, int entry);

// "" when both give every entry the same view on every map either is built on; else which differs.
std::string views_differ(const content::PlaceContent& a, const content::PlaceContent& b);

}  // namespace ril::sweep
