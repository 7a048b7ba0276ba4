#pragma once
// Every change of place goes through here: a scene class is opened by name (or by the map id that
// continue stores) with an entry and a fade. Classes register their createScene(int) factory;
// a class not built yet opens a labelled placeholder scene. Each request is also kept in a log so
// that services which change scenes can be checked by what they asked for.
#include <concepts>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
}

namespace ril {

// A scene class's factory: builds the scene for an entry and returns it. A class with C++ of its
// own has a plain function; the places that are content alone share one function that is given
// the class name.
class SceneFactory {
public:
    using Plain = engine::Scene* (*)(int entry);
    using Named = engine::Scene* (*)(const char* class_name, int entry);
    using Bare = engine::Scene* (*)();  // a class that takes no entry (the title, a battle)

    SceneFactory() = default;
    SceneFactory(std::nullptr_t) {}
    template <class F>
        requires std::convertible_to<F, Plain>
    SceneFactory(F f) : plain_(f) {}
    template <class F>
        requires std::convertible_to<F, Bare>
    SceneFactory(F f) : bare_(f) {}
    // `class_name` must outlive the factory (a catalogue row's name).
    SceneFactory(Named f, const char* class_name) : named_(f), name_(class_name) {}

    engine::Scene* operator()(int entry) const {
        if (plain_) return plain_(entry);
        if (bare_) return bare_();
        return named_ ? named_(name_, entry) : nullptr;
    }
    explicit operator bool() const { return plain_ || named_ || bare_; }
    // False for a class built the same whatever the entry: only entry 0 names it.
    bool takes_entry() const { return !bare_; }
    bool operator==(const SceneFactory&) const = default;
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    Plain plain_ = nullptr;
    Named named_ = nullptr;
    Bare bare_ = nullptr;
    const char* name_ = nullptr;
};

struct SceneRequest {
    std::string class_name;
    int entry = 0;
    float fade_seconds = 0.0f;  // 0: no transition
    bool white = false;         // the fade goes through white, not black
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

// Registers the factory of a built scene class (a later registration replaces the earlier one).
void register_scene(std::string_view class_name, SceneFactory factory);
// Registers `class_name` only when nothing is registered under it yet (what a shell registered
// for itself stands).
void register_scene_once(std::string_view class_name, SceneFactory factory);
// The factory of a class, or null while the class is not built.
SceneFactory scene_factory(std::string_view class_name);
// Every registration as it stands, and putting such a record back in place of the registry (the
// shells register themselves before main, so a start-up's record is not empty).
using SceneRegistrations = std::map<std::string, SceneFactory, std::less<>>;
SceneRegistrations scene_registrations();
void restore_scene_registrations(SceneRegistrations registrations);

// What carries a request out on screen (installed at start-up by install_scene_opener; unset in
// screen-free tests, where requests are only logged).
using SceneOpener = std::function<void(const SceneRequest&)>;
void set_scene_opener(SceneOpener opener);

// Asks for the scene of `class_name` at `entry` through a fade of `fade_seconds` (0: none).
// Returns false for an empty class name.
bool open_scene(std::string_view class_name, int entry, float fade_seconds, bool white = false);
// Opens the scene a stored map id resumes (continue's table). False for an id without a row.
bool open_map(int map_id, float fade_seconds);

const std::vector<SceneRequest>& scene_requests();
void clear_scene_requests();

}  // namespace ril
