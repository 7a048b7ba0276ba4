#include "game/scenes/content/Content.hpp"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "game/scenes/content/Embedded.hpp"

namespace ril::content {

namespace {

constexpr const char* kParty[] = {"", "sid", "lou", "crack", "dyze", "crowley", "zuzize", "kaya", "solvite"};

// What an effect takes besides its own value.
enum class Arg { None, Text, Number, Seconds, Keys, Flag, Pictures };
struct OpDef {
    const char* name;
    Op op;
    Arg main;
    std::vector<std::string> extras;
};

const std::vector<OpDef>& ops() {
    static const std::vector<OpDef> table = {
        {"music", Op::Music, Arg::Text, {}},
        {"stop_music", Op::StopMusic, Arg::Flag, {}},
        {"sound", Op::Sound, Arg::Text, {}},
        {"voice_scene", Op::VoiceScene, Arg::Number, {}},
        {"set", Op::Set, Arg::Keys, {}},
        {"add", Op::Add, Arg::Keys, {}},
        {"stage", Op::Stage, Arg::Number, {}},
        {"battle", Op::Battle, Arg::Text, {"at", "dir", "fade"}},
        {"shop", Op::Shop, Arg::Number, {"stock"}},
        {"church", Op::Church, Arg::Flag, {}},
        {"game_hall", Op::GameHall, Arg::Flag, {}},
        {"check_in", Op::CheckIn, Arg::Flag, {}},
        {"ask", Op::Ask, Arg::Flag, {}},
        {"voice_button", Op::VoiceButton, Arg::Flag, {}},
        {"choose", Op::Choose, Arg::Pictures, {}},
        {"self_close", Op::SelfClose, Arg::Seconds, {}},
        {"jingle", Op::Jingle, Arg::Seconds, {}},
        {"place", Op::Place, Arg::Text, {"picture", "at", "shown", "z", "walk", "code"}},
        {"move", Op::Move, Arg::Text, {"to", "seconds"}},
        {"hide", Op::Hide, Arg::Text, {}},
        {"show", Op::Show, Arg::Text, {}},
        {"turn", Op::Turn, Arg::Text, {"code"}},
        {"picture", Op::Picture, Arg::Text, {"picture"}},
        {"cover", Op::Cover, Arg::Text, {"seconds", "picture"}},
        {"wait", Op::Wait, Arg::Seconds, {}},
        {"level_set", Op::LevelSet, Arg::Number, {}},
        {"snap_view", Op::SnapView, Arg::Flag, {}},
        {"pad", Op::Pad, Arg::Text, {}},
        {"center_view", Op::CenterView, Arg::Flag, {}},
        {"reload", Op::Reload, Arg::Number, {"fade"}},
        {"open", Op::Open, Arg::Text, {"entry", "fade"}},
        {"window", Op::Window, Arg::Text, {"who"}},
        {"close", Op::Close, Arg::Flag, {}},
        {"talk", Op::Talk, Arg::Text, {"no", "lead_in", "count_first"}},
        {"teleport", Op::Teleport, Arg::Flag, {"at", "view"}},
        {"stand_party", Op::StandParty, Arg::Flag, {"at", "members", "view"}},
        {"chain", Op::Chain, Arg::Text, {}},
        {"hook", Op::Hook, Arg::Text, {}},
        {"hold", Op::Hold, Arg::Flag, {}},
        {"people_timer", Op::PeopleTimer, Arg::Text, {}},
        {"leader", Op::Leader, Arg::Text, {}},
        {"view", Op::View, Arg::None, {}},
        {"cycle", Op::Cycle, Arg::Text, {"frames", "seconds"}},
        {"teach", Op::Teach, Arg::Number, {"chara"}},
        {"give", Op::Give, Arg::Number, {"chara"}},
        {"refill", Op::Refill, Arg::Number, {}},
    };
    return table;
}

const OpDef* op_named(const std::string& name) {
    for (const OpDef& d : ops())
        if (name == d.name) return &d;
    return nullptr;
}

class Reader {
public:
    Reader(PlaceContent& c) : c_(c) {}

    void error(const YAML::Node& n, const std::string& what) { error(line_of(n), what); }
    void error(int line, const std::string& what) {
        c_.errors.push_back(c_.file + ":" + std::to_string(line) + ": " + what);
    }
    static int line_of(const YAML::Node& n) { return n.Mark().line + 1; }

    // Each reader reports a wrong type once and gives the fallback.
    int number(const YAML::Node& n, const char* what, int fallback = 0) {
        if (!n) return fallback;
        try {
            return n.as<int>();
        } catch (const YAML::Exception&) {
            error(n, std::string(what) + " should be a whole number");
            return fallback;
        }
    }
    double seconds(const YAML::Node& n, const char* what) {
        if (!n) return 0;
        try {
            return n.as<double>();
        } catch (const YAML::Exception&) {
            error(n, std::string(what) + " should be a number of seconds");
            return 0;
        }
    }
    std::string text(const YAML::Node& n, const char* what) {
        if (!n) return {};
        if (!n.IsScalar()) {
            error(n, std::string(what) + " should be a text");
            return {};
        }
        return n.Scalar();
    }
    bool flag(const YAML::Node& n, const char* what, bool fallback = false) {
        if (!n) return fallback;
        try {
            return n.as<bool>();
        } catch (const YAML::Exception&) {
            error(n, std::string(what) + " should be true or false");
            return fallback;
        }
    }
    Point2 point(const YAML::Node& n, const char* what) {
        if (n && n.IsSequence() && n.size() == 2) return {number(n[0], what), number(n[1], what)};
        if (n) error(n, std::string(what) + " should be a point [x, y]");
        return {};
    }
    Expr condition(const YAML::Node& n) {
        if (!n) return {};
        std::string t = text(n, "when");
        std::string err;
        Expr e = Expr::parse(t, err);
        if (!err.empty()) error(n, "condition \"" + t + "\": " + err);
        return e;
    }
    std::vector<KeyValue> keys(const YAML::Node& n, const char* what) {
        std::vector<KeyValue> out;
        if (!n) return out;
        if (!n.IsMap()) {
            error(n, std::string(what) + " should be a map of keys to numbers");
            return out;
        }
        for (const auto& kv : n) out.push_back({kv.first.Scalar(), number(kv.second, what)});
        return out;
    }
    // Only the listed fields may appear in a row.
    void only(const YAML::Node& row, std::initializer_list<const char*> fields, const char* table) {
        if (!row.IsMap()) {
            error(row, std::string("a row of ") + table + " should be a map");
            return;
        }
        for (const auto& kv : row) {
            const std::string& k = kv.first.Scalar();
            bool ok = false;
            for (const char* f : fields) ok = ok || k == f;
            if (!ok) error(kv.first, std::string("unknown field \"") + k + "\" in " + table);
        }
    }

    Effects effects(const YAML::Node& n) {
        Effects out;
        if (!n) return out;
        if (!n.IsSequence()) {
            error(n, "an effect list should be a list");
            return out;
        }
        for (const YAML::Node& e : n) {
            if (!e.IsMap()) {
                error(e, "an effect should be a map such as {music: bgm_e2.mp3}");
                continue;
            }
            const OpDef* def = nullptr;
            YAML::Node main;
            // The effect is the op-named key whose arguments take in the other op-named keys
            // ({place: sister, picture: npc19_1.png} is a place with a picture).
            auto takes = [](const OpDef* d, const std::string& k) {
                for (const std::string& x : d->extras)
                    if (x == k) return true;
                return false;
            };
            for (const auto& kv : e) {
                const OpDef* d = op_named(kv.first.Scalar());
                if (!d) continue;
                if (def && takes(def, d->name)) continue;
                if (def && !takes(d, def->name))
                    error(kv.first, "one effect per map: \"" + kv.first.Scalar() + "\" after \"" + def->name + "\"");
                def = d;
                main = kv.second;
            }
            if (!def) {
                error(e, "unknown effect \"" + (e.begin() != e.end() ? e.begin()->first.Scalar() : std::string()) + "\"");
                continue;
            }
            for (const auto& kv : e) {
                const std::string& k = kv.first.Scalar();
                if (k == def->name || k == "when") continue;
                bool ok = false;
                for (const std::string& x : def->extras) ok = ok || k == x;
                if (!ok) error(kv.first, "effect \"" + std::string(def->name) + "\" takes no argument \"" + k + "\"");
            }
            Effect f;
            f.op = def->op;
            f.line = line_of(e);
            switch (def->main) {
                case Arg::Text: f.name = text(main, def->name); break;
                case Arg::Number: f.number = number(main, def->name); break;
                case Arg::Seconds: f.seconds = seconds(main, def->name); break;
                case Arg::Keys: f.keys = keys(main, def->name); break;
                case Arg::Flag: flag(main, def->name, true); break;
                case Arg::Pictures:
                    if (main.IsSequence())
                        for (const YAML::Node& p : main) f.pictures.push_back(text(p, def->name));
                    else
                        error(main, std::string(def->name) + " should be a list of pictures");
                    break;
                case Arg::None: break;
            }
            if (e["at"]) {
                f.path.push_back(point(e["at"], "at"));
                f.has_at = true;
            }
            if (const YAML::Node to = e["to"]) {
                if (to.IsSequence() && to.size() > 0 && to[0].IsSequence())
                    for (const YAML::Node& p : to) f.path.push_back(point(p, "to"));
                else
                    f.path.push_back(point(to, "to"));
            }
            if (e["seconds"]) f.seconds = seconds(e["seconds"], "seconds");
            if (e["dir"]) f.number = number(e["dir"], "dir");
            if (e["code"]) f.number = number(e["code"], "code");
            if (e["stock"]) f.stock = number(e["stock"], "stock");
            if (e["entry"]) f.entry = number(e["entry"], "entry");
            if (e["fade"]) f.fade = seconds(e["fade"], "fade");
            if (e["no"]) f.no = number(e["no"], "no");
            if (e["lead_in"]) f.lead_in = seconds(e["lead_in"], "lead_in");
            if (e["picture"]) f.picture = text(e["picture"], "picture");
            if (e["who"]) f.who = text(e["who"], "who");
            if (e["shown"]) f.shown = flag(e["shown"], "shown", true);
            if (e["walk"]) f.kind = number(e["walk"], "walk");
            if (e["members"]) f.members = number(e["members"], "members");
            if (e["view"]) f.view = point(e["view"], "view");
            if (e["count_first"]) f.count_first = flag(e["count_first"], "count_first");
            if (e["frames"]) f.frames = number(e["frames"], "frames");
            if (e["chara"]) f.chara = number(e["chara"], "chara", 1);
            f.when = condition(e["when"]);
            if ((f.op == Op::Refill) && (f.number < 1 || f.number > 13)) error(e, "refill names a character 1-13");
            if (e["z"]) {
                f.z = number(e["z"], "z");
                f.has_z = true;
            }
            f.when = condition(e["when"]);
            if (f.op == Op::Shop) f.kind = f.number;
            if (f.op == Op::Cover && f.name != "in" && f.name != "out") error(e, "cover is \"in\" or \"out\"");
            if (f.op == Op::Window && f.name != "hide" && f.name != "hold" && f.name != "show" && f.name != "resume")
                error(e, "window is \"hide\", \"hold\", \"show\" or \"resume\"");
            if ((f.op == Op::StandParty || f.op == Op::Teleport) && !f.has_at)
                error(e, std::string(def->name) + " needs \"at\"");
            if (f.op == Op::Battle && f.name != "story" && f.name != "event" && f.name != "scripted")
                error(e, "battle is \"story\", \"event\" or \"scripted\"");
            if (f.op == Op::Pad && f.name != "hide" && f.name != "show") error(e, "pad is \"hide\" or \"show\"");
            if (f.op == Op::PeopleTimer && f.name != "start" && f.name != "stop")
                error(e, "people_timer is \"start\" or \"stop\"");
            if (f.op == Op::Move && f.path.empty()) error(e, "move needs \"to\"");
            if (f.op == Op::Reload) f.entry = f.number;
            if (f.op == Op::View) f.path.push_back(point(main, "view"));
            out.push_back(std::move(f));
        }
        return out;
    }

    void read(const YAML::Node& root) {
        if (!root.IsMap()) {
            error(root, "a content file is a map (class:, parts:, talks: ...)");
            return;
        }
        static const char* const top[] = {"class", "speakers", "parts", "spawns", "views", "exits", "gates", "people",
                                          "spots", "chests", "figures", "doors", "tiles", "inn", "build", "triggers",
                                          "talks", "chains", "texts", "tile_maps"};
        for (const auto& kv : root) {
            bool ok = false;
            for (const char* t : top) ok = ok || kv.first.Scalar() == t;
            if (!ok) error(kv.first, "unknown section \"" + kv.first.Scalar() + "\"");
        }
        c_.class_name = text(root["class"], "class");
        if (c_.class_name.empty()) error(root, "the file names no class");
        for (const auto& kv : root["speakers"]) {
            only(kv.second, {"ja", "en", "pc"}, "speakers");
            c_.speakers[kv.first.Scalar()] = {text(kv.second["ja"], "ja"), text(kv.second["en"], "en"),
                                             number(kv.second["pc"], "pc")};
        }
        for (const YAML::Node& r : root["parts"]) {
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
        for (const YAML::Node& r : root["spawns"]) {
            only(r, {"entry", "at", "facing"}, "spawns");
            SpawnDef s;
            s.line = line_of(r);
            s.entry = entry(r["entry"]);
            s.at = point(r["at"], "at");
            s.facing = number(r["facing"], "facing", 1);
            c_.spawns.push_back(s);
        }
        for (const YAML::Node& r : root["views"]) {
            only(r, {"entry", "offset"}, "views");
            c_.views.push_back({line_of(r), entry(r["entry"]), point(r["offset"], "offset")});
        }
        for (const YAML::Node& r : root["exits"]) read_exit(r);
        for (const YAML::Node& r : root["gates"]) {
            only(r, {"part", "at", "tile", "open"}, "gates");
            GateDef g;
            g.line = line_of(r);
            g.part = number(r["part"], "part");
            g.at = point(r["at"], "at");
            g.tile = number(r["tile"], "tile");
            if (g.tile <= 0) error(r, "a gate needs its meta tile (tile:)");
            g.open = condition(r["open"]);
            if (!r["open"]) error(r, "a gate needs the condition that opens it (open:)");
            c_.gates.push_back(std::move(g));
        }
        for (const YAML::Node& r : root["people"]) {
            only(r, {"no", "part", "at", "picture", "anime", "when", "keeps_moving"}, "people");
            c_.people.push_back({line_of(r), number(r["no"], "no"), number(r["part"], "part"), point(r["at"], "at"),
                                 text(r["picture"], "picture"), text(r["anime"], "anime"), condition(r["when"]),
                                 flag(r["keeps_moving"], "keeps_moving")});
        }
        for (const YAML::Node& r : root["spots"]) {
            only(r, {"no", "part", "at", "kind", "from", "exact", "facing", "mark", "mark_at", "talk", "when"}, "spots");
            SpotDef s;
            s.line = line_of(r);
            s.no = number(r["no"], "no");
            s.part = number(r["part"], "part");
            s.at = point(r["at"], "at");
            std::string kind = r["kind"] ? text(r["kind"], "kind") : "person";
            if (kind == "person") s.kind = 0;
            else if (kind == "counter") s.kind = 1;
            else if (kind == "object") s.kind = 2;
            else error(r["kind"], "kind is person, counter or object");
            for (const YAML::Node& f : r["from"]) {
                std::string side = text(f, "from");
                if (side == "above") s.from_above = true;
                else if (side == "left") s.from_left = true;
                else if (side == "right") s.from_right = true;
                else error(f, "from lists above, left or right");
            }
            s.exact = flag(r["exact"], "exact");
            if (const YAML::Node f = r["facing"]) {
                std::string side = text(f, "facing");
                s.facing = side == "down" ? 1 : side == "left" ? 5 : side == "up" ? 9 : side == "right" ? 13 : 0;
                if (s.facing == 0) error(f, "facing is up, down, left or right");
            }
            if (s.exact != (s.facing != 0)) error(r, "an exact spot gives its facing, and only an exact spot does");
            if (r["mark_at"]) s.mark_at = point(r["mark_at"], "mark_at");
            s.talk = text(r["talk"], "talk");
            if (s.talk.empty()) error(r, "the spot names no talk");
            s.when = condition(r["when"]);
            s.mark = text(r["mark"], "mark");
            c_.spots.push_back(std::move(s));
        }
        for (const YAML::Node& r : root["chests"]) {
            only(r, {"no", "part", "talk", "key", "at", "item", "money", "shown", "sprite", "when", "fanfare", "monsters"},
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
            if (const YAML::Node s = r["shown"]) {
                ch.shown_ja = text(s["ja"], "ja");
                ch.shown_en = text(s["en"], "en");
            }
            for (const YAML::Node& m : r["monsters"]) ch.monsters.push_back(number(m, "monsters"));
            if (ch.monsters.size() > 3) error(r["monsters"], "at most three monsters (battle slots 5-7)");
            if ((ch.item == 0) == (ch.money == 0)) error(r, "a chest holds an item or money");
            // sprite: true draws it on its spot; sprite: [x, y] draws it there.
            if (const YAML::Node s = r["sprite"]; s && s.IsSequence()) {
                ch.sprite = ch.sprite_apart = true;
                ch.sprite_at = point(s, "sprite");
            } else {
                ch.sprite = flag(s, "sprite");
            }
            ch.when = condition(r["when"]);
            ch.fanfare = text(r["fanfare"], "fanfare");
            c_.chests.push_back(std::move(ch));
        }
        for (const YAML::Node& r : root["figures"]) {
            only(r, {"name", "part", "at", "picture", "code", "walk", "z", "shown", "hides_leader", "when"}, "figures");
            FigureDef f;
            f.line = line_of(r);
            f.name = text(r["name"], "name");
            if (f.name.empty()) error(r, "the figure has no name");
            f.part = number(r["part"], "part");
            f.at = point(r["at"], "at");
            f.picture = text(r["picture"], "picture");
            f.code = number(r["code"], "code");
            f.walk = number(r["walk"], "walk");
            if (f.walk != 0 && f.walk != 2 && f.walk != 3) error(r["walk"], "walk is 2 (four frames) or 3 (two)");
            f.z = number(r["z"], "z", 3);
            f.shown = flag(r["shown"], "shown", true);
            f.hides_leader = flag(r["hides_leader"], "hides_leader");
            f.when = condition(r["when"]);
            c_.figures.push_back(std::move(f));
        }
        for (const YAML::Node& r : root["doors"]) read_door(r);
        for (const auto& kv : root["tile_maps"]) read_tile_map(kv.first.Scalar(), kv.second);
        for (const YAML::Node& r : root["tiles"]) {
            only(r, {"part", "map", "at", "row", "gid"}, "tiles");
            TileDef t;
            t.line = line_of(r);
            t.part = number(r["part"], "part");
            t.map = number(r["map"], "map");
            if (const YAML::Node at = r["at"]) {
                if (at.IsSequence() && at.size() > 0 && at[0].IsSequence())
                    for (const YAML::Node& p : at) t.at.push_back(point(p, "at"));
                else
                    t.at.push_back(point(at, "at"));
            } else if (r["row"]) {
                t.row = true;
                t.at.push_back({0, number(r["row"], "row")});
            } else {
                error(r, "the tile has no place (at or row)");
            }
            t.gid = number(r["gid"], "gid", 1);
            if (t.gid < 0) error(r["gid"], "gid should be a tile code (0: a free tile the map must reach)");
            c_.tiles.push_back(std::move(t));
        }
        if (const YAML::Node r = root["inn"]) read_inn(r);
        c_.build = effects(root["build"]);
        for (const YAML::Node& r : root["triggers"]) {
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
        for (const auto& kv : root["talks"]) read_talk(kv.first.Scalar(), kv.first, kv.second);
        for (const auto& kv : root["texts"]) {
            only(kv.second, {"ja", "en"}, "texts");
            if (!kv.second["ja"] || !kv.second["en"]) error(kv.second, "text \"" + kv.first.Scalar() + "\" needs ja and en");
            c_.texts[kv.first.Scalar()] = {text(kv.second["ja"], "ja"), text(kv.second["en"], "en")};
        }
        for (const auto& kv : root["chains"]) {
            ChainDef ch;
            ch.name = kv.first.Scalar();
            ch.line = line_of(kv.first);
            if (!kv.second.IsSequence()) error(kv.second, "a chain is a list of steps");
            for (const YAML::Node& step : kv.second) ch.steps.push_back(effects(step));
            c_.chains[ch.name] = std::move(ch);
        }
    }

private:
    int entry(const YAML::Node& n) {
        if (n && n.IsScalar() && n.Scalar() == "default") return -1;
        if (!n) {
            error(-1, "a row names no entry");
            return -1;
        }
        return number(n, "entry", -1);
    }

    AreaDef area(const YAML::Node& n, AreaDef::Kind kind) {
        AreaDef a;
        a.kind = kind;
        auto v = [&](std::size_t i) { return n.IsSequence() && n.size() > i ? number(n[i], "area") : 0; };
        constexpr int kOpen = 2147483647;
        auto bound = [&](std::size_t i, int open) {
            if (n.IsSequence() && n.size() > i && n[i].IsScalar() && n[i].Scalar() == "~") return open;
            if (n.IsSequence() && n.size() > i && n[i].IsNull()) return open;
            return v(i);
        };
        switch (kind) {
            case AreaDef::Kind::Point: a.x0 = a.x1 = v(0), a.y0 = a.y1 = v(1); break;
            // row: [x0, x1, y]; column: [x, y0, y1]; outside: [x0, x1, y0, y1]; "~" leaves an end open.
            case AreaDef::Kind::Row: a.x0 = bound(0, -kOpen), a.x1 = bound(1, kOpen), a.y0 = a.y1 = v(2); break;
            case AreaDef::Kind::Column: a.x0 = a.x1 = v(0), a.y0 = bound(1, -kOpen), a.y1 = bound(2, kOpen); break;
            case AreaDef::Kind::Outside:
                a.x0 = bound(0, -kOpen), a.x1 = bound(1, kOpen), a.y0 = bound(2, -kOpen), a.y1 = bound(3, kOpen);
                break;
        }
        return a;
    }

    void read_exit(const YAML::Node& r) {
        only(r, {"at", "row", "column", "outside", "to", "entry", "set", "part", "map", "when"}, "exits");
        ExitDef e;
        e.line = line_of(r);
        if (const YAML::Node at = r["at"]) {
            if (at.IsSequence() && at.size() > 0 && at[0].IsSequence())
                for (const YAML::Node& p : at) e.where.push_back(area(p, AreaDef::Kind::Point));
            else
                e.where.push_back(area(at, AreaDef::Kind::Point));
        }
        if (r["row"]) e.where.push_back(area(r["row"], AreaDef::Kind::Row));
        if (r["column"]) e.where.push_back(area(r["column"], AreaDef::Kind::Column));
        if (r["outside"]) e.where.push_back(area(r["outside"], AreaDef::Kind::Outside));
        if (e.where.empty()) error(r, "the exit has no area (at, row, column or outside)");
        e.to = text(r["to"], "to");
        if (e.to.empty()) error(r, "the exit leads nowhere (to:)");
        e.entry = number(r["entry"], "entry");
        e.keys = keys(r["set"], "set");
        e.part = number(r["part"], "part");
        e.map = number(r["map"], "map");
        e.when = condition(r["when"]);
        c_.exits.push_back(std::move(e));
    }

    void read_door(const YAML::Node& r) {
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

    void read_tile_map(const std::string& name, const YAML::Node& r) {
        only(r, {"like", "closed", "open"}, "tile_maps");
        TileMapDef t;
        t.line = line_of(r);
        t.like = text(r["like"], "like");
        auto points = [&](const YAML::Node& n, std::vector<Point2>& out) {
            for (const YAML::Node& p : n) out.push_back(point(p, "at"));
        };
        for (const YAML::Node& c : r["closed"]) {
            only(c, {"at", "row", "column"}, "closed tiles");
            points(c["at"], t.points);
            for (const char* k : {"row", "column"}) {
                const YAML::Node run = c[k];
                if (!run) continue;
                if (!run.IsSequence() || run.size() != 3) {
                    error(run, std::string(k) + " is [" + (k[0] == 'r' ? "y" : "x") + ", from, to]");
                    continue;
                }
                t.runs.push_back({k[0] == 'r', number(run[0], k), number(run[1], k), number(run[2], k)});
            }
        }
        points(r["open"], t.open);
        c_.tile_maps[name] = std::move(t);
    }

    void read_inn(const YAML::Node& r) {
        only(r, {"talk", "part", "price", "music", "greeting", "question", "again", "short", "rest"}, "inn");
        InnDef& d = c_.inn;
        d.present = true;
        d.line = line_of(r);
        d.talk = number(r["talk"], "talk");
        d.part = number(r["part"], "part");
        d.price = number(r["price"], "price", 10);
        d.music = text(r["music"], "music");
        auto pair = [&](const char* f, std::string& ja, std::string& en) {
            const YAML::Node n = r[f];
            if (!n) {
                error(r, std::string("the inn has no \"") + f + "\" line");
                return;
            }
            ja = text(n["ja"], "ja");
            en = text(n["en"], "en");
            if (!n["ja"] || !n["en"]) error(n, std::string("the inn's \"") + f + "\" line needs ja and en");
        };
        pair("greeting", d.greeting_ja, d.greeting_en);
        pair("question", d.question_ja, d.question_en);
        pair("again", d.again_ja, d.again_en);
        pair("short", d.short_ja, d.short_en);
        pair("rest", d.rest_ja, d.rest_en);
    }

    void read_talk(const std::string& name, const YAML::Node& at, const YAML::Node& body) {
        TalkDef t;
        t.name = name;
        t.line = line_of(at);
        // Bound once: assigning to a node would write into the document it refers to.
        const YAML::Node rows = body.IsMap() ? body["lines"] : body;
        if (body.IsMap()) {
            only(body, {"lines", "answers"}, "a talk");
            for (const auto& kv : body["answers"]) {
                std::string k = kv.first.Scalar();
                int tag = k == "yes" ? 1 : k == "no" ? 2 : number(kv.first, "answer");
                t.answers[tag] = number(kv.second, "answer line");
            }
        }
        if (!rows || !rows.IsSequence()) {
            error(at, "talk \"" + name + "\" has no lines");
            c_.talks[name] = std::move(t);
            return;
        }
        for (const YAML::Node& r : rows) {
            only(r, {"ja", "en", "who", "en_who", "do", "en_do", "ja_only", "en_only", "alt"}, "a line");
            LineRow l;
            l.line = line_of(r);
            l.has_text = r["ja"] || r["en"];
            l.ja = text(r["ja"], "ja");
            l.en = text(r["en"], "en");
            l.who = text(r["who"], "who");
            if (r["en_who"]) {
                l.en_who = text(r["en_who"], "en_who");
                l.has_en_who = true;
            }
            l.effects = effects(r["do"]);
            if (r["en_do"]) {
                l.en_effects = effects(r["en_do"]);
                l.has_en_effects = true;
            }
            for (const YAML::Node& a : r["alt"]) {
                only(a, {"when", "ja", "en"}, "a line's alt");
                LineRow::Alt alt;
                alt.when = condition(a["when"]);
                alt.has_ja = static_cast<bool>(a["ja"]);
                alt.has_en = static_cast<bool>(a["en"]);
                alt.ja = text(a["ja"], "ja");
                alt.en = text(a["en"], "en");
                l.alts.push_back(std::move(alt));
            }
            l.ja_only = flag(r["ja_only"], "ja_only");
            l.en_only = flag(r["en_only"], "en_only");
            if (l.ja_only && l.en_only) error(r, "a line cannot be ja_only and en_only");
            if (l.has_text && !l.en_only && !r["ja"]) error(r, "the line has no Japanese (ja:)");
            if (l.has_text && !l.ja_only && !r["en"]) error(r, "the line has no English (en:)");
            t.rows.push_back(std::move(l));
        }
        c_.talks[name] = std::move(t);
    }

    PlaceContent& c_;
};

}  // namespace

int TalkDef::count(bool english) const {
    int n = 0;
    for (const LineRow& r : rows)
        if (english ? !r.ja_only : !r.en_only) ++n;
    return n;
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

int party_character(std::string_view name) {
    for (int i = 1; i <= 8; ++i)
        if (name == kParty[i]) return i;
    return 0;
}

PlaceContent parse_content(std::string_view file, std::string_view text) {
    PlaceContent c;
    c.file = std::string(file);
    Reader r(c);
    try {
        YAML::Node root = YAML::Load(std::string(text));
        r.read(root);
    } catch (const YAML::Exception& e) {
        r.error(e.mark.line + 1, e.msg);
    }
    return c;
}

const EmbeddedFile* find_embedded(std::string_view path) {
    for (const EmbeddedFile& f : embedded_files())
        if (path == f.path) return &f;
    return nullptr;
}

std::string content_path(std::string_view class_name) {
    std::string tail = "/" + std::string(class_name) + ".yaml";
    for (const EmbeddedFile& f : embedded_files()) {
        std::string_view p = f.path;
        if (p.size() >= tail.size() && p.substr(p.size() - tail.size()) == tail) return f.path;
    }
    return {};
}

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
    if (f) c = std::make_unique<PlaceContent>(parse_content(f->path, f->text));
    return (cache[name] = std::move(c)).get();
}

}  // namespace ril::content
