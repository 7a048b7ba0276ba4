// The sections of a content file, one reader each.
#include "game/scenes/content/Reader.hpp"

#include "game/scenes/content/Form.hpp"

namespace ril::content {

namespace {

// A section of rows is read row by row; the others whole.
struct Section {
    const char* name;
    void (Reader::*whole)(const Node&);
    void (Reader::*row)(const Node&);
};

}  // namespace

void Reader::read(const Node& root, bool shared) {
    if (!root.IsMap()) {
        error(root, "a content file is a map (class:, parts:, talks: ...)");
        return;
    }
    static const Section sections[] = {
        {"speakers", &Reader::read_speakers, nullptr}, {"parts", nullptr, &Reader::read_part},
        {"spawns", nullptr, &Reader::read_spawn},      {"views", nullptr, &Reader::read_view},
        {"exits", nullptr, &Reader::read_exit},        {"gates", nullptr, &Reader::read_gate},
        {"people", nullptr, &Reader::read_person},     {"spots", nullptr, &Reader::read_spot},
        {"chests", nullptr, &Reader::read_chest},      {"figures", nullptr, &Reader::read_figure},
        {"doors", nullptr, &Reader::read_door},        {"walls", nullptr, &Reader::read_wall},
        {"party", nullptr, &Reader::read_slot},        {"inn", &Reader::read_inn, nullptr},
        {"build", &Reader::read_build, nullptr},       {"triggers", nullptr, &Reader::read_trigger},  {"talks", &Reader::read_talks, nullptr},
        {"texts", &Reader::read_texts, nullptr},       {"tables", &Reader::read_tables, nullptr},
        {"chains", &Reader::read_chains, nullptr},     {"records", nullptr, &Reader::read_record},
    };
    read_top(root, shared);
    for (const Section& s : sections) {
        const Node n = root[s.name];
        if (!n) continue;
        if (s.whole) (this->*s.whole)(n);
        else for (const Node& r : n) (this->*s.row)(r);
    }
    if (!shared) read_battle_returns(root["battle_returns"], c_);
    if (defaults_) derive_defaults();
}

void Reader::read_build(const Node& n) { c_.build = effects(n); }

void Reader::read_top(const Node& root, bool shared) {
    static const char* const top[] = {"class", "form", "entries", "speakers", "parts", "spawns", "views", "exits", "gates", "people",
                                      "spots", "chests", "figures", "doors", "walls", "party", "inn",
                                      "build", "triggers", "talks", "chains", "texts", "tables", "use", "records",
                                      "battle_returns"};
    unique_names(root, "section");
    for (const auto& kv : root) {
        bool ok = false;
        for (const char* t : top) ok = ok || kv.first.Scalar() == t;
        const std::string& k = kv.first.Scalar();
        const bool own = k == "class" || k == "form" || k == "entries" || k == "use" || k == "battle_returns";
        if (shared && own) ok = false;
        if (!ok) error(kv.first, "unknown section \"" + kv.first.Scalar() + "\"");
    }
    if (shared) return;
    c_.class_name = text(root["class"], "class");
    if (c_.class_name.empty()) error(root, "the file names no class");
    if (root["form"]) read_form(root["form"], c_.form, [this](int line, const std::string& what) { error(line, what); });
    if (root["entries"]) read_entry_groups(root["entries"]);
    read_use(root);
}

void Reader::read_use(const Node& root) {
    for (const Node& u : root["use"]) {
        only(u, {"file", "with"}, "use");
        Use use{line_of(u), text(u["file"], "file"), {}};
        if (use.file.empty()) error(u, "use names no file");
        for (const auto& kv : u["with"]) use.with[kv.first.Scalar()] = text(kv.second, "with");
        uses_.push_back(std::move(use));
    }
}

void Reader::read_speakers(const Node& n) {
    unique_names(n, "speaker");
    for (const auto& kv : n) {
        only(kv.second, {"ja", "en", "pc"}, "speakers");
        c_.speakers[kv.first.Scalar()] = {text(kv.second["ja"], "ja"), text(kv.second["en"], "en"),
                                         number(kv.second["pc"], "pc")};
    }
}

void Reader::read_part(const Node& r) {
    only(r, {"when", "part", "map", "tmx", "music", "spawn", "map_id", "view_init", "entry_view"}, "parts");
    PartRow p;
    p.line = line_of(r);
    p.when = condition(r["when"]);
    p.part = number(r["part"], "part", 1);
    p.map = number(r["map"], "map", 1);
    p.tmx = text(r["tmx"], "tmx");
    if (r["music"]) p.music = text(r["music"], "music");
    if (r["spawn"]) p.spawn = number(r["spawn"], "spawn");
    p.map_id = number(r["map_id"], "map_id");
    p.view_init = flag(r["view_init"], "view_init", true);
    p.entry_view = flag(r["entry_view"], "entry_view", false);
    c_.parts.push_back(std::move(p));
}

void Reader::read_spawn(const Node& r) {
    only(r, {"entry", "at", "facing"}, "spawns");
    SpawnDef s;
    s.line = line_of(r);
    // entry: [N, default]: the row of entry N, which every entry without a row is built as.
    if (const Node e = r["entry"]; e && e.IsSequence()) {
        if (e.size() != 2 || !e[1].IsScalar() || e[1].Scalar() != "default") error(e, "entry is N, default or [N, default]");
        s.entry = number(e[0], "entry", 0);
        s.unlisted = true;
        c_.unlisted_entry = s.entry;
    } else {
        s.entry = entry(r["entry"]);
    }
    s.at = point(r["at"], "at");
    s.facing = facing(r["facing"]);
    c_.spawns.push_back(s);
}

void Reader::read_view(const Node& r) {
    only(r, {"entry", "offset"}, "views");
    c_.views.push_back({entry(r["entry"]), point(r["offset"], "offset"), line_of(r)});
}

void Reader::read_exit(const Node& r) {
    only(r, {"at", "row", "column", "outside", "box", "to", "entry", "set", "part", "map", "when", "fade", "hides"}, "exits");
    ExitDef e;
    e.line = line_of(r);
    read_points(r, e.where);
    if (r["outside"]) e.where.push_back(area(r["outside"], AreaDef::Kind::Outside));
    if (r["box"]) e.where.push_back(area(r["box"], AreaDef::Kind::Box));
    if (e.where.empty()) error(r, "the exit has no area (at, row, column, outside or box)");
    e.to = text(r["to"], "to");
    if (e.to.empty()) error(r, "the exit leads nowhere (to:)");
    e.entry = number(r["entry"], "entry");
    e.keys = keys(r["set"], "set");
    e.hides = text(r["hides"], "hides");
    e.part = number(r["part"], "part");
    e.map = number(r["map"], "map");
    e.when = condition(r["when"]);
    e.fade = seconds(r["fade"], "fade");
    c_.exits.push_back(std::move(e));
}

void Reader::read_gate(const Node& r) {
    only(r, {"part", "at", "row", "column", "tile", "open"}, "gates");
    GateDef g;
    g.line = line_of(r);
    g.part = number(r["part"], "part");
    if (r["row"] || r["column"]) {
        g.run = true;
        g.along = r["row"] ? area(r["row"], AreaDef::Kind::Row) : area(r["column"], AreaDef::Kind::Column);
        if (r["at"] || (r["row"] && r["column"])) error(r, "a gate stands at a point, a row or a column");
    } else {
        g.at = point(r["at"], "at");
    }
    g.tile = number(r["tile"], "tile");
    if (g.tile <= 0) error(r, "a gate needs its meta tile (tile:)");
    g.open = condition(r["open"]);
    if (!r["open"]) error(r, "a gate needs the condition that opens it (open:)");
    c_.gates.push_back(std::move(g));
}

void Reader::read_person(const Node& r) {
    only(r, {"no", "part", "at", "picture", "anime", "when", "keeps_moving", "bound", "shown"}, "people");
    c_.people.push_back({line_of(r), number(r["no"], "no"), number(r["part"], "part"), point(r["at"], "at"),
                         text(r["picture"], "picture"), text(r["anime"], "anime"), condition(r["when"]),
                         flag(r["keeps_moving"], "keeps_moving"), condition(r["bound"])});
    c_.people.back().shown = flag(r["shown"], "shown", true);
}

void Reader::read_spot(const Node& r) {
    only(r, {"no", "part", "at", "kind", "from", "exact", "facing", "mark", "mark_at", "talk", "when", "clears"}, "spots");
    SpotDef s;
    s.line = line_of(r);
    s.no = number(r["no"], "no");
    s.part = number(r["part"], "part");
    if (r["at"]) s.at = point(r["at"], "at");
    else if (!defaults_) error(r, "the spot stands nowhere (at:)");
    else spots_at_person_.push_back(c_.spots.size());
    std::string kind = r["kind"] ? text(r["kind"], "kind") : "person";
    if (kind == "person") s.kind = 0;
    else if (kind == "counter") s.kind = 1;
    else if (kind == "object") s.kind = 2;
    else error(r["kind"], "kind is person, counter or object");
    read_spot_sides(r, s);
    if (r["mark_at"]) s.mark_at = point(r["mark_at"], "mark_at");
    s.talk = text(r["talk"], "talk");
    if (s.talk.empty()) error(r, "the spot names no talk");
    s.when = condition(r["when"]);
    s.mark = text(r["mark"], "mark");
    s.clears = flag(r["clears"], "clears");
    if (s.clears && !r["when"]) error(r, "a spot that clears needs its condition (when:)");
    c_.spots.push_back(std::move(s));
}

// The sides a spot is reached from, and an exact spot's facing.
void Reader::read_spot_sides(const Node& r, SpotDef& s) {
    for (const Node& f : r["from"]) {
        std::string side = text(f, "from");
        if (side == "above") s.from_above = true;
        else if (side == "left") s.from_left = true;
        else if (side == "right") s.from_right = true;
        else error(f, "from lists above, left or right");
    }
    s.exact = flag(r["exact"], "exact");
    if (const Node f = r["facing"]) {
        s.facing = facing_word(text(f, "facing"));
        if (s.facing == 0) error(f, "facing is up, down, left or right");
    }
    // An exact spot without a facing answers whatever way the leader looks (a shelf stood on).
    if (s.facing != 0 && !s.exact) error(r, "only an exact spot gives a facing");
}

void Reader::read_chest(const Node& r) {
    only(r, {"no", "part", "talk", "key", "at", "item", "money", "shown", "sprite", "mark_at", "mark_hidden", "when", "fanfare",
            "monsters", "groups", "found", "set"},
         "chests");
    ChestDef ch;
    ch.line = line_of(r);
    ch.no = number(r["no"], "no");
    ch.part = number(r["part"], "part");
    ch.talk = number(r["talk"], "talk");
    ch.key = text(r["key"], "key");
    ch.at = point(r["at"], "at");
    ch.item = number(r["item"], "item");
    ch.money = number(r["money"], "money");
    if (ch.money < 0) error(r["money"], "a chest's money " + std::to_string(ch.money) + " is below 0");
    if (const Node s = r["shown"]) {
        ch.shown_ja = text(s["ja"], "ja");
        ch.shown_en = text(s["en"], "en");
    }
    if (const Node f = r["found"]) {
        ch.found_ja = text(f["ja"], "ja");
        ch.found_en = text(f["en"], "en");
        if (ch.found_ja.empty() || ch.found_en.empty()) error(f, "a story find needs ja and en");
    }
    if (r["set"]) ch.writes = keys(r["set"], "set");
    if (!ch.writes.empty() && !r["found"]) error(r["set"], "only a story find (found) records keys");
    read_chest_monsters(r, ch);
    if (r["mark_at"]) ch.mark_at = point(r["mark_at"], "mark_at");
    if ((ch.item != 0) + (ch.money != 0) + static_cast<int>(r["found"].IsDefined()) != 1)
        error(r, "a chest holds an item, money or a story find");
    // sprite: true draws it just below its spot; sprite: [x, y] draws it there.
    if (const Node s = r["sprite"]; s && s.IsSequence()) {
        ch.sprite = ch.sprite_apart = true;
        ch.sprite_at = point(s, "sprite");
    } else {
        ch.sprite = flag(s, "sprite");
    }
    ch.when = condition(r["when"]);
    ch.mark_hidden = condition(r["mark_hidden"]);
    ch.fanfare = text(r["fanfare"], "fanfare");
    c_.chests.push_back(std::move(ch));
}

void Reader::read_chest_monsters(const Node& r, ChestDef& ch) {
    for (const Node& m : r["monsters"]) ch.monsters.push_back(number(m, "monsters"));
    if (ch.monsters.size() > 3) error(r["monsters"], "at most three monsters (battle slots 5-7)");
    for (const Node& g : r["groups"]) ch.groups.push_back(number(g, "groups"));
    if (!ch.groups.empty() && ch.groups.size() != 3) error(r["groups"], "three groups (egr1-egr3)");
    if (!ch.groups.empty() && ch.monsters.empty()) error(r["groups"], "groups need monsters");
}

void Reader::read_figure(const Node& r) {
    only(r, {"name", "part", "at", "picture", "caption", "box", "code", "walk", "z", "shown", "hides_leader", "when"}, "figures");
    FigureDef f;
    f.line = line_of(r);
    f.name = text(r["name"], "name");
    if (f.name.empty()) error(r, "the figure has no name");
    f.part = number(r["part"], "part");
    f.at = point(r["at"], "at");
    f.picture = text(r["picture"], "picture");
    f.caption = text(r["caption"], "caption");
    if (!f.caption.empty() && !f.picture.empty()) error(r["caption"], "a figure is a picture or a caption, not both");
    if (r["box"]) {
        f.box = point(r["box"], "box");
        if (f.caption.empty()) error(r["box"], "only a caption has a box");
    }
    f.code = number(r["code"], "code");
    f.walk = number(r["walk"], "walk");
    if (f.walk != 0 && f.walk != 2 && f.walk != 3) error(r["walk"], "walk is 2 (four frames) or 3 (two)");
    f.z = number(r["z"], "z", 3);
    f.shown = flag(r["shown"], "shown", true);
    f.hides_leader = flag(r["hides_leader"], "hides_leader");
    f.when = condition(r["when"]);
    c_.figures.push_back(std::move(f));
}

void Reader::read_door(const Node& r) {
    only(r, {"no", "part", "at", "key", "needs", "picture", "z", "sound", "opened", "locked"}, "doors");
    DoorDef d;
    d.line = line_of(r);
    d.no = number(r["no"], "no");
    d.part = number(r["part"], "part");
    d.at = point(r["at"], "at");
    d.key = text(r["key"], "key");
    d.needs = text(r["needs"], "needs");
    d.picture = text(r["picture"], "picture");
    d.z = number(r["z"], "z");
    d.sound = text(r["sound"], "sound");
    d.opened_ja = text(r["opened"]["ja"], "ja");
    d.opened_en = text(r["opened"]["en"], "en");
    d.locked_ja = text(r["locked"]["ja"], "ja");
    d.locked_en = text(r["locked"]["en"], "en");
    if (d.key.empty() || d.needs.empty()) error(r, "a door names its key and the key it needs");
    c_.doors.push_back(std::move(d));
}

void Reader::read_wall(const Node& r) {
    only(r, {"part", "map", "tmx", "at", "row", "column", "box", "code"}, "walls");
    WallDef w;
    w.line = line_of(r);
    w.part = number(r["part"], "part");
    w.map = number(r["map"], "map");
    if (const Node t = r["tmx"]) {
        if (t.IsSequence())
            for (const Node& n : t) w.tmx.push_back(text(n, "tmx"));
        else
            w.tmx.push_back(text(t, "tmx"));
    }
    read_points(r, w.where);
    if (r["box"]) w.where.push_back(area(r["box"], AreaDef::Kind::Box));
    if (w.where.empty()) error(r, "the wall has no area (at, row, column or box)");
    w.code = number(r["code"], "code", 1);
    if (w.code < 0) error(r["code"], "code is a tile code (0: a free tile the map must reach)");
    c_.walls.push_back(std::move(w));
}

void Reader::read_slot(const Node& r) {
    only(r, {"slot", "when"}, "party");
    SlotDef d{line_of(r), number(r["slot"], "slot"), condition(r["when"])};
    if (d.slot < 1 || d.slot > 4) error(r, "slot is 1 to 4");
    c_.party.push_back(std::move(d));
}

void Reader::read_inn(const Node& r) {
    only(r, {"talk", "part", "price", "music", "greeting", "question", "again", "short", "rest", "gather", "asleep"}, "inn");
    InnDef& d = c_.inn;
    d.present = true;
    d.line = line_of(r);
    d.talk = number(r["talk"], "talk");
    d.part = number(r["part"], "part");
    d.price = number(r["price"], "price", 10);
    // A night is never paid for with money given back.
    if (d.price < 0) error(r["price"], "the inn's price " + std::to_string(d.price) + " is below 0");
    d.music = text(r["music"], "music");
    auto pair = [&](const char* f, std::string& ja, std::string& en) {
        const Node n = r[f];
        if (!n) {
            error(r, std::string("the inn has no \"") + f + "\" line");
            return;
        }
        ja = text(n["ja"], "ja");
        en = text(n["en"], "en");
        if (!n["ja"] || !n["en"]) error(n, std::string("the inn's \"") + f + "\" line needs ja and en");
    };
    pair("greeting", d.greeting_ja, d.greeting_en);
    d.has_question = static_cast<bool>(r["question"]);
    if (d.has_question) pair("question", d.question_ja, d.question_en);
    d.gather = flag(r["gather"], "gather", true);
    if (r["asleep"]) d.asleep = seconds(r["asleep"], "asleep");
    pair("again", d.again_ja, d.again_en);
    // A free rest is never short of money.
    if (d.price != 0 || r["short"]) pair("short", d.short_ja, d.short_en);
    pair("rest", d.rest_ja, d.rest_en);
}

void Reader::read_trigger(const Node& r) {
    only(r, {"slot", "when", "once", "go_on", "do"}, "triggers");
    TriggerDef t;
    t.line = line_of(r);
    std::string slot = r["slot"] ? text(r["slot"], "slot") : "before_shop";
    if (slot == "after_shop") t.slot = TriggerDef::Slot::AfterShop;
    else if (slot != "before_shop") error(r["slot"], "slot is before_shop or after_shop");
    t.when = condition(r["when"]);
    std::string once = r["once"] ? text(r["once"], "once") : "";
    if (once == "build") t.once = TriggerDef::Once::Build;
    else if (once == "step") t.once = TriggerDef::Once::Step;
    else if (!once.empty()) error(r["once"], "once is build or step");
    t.go_on = flag(r["go_on"], "go_on");
    t.effects = effects(r["do"]);
    c_.triggers.push_back(std::move(t));
}

void Reader::read_texts(const Node& n) {
    unique_names(n, "text");
    for (const auto& kv : n) {
        only(kv.second, {"ja", "en"}, "texts");
        if (!kv.second["ja"] || !kv.second["en"]) error(kv.second, "text \"" + kv.first.Scalar() + "\" needs ja and en");
        c_.texts[kv.first.Scalar()] = {text(kv.second["ja"], "ja"), text(kv.second["en"], "en")};
    }
}

void Reader::read_tables(const Node& n) {
    unique_names(n, "table");
    for (const auto& kv : n) {
        std::vector<TableRow>& rows = c_.tables[kv.first.Scalar()];
        if (!kv.second.IsSequence()) error(kv.second, "a table is a list of rows");
        for (const Node& r : kv.second) {
            TableRow row;
            row.line = line_of(r);
            if (!r.IsMap()) {
                error(r, "a row of a table should be a map");
                continue;
            }
            unique_names(r, "field");
            for (const auto& f : r) row.fields[f.first.Scalar()] = text(f.second, "a table's field");
            rows.push_back(std::move(row));
        }
    }
}

void Reader::read_chains(const Node& n) {
    unique_names(n, "chain");
    for (const auto& kv : n) {
        ChainDef ch;
        ch.name = kv.first.Scalar();
        ch.line = line_of(kv.first);
        if (!kv.second.IsSequence()) error(kv.second, "a chain is a list of steps");
        for (const Node& step : kv.second) ch.steps.push_back(effects(step));
        c_.chains[ch.name] = std::move(ch);
    }
}

// A character's record: `values` are stored under their name and the character's number
// ("pw" of 12 is "pw12"), in order; then the bag, the spell slots cleared up to `clear_spells`
// and filled from slot 1, and the blessing.
void Reader::read_record(const Node& r) {
    only(r, {"chara", "values", "bag", "clear_spells", "spells", "blessing"}, "records");
    RecordDef d;
    d.line = line_of(r);
    d.chara = number(r["chara"], "chara");
    if (d.chara < 1) error(r, "the record names no character");
    std::string n = std::to_string(d.chara);
    for (const KeyValue& k : keys(r["values"], "values")) d.keys.push_back({k.key + n, k.value});
    auto list = [&](const char* field, const char* slot, const char* count) {
        const Node l = r[field];
        if (!l) return;
        if (!l.IsSequence()) {
            error(l, std::string(field) + " should be a list of numbers");
            return;
        }
        int i = 0;
        for (const Node& v : l) d.keys.push_back({"pc" + n + slot + std::to_string(++i), number(v, field)});
        d.keys.push_back({"pc" + n + count, i});
    };
    list("bag", "_item", "_item_cnt");
    int clear = number(r["clear_spells"], "clear_spells");
    for (int i = 1; i <= clear; ++i) d.keys.push_back({"pc" + n + "_mahou" + std::to_string(i), 0});
    list("spells", "_mahou", "_mahoucnt");
    d.blessing = flag(r["blessing"], "blessing");
    for (const RecordDef& o : c_.records)
        if (o.chara == d.chara) error(r, "a second record of character " + n);
    c_.records.push_back(std::move(d));
}

}  // namespace ril::content
