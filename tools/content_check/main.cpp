// ril_content_check ROOT OUT FILE...: compiles the content files as they stand in the source
// tree (and the key catalogue and the names the picture table draws, which the check reads) into
// their node trees, runs the content
// check of `ril --check-content` over the compiled form, and only when no fault is found writes
// OUT, the bytes the build embeds. Every fault is printed as "file:line: what is wrong" and fails
// the build.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/scenes/content/Content.hpp"
#include "game/core/compiled/Embedded.hpp"
#include "game/scenes/place/PlaceScene.hpp"
#include "tools/pictures/Cutter.hpp"

namespace ril::content {

namespace {
std::string& blob() {
    static std::string b;
    return b;
}
}  // namespace

// The files of the command line stand in for the embedded ones.
std::string_view content_blob() { return blob(); }

// The picture table as the list of the names its rows draw, in YAML (`text` is replaced).
bool picture_names(std::string& text, std::string& fault) {
    auto table = pictures::parse_table(text, fault);
    if (!table) return false;
    text.clear();
    for (const pictures::Row& r : table->rows)
        for (const std::string& name : pictures::row_names(r)) {
            text += "- \"";
            for (char ch : name) text += ch == '"' || ch == '\\' ? std::string("\\") + ch : std::string(1, ch);
            text += "\"\n";
        }
    return true;
}

}  // namespace ril::content

int main(int argc, char** argv) {
    using namespace ril::content;
    if (argc < 3) {
        std::fprintf(stderr, "usage: ril_content_check ROOT OUT FILE...\n");
        return 2;
    }
    const std::string root = argv[1];
    std::vector<CompiledFile> files;
    std::vector<std::string> faults;
    for (int i = 3; i < argc; ++i) {
        std::ifstream in(root + "/" + argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "%s: cannot be read\n", argv[i]);
            return 1;
        }
        std::ostringstream text;
        text << in.rdbuf();
        CompiledFile f{argv[i], {}};
        int line = 0;
        std::string fault;
        std::string yaml = text.str();
        if (f.path == kPictureTableFile && !picture_names(yaml, fault)) {
            faults.push_back(f.path + ": " + fault);
            continue;
        }
        if (!compile_yaml(yaml, f.tree, line, fault, f.path.rfind(kSharedFolder, 0) == 0))
            faults.push_back(f.path + ":" + std::to_string(line) + ": " + fault);
        else
            files.push_back(std::move(f));
    }
    blob() = compile_files(files);
    for (std::string& f : ril::place::check_built_content()) faults.push_back(std::move(f));
    for (const std::string& f : faults) std::fprintf(stderr, "%s\n", f.c_str());
    if (!faults.empty()) {
        std::fprintf(stderr, "content: %zu faults\n", faults.size());
        return 1;
    }
    // Written only when it changed, so that a check that finds the same content rebuilds nothing.
    const std::string out = argv[2];
    {
        std::ifstream old(out, std::ios::binary);
        std::ostringstream was;
        was << old.rdbuf();
        if (old && was.str() == blob()) return 0;
    }
    std::ofstream o(out + ".new", std::ios::binary);
    o.write(blob().data(), static_cast<std::streamsize>(blob().size()));
    o.close();
    if (!o || std::rename((out + ".new").c_str(), out.c_str()) != 0) {
        std::fprintf(stderr, "%s: cannot be written\n", out.c_str());
        return 1;
    }
    return 0;
}
