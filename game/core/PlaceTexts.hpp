#pragma once
// Place names and the priest's hints, for callers that know the id or stage themselves.
#include <string>

namespace ril {

// Display name of a map id; empty for ids without a name (the world maps among them).
std::string area_name_of(int map_id, bool english);
// The Japanese hint of a story stage; the farewell line for stages without one.
std::string story_hint_of(int stage);
// What the placeholder of a place not built yet says under its name.
std::string unbuilt_place_text(bool english);

}  // namespace ril
