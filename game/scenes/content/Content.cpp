#include "game/scenes/content/Content.hpp"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

#include "game/core/compiled/Embedded.hpp"
#include "game/core/registry/PlaceCatalogue.hpp"
#include "game/scenes/content/Reader.hpp"

namespace ril::content {

namespace {

constexpr const char* kParty[] = {"", "sid", "lou", "crack", "dyze", "crowley", "zuzize", "kaya", "solvite"};

// Full-width digits ("25" → "２５"), as Japanese lines write prices.
std::string wide_digits(const std::string& s) {
    std::string out;
    for (char ch : s) {
        if (ch >= '0' && ch <= '9') {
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
        if (end == std::string_view::npos) {
            out += text.substr(i);
            break;
        }
        std::string name(text.substr(i + 2, end - i - 2));
        bool wide = false;
        if (auto colon = name.find(':'); colon != std::string::npos) {
            wide = name.substr(colon + 1) == "wide";
            if (!wide) errors.push_back(file + ":" + std::to_string(line) + ": unknown form \"" + name + "\" (only :wide)");
            name = name.substr(0, colon);
        }
        auto it = with.find(name);
        if (it == with.end())
            errors.push_back(file + ":" + std::to_string(line) + ": no value for ${" + name + "} (use: with:)");
        else
            out += wide ? wide_digits(it->second) : it->second;
        i = end;
    }
    return out;
}

template <class Map>
void merge_named(Map& into, Map& from, const char* what, const std::string& file, std::vector<std::string>& errors) {
    for (auto& [name, v] : from) {
        if (into.count(name)) {
            errors.push_back(file + ": " + what + " \"" + name + "\" is given both here and by the file that uses it");
            continue;
        }
        into.emplace(name, std::move(v));
    }
}

// A shared file's sections join the user's: named things must not clash, lists go after its own.
void merge(PlaceContent& c, PlaceContent& f) {
    for (std::string& e : f.errors) c.errors.push_back(std::move(e));
    merge_named(c.talks, f.talks, "talk", f.file, c.errors);
    merge_named(c.chains, f.chains, "chain", f.file, c.errors);
    merge_named(c.texts, f.texts, "text", f.file, c.errors);
    merge_named(c.speakers, f.speakers, "speaker", f.file, c.errors);
    if (f.inn.present) {
        if (c.inn.present) c.errors.push_back(f.file + ": the inn is given both here and by the file that uses it");
        else c.inn = std::move(f.inn);
    }
    auto append = [](auto& to, auto& from) { for (auto& x : from) to.push_back(std::move(x)); };
    append(c.spots, f.spots);
    append(c.people, f.people);
    append(c.build, f.build);
    append(c.triggers, f.triggers);
}

}  // namespace

int TalkDef::count(bool english) const {
    int n = 0;
    for (const LineRow& r : rows)
        if (english ? !r.ja_only : !r.en_only) ++n;
    return n;
}

const LineRow* TalkDef::row_at(int step, bool english) const {
    int n = 0;
    for (const LineRow& r : rows)
        if ((english ? !r.ja_only : !r.en_only) && ++n == step) return &r;
    return nullptr;
}

int TalkDef::line_of(std::string_view id, bool english) const {
    int n = 0;
    for (const LineRow& r : rows) {
        if (english ? r.ja_only : r.en_only) continue;
        ++n;
        if (r.id == id) return n;
    }
    return 0;
}

const AnswerDef* TalkDef::answer_at(int step, int tag, bool english) const {
    if (const LineRow* r = row_at(step, english)) {
        auto it = r->answers.find(tag);
        if (it != r->answers.end()) return &it->second;
    }
    auto it = answers.find(tag);
    return it == answers.end() ? nullptr : &it->second;
}

int TalkDef::answer(int step, int tag, bool english, const SceneValues& v) const {
    const AnswerDef* a = answer_at(step, tag, english);
    if (!a) return 0;
    for (const AnswerCase& c : a->cases)
        if (c.when.holds(v)) return line_of(c.to, english);
    return 0;
}

const TalkDef* PlaceContent::talk(std::string_view name) const {
    auto it = talks.find(std::string(name));
    return it == talks.end() ? nullptr : &it->second;
}

const std::string& PlaceContent::text(std::string_view name, bool english) const {
    static const std::string none;
    auto it = texts.find(std::string(name));
    if (it == texts.end()) return none;
    return english ? it->second.second : it->second.first;
}

const ChainDef* PlaceContent::chain(std::string_view name) const {
    auto it = chains.find(std::string(name));
    return it == chains.end() ? nullptr : &it->second;
}

const std::vector<TableRow>& PlaceContent::table(std::string_view name) const {
    static const std::vector<TableRow> none;
    auto it = tables.find(name);
    return it == tables.end() ? none : it->second;
}

const std::string& TableRow::text(std::string_view field) const {
    static const std::string none;
    auto it = fields.find(field);
    return it == fields.end() ? none : it->second;
}

int TableRow::number(std::string_view field) const { return std::atoi(text(field).c_str()); }

const RecordDef* PlaceContent::record(int chara) const {
    for (const RecordDef& r : records)
        if (r.chara == chara) return &r;
    return nullptr;
}

std::vector<std::pair<int, int>> PlaceContent::named_entries() const {
    std::vector<std::pair<int, int>> out;
    for (const PartRow& p : parts)
        for (const char* v : {"start", "entry"})
            for (const auto& r : p.when.ranges_of(v)) out.push_back(r);
    for (const ViewDef& v : views)
        if (v.entry >= 0) out.emplace_back(v.entry, v.entry);
    return out;
}

int party_character(std::string_view name) {
    for (int i = 1; i <= 8; ++i)
        if (name == kParty[i]) return i;
    return 0;
}

bool ends_in_time(const Effects& step) {
    if (step.empty()) return false;
    switch (step.back().op) {
        case Op::Move: return !step.back().together;  // a move together with its list holds nothing
        case Op::Cover: case Op::Wait: case Op::Jingle: case Op::FadeIn: case Op::FadeOut:
        case Op::Steps: return true;
        case Op::View: return step.back().seconds > 0;
        default: return false;
    }
}

namespace {

std::atomic<int> parses{0};

}  // namespace

int content_parses() { return parses.load(); }

PlaceContent read_content(std::string_view file, const Tree& tree, bool defaults) {
    ++parses;
    PlaceContent c;
    c.file = std::string(file);
    Reader r(c, defaults);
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
        Reader(part, defaults).read(filled.root(), true);
        merge(c, part);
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

std::string content_path(std::string_view class_name) { return std::string(place_file(class_name)); }

namespace {
std::mutex cache_lock;
std::unordered_map<std::string, std::unique_ptr<PlaceContent>>& cache_map() {
    static std::unordered_map<std::string, std::unique_ptr<PlaceContent>> cache;
    return cache;
}
}  // namespace

bool put_content(std::string_view class_name, PlaceContent c) {
    std::lock_guard<std::mutex> hold(cache_lock);
    auto& slot = cache_map()[std::string(class_name)];
    if (slot) return false;
    slot = std::make_unique<PlaceContent>(std::move(c));
    add_battle_returns(*slot);
    return true;
}

const PlaceContent* place_content(std::string_view class_name) {
    auto& cache = cache_map();
    std::lock_guard<std::mutex> hold(cache_lock);
    std::string name(class_name);
    auto it = cache.find(name);
    if (it != cache.end()) return it->second.get();
    std::string path = content_path(class_name);
    const EmbeddedFile* f = path.empty() ? nullptr : find_embedded(path);
    std::unique_ptr<PlaceContent> c;
    if (f) c = std::make_unique<PlaceContent>(read_content(f->path, f->tree));
    return (cache[name] = std::move(c)).get();
}

}  // namespace ril::content
