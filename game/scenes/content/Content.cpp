#include "game/scenes/content/Content.hpp"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cstdlib>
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
        {"turn", Op::Turn, Arg::Text, {"code", "at", "walk"}},
        {"picture", Op::Picture, Arg::Text, {"file"}},
        {"cover", Op::Cover, Arg::Text, {"seconds", "picture"}},
        {"wait", Op::Wait, Arg::Seconds, {}},
        {"level_set", Op::LevelSet, Arg::Number, {}},
        {"snap_view", Op::SnapView, Arg::Flag, {}},
        {"pad", Op::Pad, Arg::Text, {}},
        {"center_view", Op::CenterView, Arg::Flag, {"at"}},
        {"reload", Op::Reload, Arg::Number, {"fade"}},
        {"open", Op::Open, Arg::Text, {"entry", "fade"}},
        {"window", Op::Window, Arg::Text, {"who", "at"}},
        {"stand", Op::Stand, Arg::Text, {"at", "code"}},
        {"close", Op::Close, Arg::Flag, {}},
        {"talk", Op::Talk, Arg::Text, {"no", "lead_in", "count_first"}},
        {"teleport", Op::Teleport, Arg::Flag, {"at", "view"}},
        {"stand_party", Op::StandParty, Arg::Flag, {"at", "members", "view"}},
        {"chain", Op::Chain, Arg::Text, {}},
        {"hook", Op::Hook, Arg::Text, {}},
        {"hold", Op::Hold, Arg::Flag, {}},
        {"people_timer", Op::PeopleTimer, Arg::Text, {"party"}},
        {"leader", Op::Leader, Arg::Text, {}},
        {"stay", Op::Stay, Arg::Number, {}},
        {"coupon", Op::Coupon, Arg::Number, {"music_back"}},
        {"view", Op::View, Arg::None, {"seconds"}},
        {"cycle", Op::Cycle, Arg::Text, {"frames", "seconds"}},
        {"teach", Op::Teach, Arg::Number, {"chara"}},
        {"give", Op::Give, Arg::Number, {"chara"}},
        {"refill", Op::Refill, Arg::Number, {}},
        {"counter", Op::Counter, Arg::Text, {}},
        {"coin_game", Op::CoinGame, Arg::Text, {"fade"}},
        {"record", Op::Record, Arg::Number, {}},
        {"order", Op::Order, Arg::Text, {"z"}},
        {"fade_in", Op::Fade, Arg::Text, {"seconds", "at"}},
        {"fade_out", Op::Fade, Arg::Text, {"seconds"}},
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
            if (e["file"]) f.picture = text(e["file"], "file");
            if (e["who"]) f.who = text(e["who"], "who");
            if (e["shown"]) f.shown = flag(e["shown"], "shown", true);
            if (e["walk"]) f.kind = number(e["walk"], "walk");
            if (e["members"]) f.members = number(e["members"], "members");
            if (e["party"]) f.members = number(e["party"], "party");
            if (e["view"]) f.view = point(e["view"], "view");
            if (e["count_first"]) f.count_first = flag(e["count_first"], "count_first");
            if (e["music_back"]) f.music_back = text(e["music_back"], "music_back");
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
            if (f.op == Op::Window && f.name != "hide" && f.name != "hold" && f.name != "show" && f.name != "resume" &&
                f.name != "anchor")
                error(e, "window is \"hide\", \"hold\", \"show\", \"resume\" or \"anchor\"");
            if (f.op == Op::Window && (f.name == "anchor") != f.has_at) error(e, "window: anchor, and only it, takes \"at\"");
            if (f.op == Op::Order && !f.has_z) error(e, "order needs \"z\"");
            if ((f.op == Op::StandParty || f.op == Op::Teleport || f.op == Op::Stand) && !f.has_at)
                error(e, std::string(def->name) + " needs \"at\"");
            if (f.op == Op::Battle && f.name != "story" && f.name != "event" && f.name != "scripted")
                error(e, "battle is \"story\", \"event\" or \"scripted\"");
            if (f.op == Op::Pad && f.name != "hide" && f.name != "show") error(e, "pad is \"hide\" or \"show\"");
            if (f.op == Op::PeopleTimer && f.name != "start" && f.name != "stop")
                error(e, "people_timer is \"start\" or \"stop\"");
            if (f.op == Op::Move && f.path.empty()) error(e, "move needs \"to\"");
            if (f.op == Op::Counter && f.name != "coins" && f.name != "prizes") error(e, "counter is \"coins\" or \"prizes\"");
            if (f.op == Op::CoinGame && f.name != "high_low" && f.name != "hit_and_blow")
                error(e, "coin_game is \"high_low\" or \"hit_and_blow\"");
            if (f.op == Op::Stand && f.name != "leader" && f.name != "member2" && f.name != "member3" && f.name != "member4")
                error(e, "stand is \"leader\" or \"member2\" to \"member4\"");
            if (f.op == Op::Reload) f.entry = f.number;
            if (f.op == Op::Fade) f.in = std::string_view(def->name) == "fade_in";
            if (f.op == Op::View) f.path.push_back(point(main, "view"));
            out.push_back(std::move(f));
        }
        return out;
    }

    // A shared file (`shared`) has no class and uses no other file.
    void read(const YAML::Node& root, bool shared = false) {
        if (!root.IsMap()) {
            error(root, "a content file is a map (class:, parts:, talks: ...)");
            return;
        }
        static const char* const top[] = {"class", "speakers", "parts", "spawns", "views", "exits", "gates", "people",
                                          "spots", "chests", "figures", "doors", "walls", "party", "inn",
                                          "build", "triggers", "talks", "chains", "texts", "tables", "use", "records"};
        for (const auto& kv : root) {
            bool ok = false;
            for (const char* t : top) ok = ok || kv.first.Scalar() == t;
            if (shared && (kv.first.Scalar() == "class" || kv.first.Scalar() == "use")) ok = false;
            if (!ok) error(kv.first, "unknown section \"" + kv.first.Scalar() + "\"");
        }
        if (!shared) {
            c_.class_name = text(root["class"], "class");
            if (c_.class_name.empty()) error(root, "the file names no class");
        }
        if (!shared)
            for (const YAML::Node& u : root["use"]) {
                only(u, {"file", "with"}, "use");
                Use use{line_of(u), text(u["file"], "file"), {}};
                if (use.file.empty()) error(u, "use names no file");
                for (const auto& kv : u["with"]) use.with[kv.first.Scalar()] = text(kv.second, "with");
                uses_.push_back(std::move(use));
            }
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
            // entry: [N, default]: the row of entry N, which every entry without a row is built as.
            if (const YAML::Node e = r["entry"]; e && e.IsSequence()) {
                if (e.size() != 2 || !e[1].IsScalar() || e[1].Scalar() != "default")
                    error(e, "entry is N, default or [N, default]");
                s.entry = number(e[0], "entry", 0);
                s.unlisted = true;
                c_.unlisted_entry = s.entry;
            } else {
                s.entry = entry(r["entry"]);
            }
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
        for (const YAML::Node& r : root["people"]) {
            only(r, {"no", "part", "at", "picture", "anime", "when", "keeps_moving", "bound", "shown"}, "people");
            c_.people.push_back({line_of(r), number(r["no"], "no"), number(r["part"], "part"), point(r["at"], "at"),
                                 text(r["picture"], "picture"), text(r["anime"], "anime"), condition(r["when"]),
                                 flag(r["keeps_moving"], "keeps_moving"), condition(r["bound"])});
            c_.people.back().shown = flag(r["shown"], "shown", true);
        }
        for (const YAML::Node& r : root["spots"]) {
            only(r, {"no", "part", "at", "kind", "from", "exact", "facing", "mark", "mark_at", "talk", "when", "clears"},
                 "spots");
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
            s.clears = flag(r["clears"], "clears");
            if (s.clears && !r["when"]) error(r, "a spot that clears needs its condition (when:)");
            c_.spots.push_back(std::move(s));
        }
        for (const YAML::Node& r : root["chests"]) {
            only(r, {"no", "part", "talk", "key", "at", "item", "money", "shown", "sprite", "mark_at", "when", "fanfare", "monsters", "groups"},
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
            if (r["mark_at"]) ch.mark_at = point(r["mark_at"], "mark_at");
            for (const YAML::Node& g : r["groups"]) ch.groups.push_back(number(g, "groups"));
            if (!ch.groups.empty() && ch.groups.size() != 3) error(r["groups"], "three groups (egr1-egr3)");
            if (!ch.groups.empty() && ch.monsters.empty()) error(r["groups"], "groups need monsters");
            if ((ch.item == 0) == (ch.money == 0)) error(r, "a chest holds an item or money");
            // sprite: true draws it just below its spot; sprite: [x, y] draws it there.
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
        for (const YAML::Node& r : root["walls"]) {
            only(r, {"part", "map", "tmx", "at", "row", "column", "box", "code"}, "walls");
            WallDef w;
            w.line = line_of(r);
            w.part = number(r["part"], "part");
            w.map = number(r["map"], "map");
            if (const YAML::Node t = r["tmx"]) {
                if (t.IsSequence())
                    for (const YAML::Node& n : t) w.tmx.push_back(text(n, "tmx"));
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
        for (const YAML::Node& r : root["party"]) {
            only(r, {"slot", "when"}, "party");
            SlotDef d{line_of(r), number(r["slot"], "slot"), condition(r["when"])};
            if (d.slot < 1 || d.slot > 4) error(r, "slot is 1 to 4");
            c_.party.push_back(std::move(d));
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
        for (const auto& kv : root["tables"]) {
            std::vector<TableRow>& rows = c_.tables[kv.first.Scalar()];
            if (!kv.second.IsSequence()) error(kv.second, "a table is a list of rows");
            for (const YAML::Node& r : kv.second) {
                TableRow row;
                row.line = line_of(r);
                if (!r.IsMap()) {
                    error(r, "a row of a table should be a map");
                    continue;
                }
                for (const auto& f : r) row.fields[f.first.Scalar()] = text(f.second, "a table's field");
                rows.push_back(std::move(row));
            }
        }
        for (const auto& kv : root["chains"]) {
            ChainDef ch;
            ch.name = kv.first.Scalar();
            ch.line = line_of(kv.first);
            if (!kv.second.IsSequence()) error(kv.second, "a chain is a list of steps");
            for (const YAML::Node& step : kv.second) ch.steps.push_back(effects(step));
            c_.chains[ch.name] = std::move(ch);
        }
        for (const YAML::Node& r : root["records"]) read_record(r);
    }

private:
    // A character's record: `values` are stored under their name and the character's number
    // ("pw" of 12 is "pw12"), in order; then the bag, the spell slots cleared up to `clear_spells`
    // and filled from slot 1, and the blessing.
    void read_record(const YAML::Node& r) {
        only(r, {"chara", "values", "bag", "clear_spells", "spells", "blessing"}, "records");
        RecordDef d;
        d.line = line_of(r);
        d.chara = number(r["chara"], "chara");
        if (d.chara < 1) error(r, "the record names no character");
        std::string n = std::to_string(d.chara);
        for (const KeyValue& k : keys(r["values"], "values")) d.keys.push_back({k.key + n, k.value});
        auto list = [&](const char* field) {
            std::vector<int> out;
            if (const YAML::Node l = r[field]) {
                if (!l.IsSequence()) error(l, std::string(field) + " should be a list of numbers");
                else for (const YAML::Node& v : l) out.push_back(number(v, field));
            }
            return out;
        };
        std::vector<int> bag = list("bag"), spells = list("spells");
        if (r["bag"]) {
            for (std::size_t i = 0; i < bag.size(); ++i) d.keys.push_back({"pc" + n + "_item" + std::to_string(i + 1), bag[i]});
            d.keys.push_back({"pc" + n + "_item_cnt", static_cast<int>(bag.size())});
        }
        int clear = number(r["clear_spells"], "clear_spells");
        for (int i = 1; i <= clear; ++i) d.keys.push_back({"pc" + n + "_mahou" + std::to_string(i), 0});
        if (r["spells"]) {
            for (std::size_t i = 0; i < spells.size(); ++i)
                d.keys.push_back({"pc" + n + "_mahou" + std::to_string(i + 1), spells[i]});
            d.keys.push_back({"pc" + n + "_mahoucnt", static_cast<int>(spells.size())});
        }
        d.blessing = flag(r["blessing"], "blessing");
        for (const RecordDef& o : c_.records)
            if (o.chara == d.chara) error(r, "a second record of character " + n);
        c_.records.push_back(std::move(d));
    }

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
            case AreaDef::Kind::Box:
                a.x0 = bound(0, -kOpen), a.x1 = bound(1, kOpen), a.y0 = bound(2, -kOpen), a.y1 = bound(3, kOpen);
                break;
        }
        return a;
    }

    // The at, row and column areas of a row.
    void read_points(const YAML::Node& r, std::vector<AreaDef>& where) {
        if (const YAML::Node at = r["at"]) {
            if (at.IsSequence() && at.size() > 0 && at[0].IsSequence())
                for (const YAML::Node& p : at) where.push_back(area(p, AreaDef::Kind::Point));
            else
                where.push_back(area(at, AreaDef::Kind::Point));
        }
        if (r["row"]) where.push_back(area(r["row"], AreaDef::Kind::Row));
        if (r["column"]) where.push_back(area(r["column"], AreaDef::Kind::Column));
    }

    void read_exit(const YAML::Node& r) {
        only(r, {"at", "row", "column", "outside", "box", "to", "entry", "set", "part", "map", "when", "fade"}, "exits");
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
        e.part = number(r["part"], "part");
        e.map = number(r["map"], "map");
        e.when = condition(r["when"]);
        e.fade = seconds(r["fade"], "fade");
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

    // An answer: a line number, or {to, sound, pay, set, short}.
    AnswerDef answer(const YAML::Node& n) {
        AnswerDef a;
        a.line = line_of(n);
        if (!n.IsMap()) {
            a.to = number(n, "answer line");
            return a;
        }
        if (n["hook"]) {
            // {hook: NAME, RESULT: LINE ...}: the hook's result chooses the line.
            for (const auto& kv : n) {
                const std::string& k = kv.first.Scalar();
                if (k == "hook")
                    a.hook = text(kv.second, "hook");
                else if (k == "sound")
                    a.sound = text(kv.second, "sound");
                else
                    a.by_result[number(kv.first, "hook result")] = number(kv.second, "answer line");
            }
            if (a.hook.empty()) error(n, "an answer chosen by a hook names the hook (hook: NAME)");
            return a;
        }
        only(n, {"to", "sound", "pay", "set", "short"}, "an answer");
        a.to = number(n["to"], "to");
        a.sound = text(n["sound"], "sound");
        a.pay = number(n["pay"], "pay");
        a.keys = keys(n["set"], "set");
        a.short_line = number(n["short"], "short");
        if (!n["to"]) error(n, "the answer leads to no line (to:)");
        if ((a.pay > 0) != (a.short_line != 0)) error(n, "a paying answer gives both pay: and short:");
        return a;
    }

    void read_inn(const YAML::Node& r) {
        only(r, {"talk", "part", "price", "music", "greeting", "question", "again", "short", "rest", "gather"}, "inn");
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
        d.has_question = static_cast<bool>(r["question"]);
        if (d.has_question) pair("question", d.question_ja, d.question_en);
        d.gather = flag(r["gather"], "gather", true);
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
                t.answers[tag] = answer(kv.second);
            }
        }
        if (!rows || !rows.IsSequence()) {
            error(at, "talk \"" + name + "\" has no lines");
            c_.talks[name] = std::move(t);
            return;
        }
        for (const YAML::Node& r : rows) {
            only(r, {"ja", "en", "who", "en_who", "do", "en_do", "ja_only", "en_only", "alt", "name", "answers"}, "a line");
            LineRow l;
            l.line = line_of(r);
            l.name = text(r["name"], "name");
            for (const auto& kv : r["answers"]) {
                std::string k = kv.first.Scalar();
                int tag = k == "yes" ? 1 : k == "no" ? 2 : number(kv.first, "answer");
                auto one = [&](const YAML::Node& n, Expr when) {
                    AnswerCase a;
                    a.when = std::move(when);
                    if (n.IsScalar() && !n.Scalar().empty() && n.Scalar().find_first_not_of("0123456789") == std::string::npos)
                        a.to = number(n, "answer line");
                    else
                        a.name = text(n, "answer line");
                    l.answers[tag].push_back(std::move(a));
                };
                // yes: LINE, or yes: [{when: COND, to: LINE}, ..., {to: LINE}]
                if (kv.second.IsSequence())
                    for (const YAML::Node& c : kv.second) {
                        only(c, {"when", "to"}, "an answer");
                        if (!c["to"]) error(c, "an answer case needs to:");
                        one(c["to"], condition(c["when"]));
                    }
                else
                    one(kv.second, {});
            }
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

public:
    struct Use {
        int line = 0;
        std::string file;
        std::map<std::string, std::string> with;
    };
    std::vector<Use> uses_;

private:
    PlaceContent& c_;
};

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

// The shared file's text with ${name} (or ${name:wide}) replaced by the user's values; a name
// without a value is a fault at its line.
std::string fill_in(const std::string& text, const std::map<std::string, std::string>& with, const std::string& file,
                    std::vector<std::string>& errors) {
    std::string out;
    int line = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') ++line;
        if (text.compare(i, 2, "${") != 0) {
            out += text[i];
            continue;
        }
        std::size_t end = text.find('}', i);
        if (end == std::string::npos) {
            out += text.substr(i);
            break;
        }
        std::string name = text.substr(i + 2, end - i - 2);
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

int TalkDef::line_named(std::string_view wanted, bool english) const {
    int n = 0;
    for (const LineRow& r : rows) {
        if (english ? r.ja_only : r.en_only) continue;
        ++n;
        if (r.name == wanted) return n;
    }
    return 0;
}

int TalkDef::answer(int step, int tag, bool english, const SceneValues& v) const {
    if (const LineRow* r = row_at(step, english)) {
        auto it = r->answers.find(tag);
        if (it != r->answers.end()) {
            for (const AnswerCase& a : it->second) {
                if (!a.when.holds(v)) continue;
                return a.name.empty() ? a.to : line_named(a.name, english);
            }
            return 0;
        }
    }
    auto it = answers.find(tag);
    return it == answers.end() ? 0 : it->second.to;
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
        std::string filled = fill_in(std::string(f->text), u.with, path, part.errors);
        Reader fr(part);
        try {
            fr.read(YAML::Load(filled), true);
        } catch (const YAML::Exception& e) {
            fr.error(e.mark.line + 1, e.msg);
        }
        merge(c, part);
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
