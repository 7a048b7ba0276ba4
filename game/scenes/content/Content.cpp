// The content model's look-ups (a talk's rows and answers, names, tables, records) and the cache
// of each class's content, read once.
#include "game/scenes/content/Content.hpp"

#include <cstdlib>
#include <mutex>
#include <unordered_map>

#include "game/core/compiled/Embedded.hpp"
#include "game/core/registry/PlaceCatalogue.hpp"

namespace ril::content {

namespace {

// Answers questions about a place's content after it is read, and keeps that content per class for
// the whole run. Talk look-ups number lines separately for each language, so a step or line number
// is valid only with the language it was made for. What is missing comes back as null, 0 or an
// empty value, not as an error. The cache owns the content and hands out plain pointers, with one
// lock around filling and finding.
constexpr const char* kParty[] = {"", "sid", "lou", "crack", "dyze", "crowley", "zuzize", "kaya", "solvite"};

}  // namespace

int TalkDef::count(bool english) const {
    int n = 0;
    for (const LineRow& r : rows)
        if (english ? !r.ja_only : !r.en_only) ++n;
    return n;
}

// Steps count from 1 over the rows this language shows: with rows A, B (Japanese only) and C, C is
// step 2 in English and step 3 in Japanese. A step of 0 or less matches nothing.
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
    // Also reached when the row exists but only the other language shows it.
    return 0;
}

const AnswerDef* TalkDef::answer_at(int step, int tag, bool english) const {
    if (const LineRow* r = row_at(step, english)) {
        auto it = r->answers.find(tag);
        if (it != r->answers.end()) return &it->second;
    }
    // The fallback goes tag by tag: a row that answers only tag 1 still takes tag 2 from the talk.
    // A step past the end gets here as well.
    auto it = answers.find(tag);
    return it == answers.end() ? nullptr : &it->second;
}

int TalkDef::answer(int step, int tag, bool english, const SceneValues& v) const {
    const AnswerDef* a = answer_at(step, tag, english);
    if (!a) return 0;
    // The first case that holds decides, even when its row is not shown in this language: the
    // result is then 0 and later cases are not tried.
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
    // A view row's entry becomes a range of one, 5 giving {5, 5}; a negative one is left out.
    // Repeats are kept.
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
        case Op::Move: case Op::Cover: return !step.back().together;  // together with its list it holds nothing
        case Op::Wait: case Op::Jingle: case Op::FadeIn: case Op::FadeOut:
        case Op::Steps: return true;
        case Op::View: return step.back().seconds > 0;
        default: return false;
    }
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
    // An earlier look-up that found no file left a null slot, which still counts as free.
    if (slot) return false;
    slot = std::make_unique<PlaceContent>(std::move(c));
    add_battle_returns(*slot);
    return true;
}

const PlaceContent* place_content(std::string_view class_name) {
    auto& cache = cache_map();
    // Held while the file is read too, so two threads asking for one class cannot both parse it.
    // The mutex is not recursive: reading must not call back into this function.
    std::lock_guard<std::mutex> hold(cache_lock);
    std::string name(class_name);
    auto it = cache.find(name);
    if (it != cache.end()) return it->second.get();
    std::string path = content_path(class_name);
    const EmbeddedFile* f = path.empty() ? nullptr : find_embedded(path);
    std::unique_ptr<PlaceContent> c;
    if (f) c = std::make_unique<PlaceContent>(read_content(f->path, f->tree));
    // A null is stored as well, so a class without a file is searched for once. The unique_ptr
    // keeps the content's address fixed while the map grows.
    return (cache[name] = std::move(c)).get();
}

}  // namespace ril::content
