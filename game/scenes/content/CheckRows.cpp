// The content check of a place's rows: parts, exits, people, gates, spots, chests, figures and
// walls, and the pictures they draw.
#include <algorithm>
#include <set>

#include "game/core/compiled/Embedded.hpp"
#include "game/core/data/TextTables.hpp"
#include "game/scenes/content/Checker.hpp"

namespace ril::content {

namespace {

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

}  // namespace

void Checker::rows() {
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
}

void Checker::tile_map_named() {
    if (!c_.form.present) return;
    for (const PartRow& p : c_.parts)
        if (!p.tmx.empty()) return;
    for (const auto& [name, rows] : c_.tables)
        for (const TableRow& r : rows)
            if (!r.text("tmx").empty()) return;
    error(c_.form.line, "the place names no tile map (give a part row its tmx)");
}

void Checker::picture(int line, const std::string& name) {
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

void Checker::pictures() {
    for (const PersonDef& p : c_.people) picture(p.line, p.picture);
    for (const FigureDef& f : c_.figures) picture(f.line, f.picture);
    for (const SpotDef& s : c_.spots) picture(s.line, s.mark);
    for (const DoorDef& d : c_.doors) picture(d.line, d.picture);
}

}  // namespace ril::content
