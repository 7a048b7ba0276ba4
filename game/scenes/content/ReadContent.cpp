// Reading a content file whole: its own sections, then each shared file it uses, filled in with its
// parameters and merged into it.
#include <atomic>

#include "game/core/compiled/Embedded.hpp"
#include "game/scenes/content/Reader.hpp"

namespace ril::content {

namespace {

// Full-width digits ("25" → "２５"), as Japanese lines write prices.
std::string wide_digits(const std::string& s) {
    std::string out;
    for (char ch : s) {
        if (ch >= '0' && ch <= '9') {
            // A full-width digit is three bytes in UTF-8, EF BC and then 90 to 99, so "2" becomes
            // EF BC 92.
            out += "\xEF\xBC";
            out += static_cast<char>(0x90 + (ch - '0'));
        } else {
            out += ch;
        }
    }
    return out;
}

// A scalar of a shared file with ${name} (or ${name:wide}) replaced by the user's values; a name
// without a value is a fault at its line.
std::string fill_in(std::string_view text, int line, const std::map<std::string, std::string>& with,
                    const std::string& file, std::vector<std::string>& errors) {
    if (text.find("${") == std::string_view::npos) return std::string(text);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "${") != 0) {
            out += text[i];
            continue;
        }
        std::size_t end = text.find('}', i);
        // A "${" that is never closed is copied as it stands, with the rest of the text and
        // without a fault.
        if (end == std::string_view::npos) {
            out += text.substr(i);
            break;
        }
        // For "${price:wide}" this is "price:wide": the part after the colon picks the form, the
        // part before it is looked up.
        std::string name(text.substr(i + 2, end - i - 2));
        bool wide = false;
        if (auto colon = name.find(':'); colon != std::string::npos) {
            wide = name.substr(colon + 1) == "wide";
            if (!wide) errors.push_back(file + ":" + std::to_string(line) + ": unknown form \"" + name + "\" (only :wide)");
            name = name.substr(0, colon);
        }
        auto it = with.find(name);
        // A missing value adds a fault and no text, and the scan goes on, so one scalar can report
        // several names.
        if (it == with.end())
            errors.push_back(file + ":" + std::to_string(line) + ": no value for ${" + name + "} (use: with:)");
        else
            out += wide ? wide_digits(it->second) : it->second;
        // The loop's own step then passes the "}". A value put in is not scanned again, so a "${"
        // inside it stays plain text.
        i = end;
    }
    return out;
}

std::atomic<int> parses{0};

}  // namespace

int content_parses() { return parses.load(); }

PlaceContent read_content(std::string_view file, const Tree& tree, bool defaults) {
    // The shared files read below add nothing to the count, and parse_content counts only a text
    // that fails to compile, so one content file is one parse.
    ++parses;
    PlaceContent c;
    c.file = std::string(file);
    Reader r(c, defaults);
    // This fills r.uses_ for the loop below. It also derives the file's own defaults before
    // anything is merged, so a spot written here cannot take its point from a shared file's
    // person.
    r.read(tree.root(), false);
    for (const Reader::Use& u : r.uses_) {
        std::string path = std::string(kSharedFolder) + u.file + ".yaml";
        const EmbeddedFile* f = find_embedded(path);
        if (!f) {
            r.error(u.line, "no shared file " + path);
            continue;
        }
        c.uses.push_back(path);
        PlaceContent part;
        part.file = path;
        const Tree filled = f->tree.with_scalars(
            [&](std::string_view text, int line) { return fill_in(text, line, u.with, path, part.errors); });
        // A shared file likewise derives its defaults from its own rows alone: its talks are
        // numbered by their order in that file.
        Reader(part, defaults).read(filled.root(), true);
        merge_shared(c, part);
    }
    return c;
}

PlaceContent parse_content(std::string_view file, std::string_view text, bool defaults) {
    Tree tree;
    int line = 0;
    std::string fault;
    if (compile_yaml(text, tree, line, fault)) return read_content(file, tree, defaults);
    ++parses;
    PlaceContent c;
    c.file = std::string(file);
    Reader(c).error(line, fault);
    return c;
}

}  // namespace ril::content
