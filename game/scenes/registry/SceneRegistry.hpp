#pragma once
// Every change of place goes through here: a scene class is opened by name (or by the map id that
// continue stores) with an entry and a fade. Classes register their createScene(int) factory;
// a class not built yet opens a labelled placeholder scene. Each request is also kept in a log so
// that services which change scenes can be checked by what they asked for.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ril {

struct SceneRequest {
    std::string class_name;
    int entry = 0;
    float fade_seconds = 0.0f;  // 0: no transition
    bool operator==(const SceneRequest&) const = default;
};

// Where a stored map id ("lastmap") resumes: the class and the entry its factory gets.
struct MapTarget {
    const char* class_name;
    int entry;
};

// The fixed map-id table of continue. Ids without a row give nothing.
std::optional<MapTarget> map_target(int map_id);
// The church town that revives a wiped-out party ("death_return"); opened at entry 99.
const char* revival_town(int death_return);

// Asks for the scene of `class_name` at `entry`. Returns false for an empty class name.
bool open_scene(std::string_view class_name, int entry, float fade_seconds);

const std::vector<SceneRequest>& scene_requests();
void clear_scene_requests();

}  // namespace ril
