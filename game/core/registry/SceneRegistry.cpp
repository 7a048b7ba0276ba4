/*
 * Keeps the scene factories, the opener and the request log, and routes each open_scene call
 * through the log to the opener. open_map first turns a map id into a class and entry by way of
 * the place table.
 */
#include "game/core/registry/SceneRegistry.hpp"

#include "game/core/registry/PlaceCatalogue.hpp"

namespace ril {

namespace {

std::vector<SceneRequest>& log() {
    static std::vector<SceneRequest> requests;
    return requests;
}

// A function-local static exists from its first use, so shells can register before main in any
// order of source files.
SceneRegistrations& factories() {
    static SceneRegistrations f;
    return f;
}

SceneOpener& opener() {
    static SceneOpener o;
    return o;
}

}  // namespace

void register_scene(std::string_view class_name, SceneFactory factory) {
    factories()[std::string(class_name)] = factory;
}

void register_scene_once(std::string_view class_name, SceneFactory factory) {
    factories().try_emplace(std::string(class_name), factory);
}

SceneFactory scene_factory(std::string_view class_name) {
    auto it = factories().find(class_name);
    return it == factories().end() ? nullptr : it->second;
}

SceneRegistrations scene_registrations() { return factories(); }
void restore_scene_registrations(SceneRegistrations registrations) { factories() = std::move(registrations); }

void set_scene_opener(SceneOpener o) { opener() = std::move(o); }

std::optional<MapTarget> map_target(int id) {
    const PlaceRow* row = place_of_map(id);
    if (!row) return std::nullopt;
    // Id 305 lies in Map10_1, whose entry rule is Room, so it gives entry 4.
    return MapTarget{row->class_name, row->from_id(row->entry, id)};
}

const char* revival_town(int death_return) { return revival_place(death_return).class_name; }

bool open_scene(std::string_view class_name, int entry, float fade_seconds, bool white) {
    if (class_name.empty()) return false;
    SceneRequest request{std::string(class_name), entry, fade_seconds, white};
    // Logged first, so the request counts even with no opener. The opener gets the local copy,
    // which stays valid if it opens another scene and the log reallocates.
    log().push_back(request);
    if (opener()) opener()(request);
    return true;
}

bool open_map(int map_id, float fade_seconds) {
    auto t = map_target(map_id);
    return t && open_scene(t->class_name, t->entry, fade_seconds);
}

const std::vector<SceneRequest>& scene_requests() { return log(); }
void clear_scene_requests() { log().clear(); }

}  // namespace ril
