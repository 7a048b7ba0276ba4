// ril_content_check ROOT FILE...: the content check of `ril --check-content` over the content
// files as they stand in the source tree, run by the build before it embeds them. Every fault is
// printed as "file:line: what is wrong" and fails the build.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/scenes/content/Embedded.hpp"
#include "game/scenes/place/PlaceScene.hpp"

namespace ril::content {

namespace {
std::vector<std::string>& paths() {
    static std::vector<std::string> p;
    return p;
}
std::vector<std::string>& texts() {
    static std::vector<std::string> t;
    return t;
}
std::vector<EmbeddedFile>& files() {
    static std::vector<EmbeddedFile> f;
    return f;
}
}  // namespace

// The files of the command line stand in for the embedded ones.
std::span<const EmbeddedFile> embedded_files() { return files(); }

}  // namespace ril::content

int main(int argc, char** argv) {
    using namespace ril::content;
    if (argc < 2) {
        std::fprintf(stderr, "usage: ril_content_check ROOT FILE...\n");
        return 2;
    }
    const std::string root = argv[1];
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(root + "/" + argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "%s: cannot be read\n", argv[i]);
            return 1;
        }
        std::ostringstream text;
        text << in.rdbuf();
        paths().push_back(argv[i]);
        texts().push_back(text.str());
    }
    for (std::size_t i = 0; i < paths().size(); ++i) files().push_back({paths()[i].c_str(), texts()[i]});
    std::vector<std::string> faults = ril::place::check_built_content();
    for (const std::string& f : faults) std::fprintf(stderr, "%s\n", f.c_str());
    if (!faults.empty()) std::fprintf(stderr, "content: %zu faults\n", faults.size());
    return faults.empty() ? 0 : 1;
}
