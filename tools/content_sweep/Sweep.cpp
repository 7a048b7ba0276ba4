#include "tools/content_sweep/Sweep.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "game/scenes/content/Content.hpp"
#include "tools/content_sweep/Views.hpp"
#include "tools/content_sweep/TalkNumbers.hpp"

namespace ril::sweep {

namespace {

using namespace ril::content;

// Line numbers say where a row was written, not what it says: a strip moves every row after it.
// Adjacent writes under one condition go out in one flush, so they read as one: merged, each
// key's last value kept, in key order (unless one copies a key the run writes).
void merge_writes(Effects& effects) {
    Effects out;
    for (Effect& e : effects) {
        Effect* run = out.empty() ? nullptr : &out.back();
        const bool joins = run && run->op == Op::Set && e.op == Op::Set && run->when == e.when &&
                           std::none_of(e.keys.begin(), e.keys.end(), [&](const KeyValue& k) {
                               return !k.from.empty() && std::any_of(run->keys.begin(), run->keys.end(),
                                                                     [&](const KeyValue& r) { return r.key == k.from; });
                           });
        if (!joins) {
            out.push_back(std::move(e));
            continue;
        }
        for (KeyValue& k : e.keys) {
            auto same = std::find_if(run->keys.begin(), run->keys.end(), [&](const KeyValue& r) { return r.key == k.key; });
            if (same != run->keys.end()) *same = std::move(k);
            else run->keys.push_back(std::move(k));
        }
    }
    for (Effect& e : out)
        if (e.op == Op::Set)
            std::stable_sort(e.keys.begin(), e.keys.end(), [](const KeyValue& a, const KeyValue& b) { return a.key < b.key; });
    effects = std::move(out);
}

void unline(Effects& effects) {
    for (Effect& e : effects) e.line = 0;
    merge_writes(effects);
}
void unline(Answers& answers) {
    for (auto& [tag, a] : answers) a.line = 0;
}
template <class Rows>
void unline_rows(Rows& rows) {
    for (auto& r : rows) r.line = 0;
}
void unline(PlaceContent& c) {
    c.form.line = c.form.escape_line = c.form.map_id_line = c.form.crack_line = c.form.cover_line = 0;
    unline_rows(c.parts), unline_rows(c.spawns), unline_rows(c.views), unline_rows(c.exits);
    unline_rows(c.gates), unline_rows(c.people), unline_rows(c.spots), unline_rows(c.chests);
    unline_rows(c.figures), unline_rows(c.doors), unline_rows(c.walls), unline_rows(c.party);
    unline_rows(c.records), unline_rows(c.battle_returns);
    c.inn.line = 0;
    unline(c.build);
    for (TriggerDef& t : c.triggers) t.line = 0, unline(t.effects);
    for (auto& [name, t] : c.talks) {
        t.line = 0;
        unline(t.answers);
        for (LineRow& r : t.rows) r.line = 0, unline(r.effects), unline(r.en_effects), unline(r.answers);
    }
    for (auto& [name, ch] : c.chains) {
        ch.line = 0;
        for (Effects& step : ch.steps) unline(step);
    }
    for (auto& [name, rows] : c.tables) unline_rows(rows);
}

// The file's lines, each possibly gone, and rows written out after it.
struct Line {
    std::string text;
    bool gone = false;
    std::string after;
};

struct Lines {
    std::vector<Line> lines;
    bool final_newline = false;

    explicit Lines(std::string_view text) {
        std::size_t at = 0;
        while (at < text.size()) {
            std::size_t end = text.find('\n', at);
            if (end == std::string_view::npos) end = text.size();
            lines.push_back({std::string(text.substr(at, end - at)), false, {}});
            at = end + 1;
        }
        final_newline = !text.empty() && text.back() == '\n';
    }
    std::string text() const {
        std::string out;
        for (const Line& l : lines) {
            if (!l.gone) out += l.text + "\n";
            out += l.after;
        }
        if (!final_newline && !out.empty()) out.pop_back();
        return out;
    }
    // Line `n` (1-based), or null.
    Line* at(int n) { return n >= 1 && n <= static_cast<int>(lines.size()) ? &lines[static_cast<std::size_t>(n - 1)] : nullptr; }
};

std::string trimmed(const std::string& s) {
    const std::size_t b = s.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b);
}

// A row written on one line of its own: "- {...}", perhaps with a comment after it.
bool one_line_row(const std::string& s) {
    std::string t = trimmed(s);
    if (t.rfind("- {", 0) != 0) return false;
    const std::size_t close = t.find('}');
    if (close == std::string::npos) return false;
    const std::string rest = trimmed(t.substr(close + 1));
    return rest.empty() || rest[0] == '#';
}

// The line without its `at: [x, y]` field, or "" when the line has no single such field.
std::string without_point(const std::string& s) {
    std::size_t found = std::string::npos;
    int count = 0;
    for (std::size_t i = s.find("at: ["); i != std::string::npos; i = s.find("at: [", i + 1)) {
        const bool field = i >= 2 && ((s[i - 1] == ' ' && s[i - 2] == ',') || s[i - 1] == '{');
        if (field) found = i, ++count;
    }
    if (count != 1) return {};
    const std::size_t close = s.find(']', found);
    if (close == std::string::npos) return {};
    if (s[found - 1] == '{') {
        // "{at: [x, y], no: 1 ...}": the field and the comma after it.
        if (s.compare(close + 1, 2, ", ") != 0) return {};
        return s.substr(0, found) + s.substr(close + 3);
    }
    return s.substr(0, found - 2) + s.substr(close + 1);
}

// The line with its `facing: CODE` written as the word of that code, or "" when it has no
// single such field or the code is no facing's own (a frame between two).
std::string with_facing_word(const std::string& s) {
    const std::size_t at = s.find("facing: ");
    if (at == std::string::npos || s.find("facing: ", at + 1) != std::string::npos) return {};
    const std::size_t from = at + 8;
    std::size_t to = from;
    while (to < s.size() && s[to] >= '0' && s[to] <= '9') ++to;
    if (to == from || (to < s.size() && s[to] != ',' && s[to] != '}')) return {};
    const std::string code = s.substr(from, to - from);
    const char* word = code == "1" ? "down" : code == "5" ? "left" : code == "9" ? "up" : code == "13" ? "right" : nullptr;
    if (!word) return {};
    return s.substr(0, from) + word + s.substr(to);
}

bool writes_start(const Effect& e) {
    return e.op == Op::Set &&
           std::any_of(e.keys.begin(), e.keys.end(), [](const KeyValue& k) { return k.key == "start_pos"; });
}

// Where the flow map that opens at `open` (a '{') closes, quotes aside; npos when it does not.
std::size_t map_end(const std::string& s, std::size_t open) {
    int depth = 0;
    char quote = 0;
    for (std::size_t i = open; i < s.size(); ++i) {
        const char ch = s[i];
        if (quote) {
            if (ch == quote) quote = 0;
        } else if (ch == '"' || ch == '\'') {
            quote = ch;
        } else if (ch == '{' || ch == '[') {
            ++depth;
        } else if ((ch == '}' || ch == ']') && --depth == 0) {
            return i;
        }
    }
    return std::string::npos;
}

// The one effect map on a line that begins with `head` and holds `with`; npos when not one.
std::size_t the_effect(const std::string& s, const std::string& head, const std::string& with) {
    std::size_t found = std::string::npos;
    for (std::size_t i = s.find(head); i != std::string::npos; i = s.find(head, i + 1)) {
        const std::size_t end = map_end(s, i);
        if (end == std::string::npos || s.substr(i, end - i).find(with) == std::string::npos) continue;
        if (found != std::string::npos) return std::string::npos;
        found = i;
    }
    return found;
}

// The line with its open of `target` told to keep "start_pos", or "" when it has no single one.
std::string with_keep(const std::string& s, const std::string& target) {
    const std::size_t at = the_effect(s, "{open: " + target, "{open: " + target);
    if (at == std::string::npos) return {};
    const std::size_t end = map_end(s, at);
    return s.substr(0, end) + ", start_pos: keep" + s.substr(end);
}

// The line without the write of "start_pos" := `entry` in its set (the whole set when that is
// its only key), or "" when it has no single such set.
std::string without_start_write(const std::string& s, int entry) {
    const std::string key = "start_pos: " + std::to_string(entry);
    const std::size_t at = the_effect(s, "{set: {", key);
    if (at == std::string::npos) return {};
    const std::size_t end = map_end(s, at);
    const std::size_t inner = at + 6, inner_end = map_end(s, inner);
    if (s.compare(inner, inner_end + 1 - inner, "{" + key + "}") == 0) {
        // The set writes nothing else: it goes, with the comma after it (or before it, at a list's end).
        if (s.compare(end + 1, 2, ", ") == 0) return s.substr(0, at) + s.substr(end + 3);
        if (at >= 2 && s.compare(at - 2, 2, ", ") == 0) return s.substr(0, at - 2) + s.substr(end + 1);
        return {};
    }
    const std::string map = s.substr(inner, inner_end + 1 - inner);
    std::string cut = map;
    if (std::size_t k = cut.find("{" + key + ", "); k != std::string::npos) cut.erase(k + 1, key.size() + 2);
    else if (std::size_t j = cut.find(", " + key); j != std::string::npos && (cut[j + 2 + key.size()] == ',' || cut[j + 2 + key.size()] == '}'))
        cut.erase(j, key.size() + 2);
    else return {};
    return s.substr(0, inner) + cut + s.substr(inner_end + 1);
}

// The line with every turn's and stand's `code: C` that is a facing's written as its word
// (`facing: left`), or "" when it has none.
std::string with_effect_facings(const std::string& s) {
    std::string out = s;
    bool changed = false;
    for (const char* head : {"{turn: ", "{stand: "})
        for (std::size_t at = out.find(head); at != std::string::npos; at = out.find(head, at + 1)) {
            const std::size_t end = map_end(out, at);
            if (end == std::string::npos) break;
            const std::size_t code = out.substr(at, end - at).find(", code: ");
            if (code == std::string::npos) continue;
            const std::size_t from = at + code + 8;
            std::size_t to = from;
            while (to < end && out[to] >= '0' && out[to] <= '9') ++to;
            if (to == from || (out[to] != ',' && out[to] != '}')) continue;
            const int c = std::stoi(out.substr(from, to - from));
            if (c != 1 && c != 5 && c != 9 && c != 13) continue;
            const std::string word = c == 1 ? "down" : c == 5 ? "left" : c == 9 ? "up" : "right";
            out.replace(at + code, to - (at + code), ", facing: " + word);
            changed = true;
        }
    return changed ? out : std::string();
}

// The word of a facing's walk code (9: up), or the code itself between them.
std::string facing_text(int code) {
    return code == 1 ? "down" : code == 5 ? "left" : code == 9 ? "up" : code == 13 ? "right" : std::to_string(code);
}

// The line with `{turn: FIGURE, code: C}` folded into the move of that figure after it (`facing`),
// or "" when the line holds no single such pair.
std::string with_turning_move(const std::string& s, const std::string& figure, int code) {
    const std::string turn = "{turn: " + figure + ", code: " + std::to_string(code) + "}";
    const std::size_t at = s.find(turn);
    if (at == std::string::npos || s.find(turn, at + 1) != std::string::npos) return {};
    const std::string move = "{move: " + figure + ", ";
    if (s.compare(at + turn.size(), 2 + move.size(), ", " + move) != 0) return {};
    const std::size_t move_at = at + turn.size() + 2, end = map_end(s, move_at);
    if (end == std::string::npos || s.substr(move_at, end - move_at).find("when: ") != std::string::npos) return {};
    return s.substr(0, at) + s.substr(move_at, end - move_at) + ", facing: " + facing_text(code) + s.substr(end);
}

// The file's spelt-out groups named: `entries:` written after the class and its form, and each
// "($start in 0..1 || $start == 6)" of a group read "$start in town"; all or none.
template <class Holds>
void name_groups(Lines& lines, const std::vector<EntryGroup>& groups, Holds holds, int& count) {
    if (groups.empty()) return;
    std::vector<std::string> was;
    for (const Line& l : lines.lines) was.push_back(l.text);
    std::string section;
    int named = 0;
    for (const EntryGroup& g : groups) {
        std::string list;
        for (const std::string& e : g.entries) list += (list.empty() ? "" : ", ") + e;
        section += (section.empty() ? "" : ", ") + g.name + ": [" + list + "]";
        for (const char* value : {"$start", "$entry"}) {
            std::string spelt;
            for (const std::string& e : g.entries)
                spelt += std::string(spelt.empty() ? "" : " || ") + value + (e.find("..") != std::string::npos ? " in " : " == ") + e;
            spelt = "(" + spelt + ")";
            const std::string name = std::string(value) + " in " + g.name;
            for (Line& l : lines.lines)
                for (std::size_t at; (at = l.text.find(spelt)) != std::string::npos; ++named)
                    l.text.replace(at, spelt.size(), at > 0 && l.text[at - 1] == '!' ? "(" + name + ")" : name);
        }
    }
    Line* after = nullptr;
    for (Line& l : lines.lines)
        if (l.text.rfind("class:", 0) == 0 || l.text.rfind("form:", 0) == 0) after = &l;
    if (named == 0 || !after) return;
    const std::size_t kept = after->after.size();
    after->after += "entries: {" + section + "}\n";
    if (holds()) {
        count += named;
        return;
    }
    after->after.resize(kept);
    for (std::size_t i = 0; i < was.size(); ++i) lines.lines[i].text = was[i];
}

}  // namespace

std::string differs(const PlaceContent& a, const PlaceContent& b) {
    if (!a.errors.empty()) return "the file as written has faults: " + a.errors.front();
    if (!b.errors.empty()) return "the swept file has faults: " + b.errors.front();
    if (std::string d = views_differ(a, b); !d.empty()) return d;
#define RIL_SAME(field) \
    if (!(a.field == b.field)) return #field;
    RIL_SAME(class_name) RIL_SAME(form) RIL_SAME(speakers) RIL_SAME(parts) RIL_SAME(spawns)
    RIL_SAME(unlisted_entry) RIL_SAME(exits) RIL_SAME(gates) RIL_SAME(people) RIL_SAME(spots)
    RIL_SAME(chests) RIL_SAME(figures) RIL_SAME(doors) RIL_SAME(walls) RIL_SAME(party) RIL_SAME(inn)
    RIL_SAME(build) RIL_SAME(triggers) RIL_SAME(talks) RIL_SAME(chains) RIL_SAME(records)
    RIL_SAME(battle_returns) RIL_SAME(texts) RIL_SAME(tables) RIL_SAME(uses)
#undef RIL_SAME
    return {};
}

PlaceContent read(std::string_view path, std::string_view text, bool defaults) {
    PlaceContent c = parse_content(path, text, defaults);
    unline(c);
    return c;
}

std::string same_content(std::string_view path, std::string_view before, std::string_view after, Before how) {
    return differs(read(path, before, how == Before::Swept), read(path, after, true));
}

namespace {

// One file's sweep: its lines as they are being edited, the content they must still read as,
// and each strip a step of its own.
struct Sweeping {
    std::string_view path;
    Lines lines;
    const PlaceContent& written;  // what the file says, read the way it was written
    const PlaceContent& as_is;    // the same with its line numbers
    Result& out;

    // The file as edited still reads the same.
    bool holds() const { return differs(written, read(path, lines.text(), true)).empty(); }
    // A line's text edited ("" leaves it), kept where the file still reads the same.
    void try_edit(Line* l, std::string edited, int& count) {
        if (!l || edited.empty()) return;
        std::string was = std::exchange(l->text, std::move(edited));
        if (holds()) ++count;
        else l->text = std::move(was);
    }
    // A one-line row rewritten by `edit` ("" leaves it), kept where the file still reads the same.
    void rewrite(int line, std::string (*edit)(const std::string&), int& count) {
        Line* l = lines.at(line);
        if (l && one_line_row(l->text)) try_edit(l, edit(l->text), count);
    }

    // Read as written, a swept file would seem to lose what it left to the defaults (and get the
    // default view written out where it left a row).
    bool relies_on_defaults() {
        bool relies = !as_is.spawns.empty() && as_is.views.empty();
        for (const SpotDef& s : as_is.spots)
            if (const Line* l = lines.at(s.line); l && one_line_row(l->text) && without_point(l->text).empty() &&
                                                  l->text.find("at: [") == std::string::npos)
                relies = true;
        return relies;
    }

    // Entries whose view a default would change are written out, after the last view row (read
    // as written; a swept file reads its views as the defaults give them).
    bool write_changed_views(std::string_view text) {
        const PlaceContent derived = read(path, text, true);
        std::map<int, Point2> changed;  // each entry's view as written, where a map's default differs
        for (MapSize m : view_maps(derived)) {
            const auto before = views_by_entry(written, m), now = views_by_entry(derived, m);
            for (const auto& [entry, offset] : now)
                if (!(view_of(before, entry) == offset)) changed.emplace(entry, view_of(before, entry));
        }
        int last = 0;
        for (const ViewDef& v : as_is.views) last = std::max(last, v.line);  // a derived row has none
        for (const auto& [entry, was] : changed) {
            Line* l = lines.at(last);
            if (!l) {
                out.fault = "a default would change the view of entry " + std::to_string(entry) + " and the file has no views";
                return false;
            }
            const std::string indent = l->text.substr(0, l->text.find_first_not_of(' '));
            l->after += indent + "- {entry: " + std::to_string(entry) + ", offset: [" + std::to_string(was.x) + ", " +
                        std::to_string(was.y) + "]}\n";
            ++out.counts.views_written;
        }
        return true;
    }

    // An open that writes no "start_pos" where the file says it is kept: it would write its entry now.
    void keep_start_pos_in_opens() {
        each_list(as_is, [&](const Effects& list) {
            bool written_before = false;
            for (const Effect& e : list) {
                written_before = written_before || writes_start(e);
                if (e.op != Op::Open || written_before) continue;
                Line* l = lines.at(e.line);
                const std::string kept = l ? with_keep(l->text, e.name) : std::string();
                if (kept.empty()) {
                    if (out.fault.empty()) out.fault = "an open to " + e.name + " at line " + std::to_string(e.line) + " cannot be told to keep start_pos";
                    continue;
                }
                l->text = kept;
                ++out.counts.opens_kept;
            }
        });
    }

    // A write of "start_pos" right before the open of that entry: the open writes it.
    void drop_start_writes() {
        each_list(as_is, [&](const Effects& list) {
            for (std::size_t i = 1; i < list.size(); ++i) {
                const Effect& open = list[i];
                const Effect& set = list[i - 1];
                if (open.op != Op::Open || !writes_start(set) || !(set.when == open.when)) continue;
                if (std::any_of(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(i - 1), writes_start)) continue;
                Line* l = lines.at(set.line);
                if (l) try_edit(l, without_start_write(l->text, open.entry), out.counts.start_writes_removed);
            }
        });
    }

    // Each view row left out where the file still reads the same; the count of those that stay.
    int drop_views() {
        int views_left = 0;
        for (const ViewDef& v : as_is.views) {
            if (v.line == 0) continue;  // derived: written nowhere
            Line* l = lines.at(v.line);
            if (!l || l->gone || !one_line_row(l->text)) {
                ++views_left;
                continue;
            }
            l->gone = true;
            if (holds()) ++out.counts.views_removed;
            else l->gone = false, ++views_left;
        }
        return views_left;
    }

    // A turn right before a move of its figure: the move turns it.
    void fold_turns() {
        each_list(as_is, [&](const Effects& list) {
            for (std::size_t i = 0; i + 1 < list.size(); ++i) {
                const Effect& turn = list[i];
                const Effect& move = list[i + 1];
                if (turn.op != Op::Turn || move.op != Op::Move || turn.name != move.name || turn.line != move.line ||
                    turn.has_at || turn.kind != 0 || !turn.when.empty() || !move.when.empty())
                    continue;
                Line* l = lines.at(turn.line);
                if (l) try_edit(l, with_turning_move(l->text, turn.name, turn.number), out.counts.turns_folded);
            }
        });
    }

    // Walk codes written as the words they are, on spawns and on turns and stands.
    void word_facings() {
        for (const SpawnDef& s : as_is.spawns) rewrite(s.line, with_facing_word, out.counts.facings_worded);
        std::vector<int> effect_lines;
        each_list(as_is, [&](const Effects& list) {
            for (const Effect& e : list)
                if ((e.op == Op::Turn || e.op == Op::Stand) && e.number != 0) effect_lines.push_back(e.line);
        });
        std::sort(effect_lines.begin(), effect_lines.end());
        effect_lines.erase(std::unique(effect_lines.begin(), effect_lines.end()), effect_lines.end());
        for (int line : effect_lines) {
            Line* l = lines.at(line);
            if (l) try_edit(l, with_effect_facings(l->text), out.counts.effect_lines_worded);
        }
    }

    void drop_talk_numbers() {
        each_list(as_is, [&](const Effects& list) {
            for (const Effect& e : list) {
                Line* l = e.op == Op::Talk ? lines.at(e.line) : nullptr;
                if (l) try_edit(l, without_talk_number(l->text, e.name, e.no), out.counts.talk_numbers_removed);
            }
        });
    }

    // A views section left with no row goes, with the comment right above it.
    void drop_empty_views_header() {
        const ViewDef* first_view = nullptr;
        for (const ViewDef& v : as_is.views)
            if (!first_view && v.line > 0) first_view = &v;
        if (!first_view) return;
        int header = first_view->line - 1;
        while (lines.at(header) && (lines.at(header)->gone || trimmed(lines.at(header)->text).rfind('#', 0) == 0)) --header;
        if (Line* h = lines.at(header); h && h->text == "views:") {
            std::vector<Line*> gone{h};
            for (int n = header - 1; lines.at(n) && lines.at(n)->text.rfind('#', 0) == 0; --n) gone.push_back(lines.at(n));
            for (Line* g : gone) g->gone = true;
            if (holds()) ++out.counts.headers_removed;
            else for (Line* g : gone) g->gone = false;
        }
    }
};

}  // namespace

Result sweep(std::string_view path, std::string_view text, Before before, Only only, const std::vector<EntryGroup>& groups,
             std::string_view shell) {
    Result out;
    out.text = std::string(text);
    const bool swept = before == Before::Swept;
    const PlaceContent written = read(path, text, swept);
    const PlaceContent as_is = parse_content(path, text, swept);  // with its line numbers
    if (!written.errors.empty()) {
        out.fault = written.errors.front();
        return out;
    }
    Sweeping s{path, Lines(text), written, as_is, out};
    // One that already relies on the defaults is refused.
    if (!swept && s.relies_on_defaults()) {
        out.fault = "the file leaves rows to the defaults already (sweep it with --swept)";
        return out;
    }
    auto doing = [&](Only step) { return only == Only::All || only == step; };
    if (!s.write_changed_views(text)) return out;
    if (!swept) s.keep_start_pos_in_opens();
    if (!out.fault.empty()) return out;
    if ((out.counts.views_written || out.counts.opens_kept) && !s.holds()) {
        out.fault = "the views written out and the opens told to keep start_pos do not keep what the file says";
        return out;
    }
    if (doing(Only::Opens)) s.drop_start_writes();
    const int views_left = doing(Only::Views) ? s.drop_views() : 0;
    if (doing(Only::SpotPoints))
        for (const SpotDef& d : as_is.spots) s.rewrite(d.line, without_point, out.counts.spot_points_removed);
    if (doing(Only::Turns)) s.fold_turns();
    if (doing(Only::Facings)) s.word_facings();
    if (doing(Only::Groups)) name_groups(s.lines, groups, [&] { return s.holds(); }, out.counts.groups_named);
    if (doing(Only::TalkNumbers)) s.drop_talk_numbers();
    if (doing(Only::Views) && views_left == 0 && out.counts.views_written == 0) s.drop_empty_views_header();
    out.text = s.lines.text();
    PlaceContent expected = written;
    if (doing(Only::Together)) out.text = fold_together_moves(path, out.text, shell, expected, out.counts.moves_together);
    if (const std::string d = differs(expected, read(path, out.text, true)); !d.empty()) {
        out.fault = "the swept file differs in " + d;
        out.text = std::string(text);
        out.counts = {};
    }
    return out;
}

}  // namespace ril::sweep
