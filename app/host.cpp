#include "app/host.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>

#include "app/host_platform.hpp"
#include "app/keys.hpp"
#include "app/options.hpp"
#include "app/save.hpp"
#include "app/start_check.hpp"
#include "engine/director.hpp"
#include "engine/files.hpp"
#include "engine/headless.hpp"
#include "engine/launch.hpp"
#include "engine/log.hpp"
#include "engine/net.hpp"
#include "engine/platform.hpp"
#include "engine/random.hpp"
#include "engine/render.hpp"
#include "engine/sdl_window.hpp"
#include "engine/settings.hpp"
#include "engine/store.hpp"
#include "engine/timeline.hpp"
#include "game/AppDelegate.hpp"
#include "game/scenes/place/PlaceScene.hpp"

namespace ril::host {

namespace {

namespace fs = std::filesystem;

// Without --assets: an "assets" folder in the working folder or beside the program's folder.
void default_assets() {
    std::error_code ec;
    for (fs::path p : {fs::path("assets"), fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "assets"})
        if (!p.empty() && fs::is_directory(p, ec)) engine::add_asset_path(fs::absolute(p, ec).string());
}

// The pictures the build cut out of the free tile sheets ("pictures" beside the program), searched
// after the player's own folders so that a picture of theirs always wins.
void built_pictures() {
    std::error_code ec;
    fs::path p = fs::read_symlink("/proc/self/exe", ec).parent_path() / "pictures";
    if (!ec && fs::is_directory(p, ec)) engine::add_asset_path(p.string());
}

// Puts the process-wide state back, so a host run inside the tests leaves nothing behind.
struct Session {
    bool log_was = engine::log_enabled();
    ~Session() {
        engine::director().reset();
        engine::set_store_failure_listener(nullptr);
        engine::store().flush();
        engine::set_store(engine::make_memory_store());
        engine::net_shutdown();
        engine::TextureCache::instance().clear();
        engine::set_start_override(std::nullopt);
        engine::clear_asset_paths();
        engine::set_random_source(engine::make_system_random());
        engine::set_platform_handler(nullptr);
        engine::set_log_enabled(log_was);
    }
};

template <class T>
bool parse_whole(const std::string& text, T& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && p == text.data() + text.size();
}

// Writes KEY=VALUE into the store in the type the key already has there (a new key: an int when
// VALUE is a whole number, otherwise a string). False, with *why, when VALUE does not fit the
// type; with `check_only` nothing is written.
bool put(engine::Store& s, const std::string& key, const std::string& value, bool check_only, std::string* why) {
    auto type = engine::ValueType::String;
    int as_int = 0;
    if (parse_whole(value, as_int)) type = engine::ValueType::Int;
    for (const auto& e : s.entries())
        if (e.key == key) type = e.type;
    bool ok = true;
    switch (type) {
        case engine::ValueType::Int:
            if ((ok = parse_whole(value, as_int)) && !check_only) s.set_int(key, as_int);
            break;
        // Not a number nor an infinity: the save could not keep it (it would read back as no key).
        case engine::ValueType::Float: {
            float f = 0;
            if ((ok = parse_whole(value, f) && std::isfinite(f)) && !check_only) s.set_float(key, f);
            break;
        }
        case engine::ValueType::Double: {
            double d = 0;
            if ((ok = parse_whole(value, d) && std::isfinite(d)) && !check_only) s.set_double(key, d);
            break;
        }
        case engine::ValueType::Bool:
            if ((ok = value == "true" || value == "false") && !check_only) s.set_bool(key, value == "true");
            break;
        case engine::ValueType::String:
            if (!check_only) s.set_string(key, value);
            break;
    }
    static const char* const takes[] = {"a whole number", "a finite number", "true or false", "any text",
                                        "a finite number"};
    if (!ok && why)
        *why = "--put " + key + "=" + value + ": the save holds " + key + " as " + engine::value_type_name(type) +
               " (" + takes[static_cast<int>(type)] + ")";
    return ok;
}

// The options that print and exit before anything starts; their exit status, or none.
std::optional<int> printed(const Options& o, std::ostream& out, std::ostream& err) {
    if (o.help) {
        out << usage();
        return 0;
    }
    if (o.check_content) {
        std::vector<std::string> faults = ril::place::check_built_content();
        for (const std::string& f : faults) err << f << "\n";
        out << (faults.empty() ? "content: no faults\n" : "content: " + std::to_string(faults.size()) + " faults\n");
        return faults.empty() ? 0 : 1;
    }
    if (o.version) {
        out << "ril " << RIL_VERSION << "\n";
        return 0;
    }
    return std::nullopt;
}

// The build settings (the command line's refused when unknown), the asset folders and the data folder.
bool set_up_folders(const Options& o, std::ostream& err) {
    for (const auto& [name, value] : o.settings)
        if (auto refused = setting_refusal(name)) {
            err << "ril: " << *refused << "\n";
            return false;
        }
    engine::load_settings_from_environment();
    for (const auto& [name, value] : o.settings) engine::set_setting(name, value);
    engine::clear_asset_paths();
    for (const auto& a : o.assets) engine::add_asset_path(a);
    if (o.assets.empty()) default_assets();
    built_pictures();
    if (!o.data.empty()) engine::set_data_folder(o.data);
    return true;
}

// The save opened and its --put keys written; the exit status when it cannot be, else none.
std::optional<int> open_the_save(const Options& o, std::ostream& err) {
    std::string why;
    // A look at the save opens it only to read: its bytes stay as they were.
    OpenedSave save = open_save(engine::data_folder(), o.print_store && o.puts.empty());
    if (!save.store) {
        err << "ril: " << save.said << "\n";
        // A player with a window sees no stderr: the game's own alert says it there first.
        if (!o.print_store) engine::show_alert(save.alert.title, save.alert.message);
        return 1;
    }
    if (!save.said.empty()) err << "ril: " << save.said << "\n";
    // A player in a window sees no stderr either: where the damaged save went is the game's alert.
    if (!save.kept_as.empty() && !o.print_store) engine::show_alert(save.alert.title, save.alert.message);
    engine::set_store(std::move(save.store));
    // Every value is checked before any is written, so a refused --put leaves the save as it was.
    for (const auto& [key, value] : o.puts)
        if (!put(engine::store(), key, value, true, &why)) {
            err << "ril: " << why << "\n";
            return 2;
        }
    for (const auto& [key, value] : o.puts) put(engine::store(), key, value, false, nullptr);
    if (!o.puts.empty()) engine::store().flush();
    return std::nullopt;
}

// The game in a window, or headless through the replay; the exit status.
int play(const Options& o, std::vector<engine::ReplayEvent> replay, bool windowed, std::ostream& out,
         std::ostream& err) {
    std::string why;
    auto delegate = ril::make_app_delegate();
    // Installed before the game starts, so the first scene's build is on it; off again (and
    // flushed) before anything of the game is torn down.
    std::ofstream timeline_file;
    std::unique_ptr<engine::Timeline> timeline;
    if (!o.timeline.empty()) {
        timeline_file.open(o.timeline, std::ios::binary | std::ios::trunc);
        if (!timeline_file) {
            err << "ril: the timeline " << o.timeline << " cannot be written\n";
            return 1;
        }
        timeline = std::make_unique<engine::Timeline>(timeline_file);
        engine::set_timeline(timeline.get());
    }
    KeyMap keys(out, err, windowed ? std::function<void()>(engine::toggle_full_screen) : std::function<void()>());
    engine::WindowOptions wo;
    if (windowed) {
        wo.keys = &keys;
        wo.scale = o.scale;
        wo.replay = replay;
        wo.shots_dir = o.shots;
        wo.delegate = delegate.get();
        if (!engine::open_window(wo, &why)) {
            err << "ril: " << why << " (use --headless where there is no display)\n";
            return 1;
        }
    }
    if (!delegate->did_finish_launching()) {
        err << "ril: the game did not start\n";
        if (windowed) engine::close_window();
        return 1;
    }
    if (windowed) {
        bool ok = engine::run_window(wo, &why);
        engine::close_window();
        if (!ok) {
            err << "ril: " << why << "\n";
            return 1;
        }
        return 0;
    }
    engine::HeadlessRun hr;
    hr.replay = std::move(replay);
    hr.shots_dir = o.shots;
    hr.keys = &keys;
    auto result = engine::run_headless(hr);
    for (const auto& s : result.shots) out << "shot " << s << "\n";
    if (timeline) {
        timeline.reset();
        if (!timeline_file.flush()) {
            err << "ril: the timeline " << o.timeline << " could not be written whole\n";
            return 1;
        }
    }
    if (!result.ok) {
        err << "ril: " << result.error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string why;
    auto parsed = parse_options(args, &why);
    if (!parsed) {
        err << "ril: " << why << "\n" << usage();
        return 2;
    }
    const Options& o = *parsed;
    if (auto status = printed(o, out, err)) return *status;

    std::vector<engine::ReplayEvent> replay;
    if (!o.replay.empty()) {
        auto r = engine::load_replay(o.replay, &why);
        if (!r) {
            err << "ril: " << why << "\n";
            return 2;
        }
        replay = std::move(*r);
    }
    if (!set_up_folders(o, err)) return 2;

    Session session;
    // The developer's traces only when asked for; what a player must know is said regardless.
    const char* log_env = std::getenv("RIL_LOG");
    engine::set_log_enabled(o.log || (log_env && *log_env && std::string(log_env) != "0"));
    // An option that prints and exits shows no window, so no message box either.
    const bool windowed = !o.headless && !o.print_store;
    engine::set_platform_handler(make_host_platform(out, windowed, windowed ? AlertBox(engine::show_window_alert)
                                                                            : AlertBox()));
    if (!o.start.empty()) {
        if (auto refused = start_refusal(*engine::parse_start_override(o.start))) {
            err << "ril: " << *refused << "\n";
            return 2;
        }
    }
    if (auto status = open_the_save(o, err)) return *status;
    if (o.print_store) {
        for (const auto& e : engine::store().entries())
            out << e.key << " " << engine::value_type_name(e.type) << " " << e.value << "\n";
        return 0;
    }
    if (o.seed) engine::set_random_source(std::make_unique<engine::SeededRandom>(*o.seed));
    if (!o.start.empty()) engine::set_start_override(engine::parse_start_override(o.start));
    return play(o, std::move(replay), windowed, out, err);
}

}  // namespace ril::host
