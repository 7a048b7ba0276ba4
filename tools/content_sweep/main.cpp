// ril_content_sweep --as-written|--swept
// [--only views|spot_points|facings|opens|turns|groups|talk_numbers|together] [--check] [--assets DIR]...
// [ROOT [FILE...]]:
// strips from every place file under ROOT/game/places/ (the shared files aside), or from the
// FILEs named (paths from ROOT), the rows and fields that equal their default, each strip proved
// by reading the file before and after (tools/content_sweep/Sweep.hpp). --as-written reads the
// files before as written, without the defaults (files no sweep has been through); --swept with
// them (files swept already). A file read as written that already leaves rows to the defaults is
// left as it is, with a fault. --only strips one default alone (a commit each). Prints what it
// removed, file by file, and the totals; --check writes nothing and fails when a file would change.
// The groups of entries to name are ROOT/tools/content_sweep/entry_groups.txt's: "FILE NAME ENTRY...".
// The tile maps the views are proved on are looked up in ROOT/assets (where there is one) and each
// --assets DIR, as the game looks them up in its asset folders.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/files.hpp"
#include "tools/content_sweep/Sweep.hpp"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    bool check = false;
    auto before = ril::sweep::Before::AsWritten;
    bool chosen = false;  // --as-written or --swept, always said
    auto only = ril::sweep::Only::All;
    std::string root;
    std::vector<std::string> files, assets;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check") == 0) check = true;
        else if (std::strcmp(argv[i], "--swept") == 0) before = ril::sweep::Before::Swept, chosen = true;
        else if (std::strcmp(argv[i], "--as-written") == 0) before = ril::sweep::Before::AsWritten, chosen = true;
        else if (std::strcmp(argv[i], "--assets") == 0 && i + 1 < argc) assets.push_back(argv[++i]);
        else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) {
            const std::string what = argv[++i];
            if (what == "views") only = ril::sweep::Only::Views;
            else if (what == "spot_points") only = ril::sweep::Only::SpotPoints;
            else if (what == "facings") only = ril::sweep::Only::Facings;
            else if (what == "opens") only = ril::sweep::Only::Opens;
            else if (what == "turns") only = ril::sweep::Only::Turns;
            else if (what == "groups") only = ril::sweep::Only::Groups;
            else if (what == "talk_numbers") only = ril::sweep::Only::TalkNumbers;
            else if (what == "together") only = ril::sweep::Only::Together;
            else chosen = false, i = argc;
        }
        else if (argv[i][0] == '-') {
            chosen = false;
            break;
        } else if (root.empty()) root = argv[i];
        else files.push_back(argv[i]);
    }
    if (!chosen) {
        std::fprintf(stderr, "usage: ril_content_sweep --as-written|--swept"
                             " [--only views|spot_points|facings|opens|turns|groups|talk_numbers|together] [--check]"
                             " [--assets DIR]... [ROOT [FILE...]]\n");
        return 2;
    }
    if (root.empty()) root = ".";
    if (std::error_code ec; fs::is_directory(fs::path(root) / "assets", ec)) engine::add_asset_path((fs::path(root) / "assets").string());
    for (const std::string& a : assets) engine::add_asset_path(a);
    if (files.empty())
        for (const auto& e : fs::recursive_directory_iterator(fs::path(root) / "game/places")) {
            const std::string rel = fs::relative(e.path(), root).generic_string();
            if (e.is_regular_file() && e.path().extension() == ".yaml" && rel.find("/shared/") == std::string::npos)
                files.push_back(rel);
        }
    std::sort(files.begin(), files.end());
    std::map<std::string, std::vector<ril::sweep::EntryGroup>> groups;
    {
        std::ifstream table(fs::path(root) / "tools/content_sweep/entry_groups.txt");
        for (std::string line; std::getline(table, line);) {
            std::istringstream words(line);
            std::string file, name;
            if (!(words >> file >> name) || file[0] == '#') continue;
            ril::sweep::EntryGroup g{name, {}};
            for (std::string e; words >> e;) g.entries.push_back(e);
            groups[file].push_back(std::move(g));
        }
    }
    ril::sweep::Counts total;
    int changed = 0, faults = 0;
    for (const std::string& rel : files) {
        std::ifstream in(fs::path(root) / rel, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "%s: cannot be read\n", rel.c_str());
            ++faults;
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        std::ostringstream shell;  // the class's C++ shell beside its file, if it has one
        if (std::ifstream cpp(fs::path(root) / fs::path(rel).replace_extension(".cpp"), std::ios::binary); cpp) shell << cpp.rdbuf();
        const ril::sweep::Result r = ril::sweep::sweep(rel, text.str(), before, only, groups[rel], shell.str());
        if (!r.fault.empty()) {
            std::fprintf(stderr, "%s: left as it is: %s\n", rel.c_str(), r.fault.c_str());
            ++faults;
            continue;
        }
        if (!r.counts.changed()) continue;
        ++changed;
        std::printf("%s: %d views, %d spot points, %d start_pos writes removed; %d views written out, %d opens kept, "
                    "%d facings worded, %d turns folded, %d lines of turns worded, %d groups named, %d talk numbers removed, "
                    "%d moves together\n",
                    rel.c_str(), r.counts.views_removed, r.counts.spot_points_removed, r.counts.start_writes_removed,
                    r.counts.views_written, r.counts.opens_kept, r.counts.facings_worded, r.counts.turns_folded,
                    r.counts.effect_lines_worded, r.counts.groups_named, r.counts.talk_numbers_removed,
                    r.counts.moves_together);
        total += r.counts;
        if (!check) {
            std::ofstream out(fs::path(root) / rel, std::ios::binary);
            out << r.text;
        }
    }
    std::printf("%zu files, %d %s: %d views, %d spot points and %d start_pos writes removed, %d views written out, "
                "%d opens kept, %d empty sections gone, %d facings worded, %d turns folded, "
                "%d lines of turns worded, %d groups named, %d talk numbers removed, %d moves together\n",
                files.size(), changed, check ? "would change" : "changed", total.views_removed, total.spot_points_removed,
                total.start_writes_removed, total.views_written, total.opens_kept, total.headers_removed,
                total.facings_worded, total.turns_folded, total.effect_lines_worded, total.groups_named,
                total.talk_numbers_removed, total.moves_together);
    if (faults) return 1;
    return check && changed ? 1 : 0;
}
