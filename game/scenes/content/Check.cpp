#include "game/scenes/content/Check.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "game/core/KeyCatalogue.hpp"
#include "game/core/compiled/Embedded.hpp"
#include "game/core/data/TextTables.hpp"
#include "game/scenes/content/Form.hpp"
#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/PlaceScene.hpp"
#include "game/core/registry/PlaceCatalogue.hpp"
#include "game/services/rules/ShopStock.hpp"

namespace ril::content {

namespace {

std::map<std::string, std::vector<std::string>, std::less<>>& hooks() {
    static std::map<std::string, std::vector<std::string>, std::less<>> h;
    return h;
}

// The names the picture table's rows draw; empty when the content was built without the table.
const std::set<std::string, std::less<>>& drawn_pictures() {
    static const std::set<std::string, std::less<>> names = [] {
        std::set<std::string, std::less<>> out;
        if (const Tree* t = built_in_tree(kPictureTableFile))
            for (const Node& n : t->root()) out.insert(n.Scalar());
        return out;
    }();
    return names;
}

bool known_item(int id) {
    for (const data::Text& t : data::item_names())
        if (t.id == id) return true;
    return false;
}

class Checker {
public:
    Checker(const PlaceContent& c, std::vector<std::string>& out) : c_(c), out_(out) {}

    void run() {
        for (const std::string& e : c_.errors) out_.push_back(e);
        if (!c_.class_name.empty()) {
            std::string path = c_.file;
            std::string tail = "/" + c_.class_name + ".yaml";
            if (path.size() < tail.size() || path.compare(path.size() - tail.size(), tail.size(), tail) != 0)
                error(1, "class \"" + c_.class_name + "\" should live in a file named " + c_.class_name + ".yaml");
            if (!find_place(c_.class_name)) error(1, "class \"" + c_.class_name + "\" is not in the place catalogue");
        }
        check_form(c_.form, c_.class_name, [this](int line, const std::string& what) { error(line, what); });
        for (const PartRow& p : c_.parts) condition(p.line, p.when);
        for (const QuietPart& q : c_.form.quiet_parts) condition(c_.form.line, q.when);
        condition(c_.form.cover_line, c_.form.cover.shown);
        for (const ExitDef& e : c_.exits) {
            condition(e.line, e.when);
            for (const KeyValue& k : e.keys) key(e.line, k.key);
            if (e.to != "self") target(e.line, e.to);
        }
        for (const PersonDef& p : c_.people) condition(p.line, p.when);
        for (const GateDef& g : c_.gates) condition(g.line, g.open);
        for (const SpotDef& s : c_.spots) {
            condition(s.line, s.when);
            if (!s.talk.empty() && s.talk != "inn" && !c_.talk(s.talk))
                error(s.line, "spot " + std::to_string(s.no) + " names talk \"" + s.talk + "\", which does not exist");
            if (s.talk == "inn" && !c_.inn.present) error(s.line, "spot names the inn, but the file has no inn:");
        }
        for (const ChestDef& ch : c_.chests) {
            key(ch.line, ch.key);
            if (ch.item != 0 && !known_item(ch.item))
                error(ch.line, "the chest's item " + std::to_string(ch.item) + " is in no item table");
            for (const KeyValue& k : ch.writes) key(ch.line, k.key);
            condition(ch.line, ch.when);
            condition(ch.line, ch.mark_hidden);
        }
        for (const FigureDef& f : c_.figures) {
            condition(f.line, f.when);
            sheet(f.line, f.picture);
            if (!f.caption.empty() && !c_.texts.count(f.caption))
                error(f.line, "figure " + f.name + " names text \"" + f.caption + "\", which does not exist");
        }
        // A wall's tile map file is one the part rows choose (a shell's own chooser has no rows).
        for (const WallDef& w : c_.walls)
            for (const std::string& t : w.tmx)
                if (!c_.parts.empty() && std::none_of(c_.parts.begin(), c_.parts.end(), [&](const PartRow& p) { return p.tmx == t; }))
                    error(w.line, "wall names tile map \"" + t + "\", which no part row chooses");
        tile_map_named();
        effects(c_.build);
        // A class's folder is its region: one file a class, or the region is whichever comes first.
        if (const std::string_view first = place_file(c_.class_name);
            !c_.class_name.empty() && c_.file.rfind(kPlacesFolder, 0) == 0 && !first.empty() && first != c_.file)
            error(1, "class \"" + c_.class_name + "\" has another file, " + std::string(first));
        for (const TriggerDef& t : c_.triggers) {
            condition(t.line, t.when);
            effects(t.effects);
        }
        for (const auto& [name, t] : c_.talks) talk(name, t);
        for (const auto& [name, ch] : c_.chains)
            for (const Effects& s : ch.steps) effects(s);
        for (const RecordDef& r : c_.records) {
            for (const KeyValue& k : r.keys) key(r.line, k.key);
            if (r.blessing) key(r.line, "jobchange" + std::to_string(r.chara));
        }
        exit_entries();
        battle_return_entries();
        pictures();
    }

private:
    // A place is drawn from a tile map its part rows (or a shell's table) name; without one every
    // build is a generated map with no walls of the layout. A file with no form is no place yet.
    void tile_map_named() {
        if (!c_.form.present) return;
        for (const PartRow& p : c_.parts)
            if (!p.tmx.empty()) return;
        for (const auto& [name, rows] : c_.tables)
            for (const TableRow& r : rows)
                if (!r.text("tmx").empty()) return;
        error(c_.form.line, "the place names no tile map (give a part row its tmx)");
    }

    // This file's own place, as its rows define it (not the built one: the file may be a copy).
    const place::PlaceDef& own_def() {
        if (!own_) {
            own_ = std::make_unique<place::PlaceDef>(place_def_of(c_.form));
            own_->class_name = c_.class_name.c_str();
            place::apply_content(*own_, c_);
        }
        return *own_;
    }
    // A build at `entry` of `cls` ("self": this place) that its rows do not define. A class that
    // is not built yet opens its placeholder page at any entry.
    void entry_of(int line, const std::string& cls, int entry, const char* what) {
        const bool self = cls == "self" || cls == c_.class_name;
        const place::PlaceDef* def = self ? &own_def() : place::built_place(cls);
        if (!def || place::defines_entry(*def, entry)) return;
        const std::string name = self ? c_.class_name : cls;
        error(line, std::string(what) + " entry " + std::to_string(entry) + " of " + name +
                        ", which it does not define (its entries: " + place::entries_text(*def) + ")");
    }
    // The entry an exit builds its target at: its own "start_pos" write, else the exit's entry
    // where this place writes it (a world map writes only the keys a row lists).
    void exit_entries() {
        for (const ExitDef& e : c_.exits) {
            auto written = std::find_if(e.keys.begin(), e.keys.end(),
                                        [](const KeyValue& k) { return k.key == "start_pos" && k.from.empty(); });
            if (written != e.keys.end()) entry_of(e.line, e.to, written->value, "the exit leads to");
            else if (own_def().exit_writes_start_pos) entry_of(e.line, e.to, e.entry, "the exit leads to");
        }
    }
    // A story battle's return builds its place from the "start_pos" it writes.
    void battle_return_entries() {
        for (const BattleReturnRow& r : c_.battle_returns) {
            if (r.to == kNextFight) continue;
            for (const ReturnWrite& w : r.writes)
                if (w.key == "start_pos" && !w.add && w.value.keys().empty())
                    entry_of(r.line, r.to.empty() ? c_.class_name : r.to, w.value.value({}), "the return opens");
        }
    }

    // A stock number the shop's kind has no table for opens a shop with nothing in it.
    void shop_stock(const Effect& e) {
        if (!shop_rules::Shop_Stock(e.stock, e.kind))
            error(e.line, "shop " + std::to_string(e.kind) + " has no stock " + std::to_string(e.stock));
    }

    // A picture is a file the engine draws: a .png or a .jpg ("party N" names a member's sheet).
    void picture(int line, const std::string& name) {
        if (name.empty() || name.rfind("party ", 0) == 0) return;
        auto ends = [&](std::string_view x) {
            return name.size() > x.size() && name.compare(name.size() - x.size(), x.size(), x) == 0;
        };
        if (!ends(".png") && !ends(".jpg")) {
            error(line, "picture \"" + name + "\" is not a .png or .jpg file");
            return;
        }
        // A name the game knows is one a row of the picture table draws (a player's own folder
        // may hold a better one); a numbered or keyed sheet is named only when it is drawn.
        const auto& drawn = drawn_pictures();
        if (!drawn.empty() && name.find_first_of("%{") == std::string::npos && !drawn.count(name))
            error(line, "picture \"" + name + "\" is drawn by no row of the picture table (" +
                            std::string(kPictureTableFile) + ")");
    }
    void pictures() {
        for (const PersonDef& p : c_.people) picture(p.line, p.picture);
        for (const FigureDef& f : c_.figures) picture(f.line, f.picture);
        for (const SpotDef& s : c_.spots) picture(s.line, s.mark);
        for (const DoorDef& d : c_.doors) picture(d.line, d.picture);
    }

    void talk(const std::string& name, const TalkDef& t) {
        std::set<std::string> ids;
        for (const LineRow& l : t.rows) {
            speaker(l.line, l.who);
            if (l.has_en_who) speaker(l.line, l.en_who);
            for (const LineRow::Alt& a : l.alts)
                if (a.has_who) speaker(l.line, a.who);
            effects(l.effects);
            effects(l.en_effects);
            if (!l.id.empty() && !ids.insert(l.id).second)
                error(l.line, "talk \"" + name + "\" gives two rows the id \"" + l.id + "\"");
            for (const auto& [tag, a] : l.answers) answer(name, t, a);
        }
        for (const auto& [tag, a] : t.answers) answer(name, t, a);
        unreachable(name, t);
    }

    void answer(const std::string& name, const TalkDef& t, const AnswerDef& a) {
        for (const KeyValue& k : a.keys) key(a.line, k.key);
        if (!a.hook.empty()) hook(a.line, a.hook);
        for (const std::string& to : answer_targets(a)) {
            if (to.empty()) continue;  // the reader named it
            if (!t.line_of(to, false) && !t.line_of(to, true))
                error(a.line, "talk \"" + name + "\" answers with row \"" + to + "\", which it has not");
        }
        for (const AnswerCase& c : a.cases) condition(a.line, c.when);
    }

    static std::vector<std::string> answer_targets(const AnswerDef& a) {
        std::vector<std::string> out;
        for (const AnswerCase& c : a.cases) out.push_back(c.to);
        if (!a.short_to.empty()) out.push_back(a.short_to);
        for (const auto& [result, to] : a.by_result) out.push_back(to);
        return out;
    }

    // A row no tap reaches: it follows one that leaves the conversation (closes it, reloads,
    // opens a scene, starts a battle) and no answer leads to it.
    void unreachable(const std::string& name, const TalkDef& t) {
        std::set<std::string> targets;
        auto take = [&](const AnswerDef& a) {
            for (const std::string& to : answer_targets(a)) targets.insert(to);
        };
        for (const LineRow& l : t.rows)
            for (const auto& [tag, a] : l.answers) take(a);
        for (const auto& [tag, a] : t.answers) take(a);
        std::vector<bool> reached(t.rows.size(), false);
        for (bool english : {false, true}) {
            bool open = true;  // the row before lets a tap through
            for (std::size_t i = 0; i < t.rows.size(); ++i) {
                const LineRow& l = t.rows[i];
                if (english ? l.ja_only : l.en_only) continue;
                bool here = open || (!l.id.empty() && targets.count(l.id));
                reached[i] = reached[i] || here;
                open = here && !leaves(english && l.has_en_effects ? l.en_effects : l.effects);
            }
        }
        for (std::size_t i = 0; i < t.rows.size(); ++i)
            if (!reached[i] && !(t.rows[i].ja_only && t.rows[i].en_only))
                error(t.rows[i].line, "no path reaches this row of talk \"" + name +
                                          "\" (the row before leaves the talk and no answer leads here)");
    }

    // A list that leaves the talk for good: it closes, reloads, opens a scene or a battle; or it
    // puts the window on hold and hands the scene to a chain that leaves without giving it back.
    bool leaves(const Effects& list, bool follow_chains = true) const {
        bool held = false;
        for (const Effect& e : list) {
            if (!e.when.empty()) continue;
            switch (e.op) {
                case Op::Close: case Op::Reload: case Op::Open: case Op::Battle: case Op::CoinGame:
                    return true;
                case Op::Window: held = e.name == "hold" ? true : e.name == "resume" ? false : held; break;
                case Op::Chain:
                    if (held && follow_chains && chain_leaves(e.name)) return true;
                    break;
                default: break;
            }
        }
        return false;
    }

    // A chain that never gives the window back and leaves in one of its steps.
    bool chain_leaves(const std::string& name) const {
        const ChainDef* ch = c_.chain(name);
        if (!ch) return false;
        bool left = false;
        for (const Effects& step : ch->steps) {
            for (const Effect& e : step)
                if (e.op == Op::Window && e.name == "resume") return false;
            left = left || leaves(step, false);
        }
        return left;
    }

    void error(int line, const std::string& what) { out_.push_back(c_.file + ":" + std::to_string(line) + ": " + what); }
    void key(int line, const std::string& k) {
        if (!k.empty() && !keys::known_key(k)) error(line, "unknown key \"" + k + "\" (not in the key catalogue)");
    }
    void condition(int line, const Expr& e) {
        for (const std::string& k : e.keys()) key(line, k);
    }
    // A sheet naming its character by a stored key ("pc{event36_pc2}_%d.png").
    void sheet(int line, const std::string& picture) {
        std::size_t open = picture.find('{');
        if (open == std::string::npos) return;
        std::size_t close = picture.find('}', open);
        if (close == std::string::npos) error(line, "picture \"" + picture + "\" opens a key with { and never closes it");
        else key(line, picture.substr(open + 1, close - open - 1));
    }
    // A figure that cycles its frames is drawn from a numbered sheet; one plain picture never turns.
    void numbered_sheet(int line, const std::string& figure) {
        for (const FigureDef& f : c_.figures)
            if (f.name == figure && !f.picture.empty() && f.picture.find("%d") == std::string::npos)
                error(line, "figure " + figure + " cycles its frames, but its picture \"" + f.picture +
                                "\" has no %d to number them");
    }
    void target(int line, const std::string& cls) {
        if (!find_place(cls)) error(line, "\"" + cls + "\" is not in the place catalogue");
    }
    void speaker(int line, const std::string& who) {
        if (who.empty()) return;
        std::string name = who, face;
        if (auto sp = who.find(' '); sp != std::string::npos) {
            name = who.substr(0, sp);
            face = who.substr(sp + 1);
        }
        if (!face.empty() && face.find_first_not_of("0123456789") != std::string::npos)
            error(line, "speaker \"" + who + "\": the face is a number");
        if (!party_character(name) && !c_.speakers.count(name))
            error(line, "unknown speaker \"" + name + "\" (not a party character nor in speakers:)");
    }
    // A loop goes round only while each step's end starts the next.
    void loop(int line, const std::string& name) {
        const ChainDef* ch = c_.chain(name);
        if (!ch) {
            error(line, "chain \"" + name + "\" does not exist");
            return;
        }
        for (std::size_t i = 0; i < ch->steps.size(); ++i)
            if (!ends_in_time(ch->steps[i]))
                error(line, "loop \"" + name + "\": its step " + std::to_string(i + 1) +
                                " ends in nothing that takes time, so the loop would stop there");
        if (ch->steps.empty()) error(line, "loop \"" + name + "\" has no step");
    }
    void hook(int line, const std::string& name) {
        const std::vector<std::string>* h = declared_hooks(c_.class_name);
        bool ok = false;
        if (h)
            for (const std::string& n : *h) ok = ok || n == name;
        if (!ok) error(line, "hook \"" + name + "\" is not registered by " + c_.class_name);
    }
    void effects(const Effects& list) {
        std::set<std::string> renumbered;  // figures this list has given a numbered sheet so far
        // The last "start_pos" this list writes as a number: the entry a story battle returns to
        // and a scene it opens is built at.
        std::optional<KeyValue> start;
        int start_line = 0;
        for (const Effect& e : list) {
            for (const KeyValue& k : e.keys)
                if (e.op == Op::Set && k.key == "start_pos") {
                    start = k.from.empty() ? std::optional<KeyValue>(k) : std::nullopt;
                    start_line = e.line;
                }
            if (start && e.op == Op::Battle && e.name == "story")
                entry_of(start_line, "self", start->value, "the story battle returns to");
            if (start && e.op == Op::Open) entry_of(start_line, e.name, start->value, "the scene opens at");
            if (e.op == Op::Place && e.picture.find("%d") != std::string::npos) renumbered.insert(e.name);
            for (const KeyValue& k : e.keys) {
                key(e.line, k.key);
                if (!k.from.empty()) key(e.line, k.from);
            }
            condition(e.line, e.when);
            switch (e.op) {
                case Op::Place:
                    sheet(e.line, e.picture);
                    picture(e.line, e.picture);
                    break;
                case Op::Picture:
                    sheet(e.line, e.picture);
                    picture(e.line, e.picture);
                    break;
                case Op::Choose:
                    for (const std::string& p : e.pictures) picture(e.line, p);
                    break;
                case Op::Shop: shop_stock(e); break;
                case Op::Talk:
                    if (!c_.talk(e.name)) error(e.line, "talk \"" + e.name + "\" does not exist");
                    break;
                case Op::Chain: case Op::EndLoop:
                    if (!c_.chain(e.name)) error(e.line, "chain \"" + e.name + "\" does not exist");
                    break;
                case Op::Loop: loop(e.line, e.name); break;
                case Op::Open: target(e.line, e.name); break;
                case Op::Record:
                    if (!c_.record(e.number)) error(e.line, "no record of character " + std::to_string(e.number));
                    break;
                case Op::Window:
                    if (e.name == "resume") speaker(e.line, e.who);
                    break;
                case Op::Hook: hook(e.line, e.name); break;
                case Op::Cycle:
                    if (e.frames != 0 && !renumbered.count(e.name)) numbered_sheet(e.line, e.name);
                    break;
                default: break;
            }
        }
    }

    const PlaceContent& c_;
    std::vector<std::string>& out_;
    std::unique_ptr<place::PlaceDef> own_;
};

}  // namespace

void declare_hooks(std::string_view class_name, std::vector<std::string> names) {
    hooks()[std::string(class_name)] = std::move(names);
}

const std::vector<std::string>* declared_hooks(std::string_view class_name) {
    auto it = hooks().find(class_name);
    return it == hooks().end() ? nullptr : &it->second;
}

std::vector<std::string> check_content(const PlaceContent& c) {
    std::vector<std::string> out;
    Checker(c, out).run();
    return out;
}

std::vector<std::string> check_all_content() {
    std::vector<std::string> out;
    for (const EmbeddedFile& f : embedded_files()) {
        // Shared files are read (and checked) as part of each file that uses them.
        if (std::string_view(f.path).rfind(kSharedFolder, 0) == 0) continue;
        PlaceContent c = read_content(f.path, f.tree);
        for (std::string& e : check_content(c)) out.push_back(std::move(e));
    }
    return out;
}

}  // namespace ril::content
