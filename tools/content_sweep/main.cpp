// ril_content_sweep [--check] [ROOT]: strips from every place file under ROOT/game/places/ (the
// shared files aside) the rows and fields that equal their default, each strip proved by reading
// the file before and after (tools/content_sweep/Sweep.hpp). Prints what it removed, file by file,
// and the totals. --check writes nothing and fails when a file would change.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/content_sweep/Sweep.hpp"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    bool check = false;
    std::string root = ".";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check") == 0) check = true;
        else if (argv[i][0] == '-') {
            std::fprintf(stderr, "usage: ril_content_sweep [--check] [ROOT]\n");
            return 2;
        } else root = argv[i];
    }
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(root) / "game/places")) {
        const std::string rel = fs::relative(e.path(), root).generic_string();
        if (e.is_regular_file() && e.path().extension() == ".yaml" && rel.find("/shared/") == std::string::npos)
            files.push_back(rel);
    }
    std::sort(files.begin(), files.end());
    ril::sweep::Counts total;
    int changed = 0, faults = 0;
    for (const std::string& rel : files) {
        std::ifstream in(fs::path(root) / rel, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const ril::sweep::Result r = ril::sweep::sweep(rel, text.str());
        if (!r.fault.empty()) {
            std::fprintf(stderr, "%s: left as it is: %s\n", rel.c_str(), r.fault.c_str());
            ++faults;
            continue;
        }
        if (!r.counts.changed()) continue;
        ++changed;
        std::printf("%s: %d views, %d spot points removed; %d views written out\n", rel.c_str(), r.counts.views_removed,
                    r.counts.spot_points_removed, r.counts.views_written);
        total.views_removed += r.counts.views_removed;
        total.views_written += r.counts.views_written;
        total.spot_points_removed += r.counts.spot_points_removed;
        total.headers_removed += r.counts.headers_removed;
        if (!check) {
            std::ofstream out(fs::path(root) / rel, std::ios::binary);
            out << r.text;
        }
    }
    std::printf("%zu files, %d %s: %d views and %d spot points removed, %d views written out, %d empty sections gone\n",
                files.size(), changed, check ? "would change" : "changed", total.views_removed, total.spot_points_removed,
                total.views_written, total.headers_removed);
    if (faults) return 1;
    return check && changed ? 1 : 0;
}
