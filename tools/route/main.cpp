// ril_route: plays scripts/story/route from the title's new game on a fresh save, as a player
// does (taps and the pad only), and prints where it got to.
//   ril_route [--seed N] [--route FILE] [--shots DIR] [--data DIR] [--assets DIR]... [--to LINE]
//             [--record FILE.md] [--plot FILE.png] [--memory FILE] [--trace] [--log] [--keys]
// --memory writes the resident memory and the picture cache's bytes at each story stage (a
// table, and its plot beside it as FILE with ".png").
// --keys plays every touch as key presses (tools/route/Keys.hpp): the same story by keys alone.
// --log passes the engine's developer traces through on stderr (a missing picture once per name).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log.hpp"
#include "tools/route/Game.hpp"
#include "tools/route/Keys.hpp"
#include "tools/route/Record.hpp"
#include "tools/route/Runner.hpp"

int main(int argc, char** argv) {
    using namespace ril::route;
    Game::Setup setup;
    Options o;
    std::string route_file = "scripts/story/route", data, record_md, record_png, memory;
    int to_line = 0;
    std::string seed = "1", to = "0", assets;
    bool by_keys = false;
    const std::pair<const char*, std::string*> valued[] = {{"--seed", &seed},     {"--route", &route_file},
                                                           {"--shots", &o.shots}, {"--data", &data},
                                                           {"--assets", &assets}, {"--to", &to},
                                                           {"--record", &record_md}, {"--plot", &record_png},
                                                           {"--memory", &memory}};
    for (int k = 1; k < argc; ++k) {
        std::string arg = argv[k];
        if (arg == "--trace") {
            o.trace = true;
            continue;
        }
        if (arg == "--keys") {
            by_keys = true;
            continue;
        }
        if (arg == "--log") {
            engine::set_log_enabled(true);
            continue;
        }
        auto it = std::find_if(std::begin(valued), std::end(valued), [&](const auto& v) { return arg == v.first; });
        if (it == std::end(valued) || k + 1 >= argc) {
            std::fprintf(stderr,
                         "usage: ril_route [--seed N] [--route FILE] [--shots DIR] [--data DIR] [--assets DIR] "
                         "[--to LINE] [--record FILE.md] [--plot FILE.png] [--memory FILE] [--trace] [--log] [--keys]\n");
            return 2;
        }
        *it->second = argv[++k];
        if (arg == "--assets") setup.assets.push_back(assets);
    }
    setup.seed = std::strtoull(seed.c_str(), nullptr, 10);
    o.memory = !memory.empty();
    to_line = std::atoi(to.c_str());
    std::ifstream in(route_file);
    if (!in) {
        std::fprintf(stderr, "ril_route: cannot read %s\n", route_file.c_str());
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    ParseResult parsed = parse_route(text.str());
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "ril_route: %s: %s\n", route_file.c_str(), parsed.error.c_str());
        return 2;
    }
    if (to_line > 0)
        std::erase_if(parsed.goals, [&](const Goal& g) { return g.line > to_line; });

    bool temp = data.empty();
    if (temp) {
        char tmpl[] = "/tmp/ril-route-XXXXXX";
        const char* d = mkdtemp(tmpl);
        if (!d) {
            std::fprintf(stderr, "ril_route: no temporary folder\n");
            return 1;
        }
        data = d;
    }
    setup.data = data + "/";
    int rc = 0;
    {
        Game g;
        std::string why;
        if (!g.start(setup, &why)) {
            std::fprintf(stderr, "ril_route: %s\n", why.c_str());
            return 1;
        }
        KeyPlayer keys;
        if (by_keys) g.play_by_keys(&keys);
        Runner r(g, o);
        bool ok = r.run(parsed.goals);
        const bool by_keys_alone = keys.error().empty();
        if (!by_keys_alone) std::fprintf(stderr, "ril_route: not by keys alone: %s\n", keys.error().c_str());
        // Before the record: its plot runs the balance tool, which has a store of its own.
        const std::string summary = r.summary();
        if (!record_md.empty() && !write_record(r.record(), record_md, record_png, &why, summary, {setup.seed, by_keys}))
            std::fprintf(stderr, "ril_route: %s\n", why.c_str());
        if (o.memory) {
            r.sample_memory();  // where the trip ended
            if (!write_memory(r.memory(), memory, &why)) std::fprintf(stderr, "ril_route: %s\n", why.c_str());
        }
        if (!ok) std::fprintf(stderr, "%s\n", r.error().c_str());
        if (!ok || !by_keys_alone) rc = 1;
        std::printf("%s\n", summary.c_str());
    }
    if (temp) {
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
    return rc;
}
