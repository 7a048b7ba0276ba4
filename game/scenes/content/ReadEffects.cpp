// Reading the one vocabulary of effects (its rows: EffectTable.hpp): an effect's main value, its
// arguments, the words its value may be and the arguments it needs.
#include <algorithm>
#include <cctype>

#include "game/scenes/content/Reader.hpp"

namespace ril::content {

namespace {

const EffectForm* op_named(const std::string& name) {
    for (const EffectForm& d : effect_forms())
        if (name == d.name) return &d;
    return nullptr;
}

bool takes(const EffectForm& d, const std::string& arg) {
    for (const std::string& x : d.args)
        if (x == arg) return true;
    return false;
}

// "a", "b" or "c"
std::string one_of(const std::vector<std::string>& words) {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) out += i + 1 == words.size() ? " or " : ", ";
        out += "\"" + words[i] + "\"";
    }
    return out;
}

}  // namespace

// One effect map, read by parts.
struct EffectReader {
    Reader& r;
    const Node& e;
    const EffectForm* def = nullptr;
    Node main;

    // The effect is the op-named key whose arguments take in the other op-named keys
    // ({place: sister, picture: npc19_1.png} is a place with a picture).
    bool find_op() {
        for (const auto& kv : e) {
            const EffectForm* d = op_named(kv.first.Scalar());
            if (!d) continue;
            if (def && takes(*def, d->name)) continue;
            if (def && !takes(*d, def->name))
                r.error(kv.first, "one effect per map: \"" + kv.first.Scalar() + "\" after \"" + def->name + "\"");
            def = d;
            main = kv.second;
        }
        if (!def)
            r.error(e, "unknown effect \"" + (e.begin() != e.end() ? (*e.begin()).first.Scalar() : std::string()) + "\"");
        return def != nullptr;
    }

    void check_arguments() {
        r.unique_names(e, "argument");
        for (const auto& kv : e) {
            const std::string& k = kv.first.Scalar();
            if (k == def->name || k == "when" || takes(*def, k)) continue;
            r.error(kv.first, "effect \"" + std::string(def->name) + "\" takes no argument \"" + k + "\"");
        }
        for (const std::string& n : def->needs)
            if (!e[n]) r.error(e, std::string(def->name) + " needs \"" + n + "\"");
    }

    void read_main(Effect& f) {
        switch (def->main) {
            case Arg::Text: f.name = r.text(main, def->name); break;
            case Arg::Number: f.number = r.number(main, def->name); break;
            case Arg::Seconds: f.seconds = r.seconds(main, def->name); break;
            case Arg::Keys: f.keys = def->op == Op::Set ? read_set(main) : r.keys(main, def->name); break;
            case Arg::Flags: read_flags(f); break;
            case Arg::Flag: f.shown = r.flag(main, def->name, true); break;
            case Arg::Pictures: read_pictures(f); break;
            case Arg::Steps: read_steps(f); break;
            case Arg::None: break;
        }
        if (!def->words.empty() && def->main == Arg::Text &&
            std::find(def->words.begin(), def->words.end(), f.name) == def->words.end())
            r.error(e, std::string(def->name) + " is " + one_of(def->words));
    }

    // `set` writes numbers, or copies the value another stored key holds ({encount_bkup: encount_cancel}).
    std::vector<KeyValue> read_set(const Node& n) {
        std::vector<KeyValue> out;
        if (!n.IsMap()) return r.keys(n, def->name);
        r.unique_names(n, "key");
        for (const auto& kv : n) {
            const std::string& v = kv.second.IsScalar() ? kv.second.Scalar() : std::string();
            const bool name = !v.empty() && (std::isalpha(static_cast<unsigned char>(v[0])) || v[0] == '_');
            if (name) out.push_back({kv.first.Scalar(), 0, v});
            else out.push_back({kv.first.Scalar(), r.number(kv.second, def->name)});
        }
        return out;
    }

    void read_flags(Effect& f) {
        if (!main.IsMap()) {
            r.error(main, std::string(def->name) + " should be a map of keys to true or false");
            return;
        }
        r.unique_names(main, "key");
        for (const auto& kv : main) f.keys.push_back({kv.first.Scalar(), r.flag(kv.second, def->name) ? 1 : 0});
    }

    void read_pictures(Effect& f) {
        if (!main.IsSequence()) {
            r.error(main, std::string(def->name) + " should be a list of pictures");
            return;
        }
        // A button is a picture, or a word in both languages ({ja: ..., en: Weapon}); one kind
        // a question.
        for (const Node& p : main) {
            if (p.IsMap()) {
                r.only(p, {"ja", "en"}, "a word button");
                if (!p["ja"] || !p["en"]) r.error(p, "a word button needs ja and en");
                f.words_ja.push_back(r.text(p["ja"], "ja"));
                f.words_en.push_back(r.text(p["en"], "en"));
            } else {
                f.pictures.push_back(r.text(p, def->name));
            }
        }
        if (!f.pictures.empty() && !f.words_ja.empty()) r.error(main, "choose takes pictures or words, not both");
    }

    // A stepped walk: points reached in whole steps, or a count of steps standing.
    void read_steps(Effect& f) {
        if (!main.IsSequence() || main.size() == 0) {
            r.error(main, "steps should be a list of points [x, y] and counts of steps standing");
            return;
        }
        for (const Node& leg : main) {
            if (leg.IsSequence()) {
                f.legs.push_back({r.point(leg, "steps"), 0});
                continue;
            }
            int stay = r.number(leg, "steps");
            if (stay < 1) r.error(leg, "a count of steps standing should be 1 or more");
            f.legs.push_back({{}, std::max(stay, 1)});
        }
    }

    void read_places(Effect& f) {
        if (e["at"]) {
            f.path.push_back(r.point(e["at"], "at"));
            f.has_at = true;
        }
        if (const Node to = e["to"]; to && to.IsScalar() && to.Scalar() == "leader") {
            // Where the leader stands when the move runs (a caption over the party).
            f.to_leader = true;
            if (e["by"]) f.by = r.point(e["by"], "by");
        } else if (to) {
            if (to.IsSequence() && to.size() > 0 && to[0].IsSequence())
                for (const Node& p : to) f.path.push_back(r.point(p, "to"));
            else
                f.path.push_back(r.point(to, "to"));
        }
        if (e["view"]) f.view = r.point(e["view"], "view");
        if (f.op == Op::View) f.path.push_back(r.point(main, "view"));
    }

    void read_numbers(Effect& f) {
        if (e["seconds"]) f.seconds = r.seconds(e["seconds"], "seconds");
        if (e["every"]) f.seconds = r.seconds(e["every"], "every");
        if (e["dir"]) f.number = r.number(e["dir"], "dir");
        if (e["code"]) f.number = r.number(e["code"], "code");
        // A turn or a stand faces a way: the word of its walk code (`facing: left` is code 5).
        if (e["facing"] && f.op != Op::Move) {
            if (e["code"]) r.error(e, std::string(def->name) + " takes code or facing, not both");
            f.number = r.facing(e["facing"]);
        }
        if (e["stock"]) f.stock = r.number(e["stock"], "stock");
        if (e["entry"]) f.entry = r.number(e["entry"], "entry");
        if (e["fade"]) f.fade = r.seconds(e["fade"], "fade");
        if (e["no"]) {
            f.no = r.number(e["no"], "no");
            if (f.no < 1) r.error(e["no"], "a talk's number is 1 or more");
        }
        if (e["lead_in"]) f.lead_in = r.seconds(e["lead_in"], "lead_in");
        if (e["walk"]) f.kind = r.number(e["walk"], "walk");
        if (e["members"]) f.members = r.number(e["members"], "members");
        if (e["party"]) f.members = r.number(e["party"], "party");
        if (e["frames"]) f.frames = r.number(e["frames"], "frames");
        if (e["most"]) f.most = r.number(e["most"], "most");
        if (e["chara"]) f.chara = r.number(e["chara"], "chara", 1);
        if (e["z"]) {
            f.z = r.number(e["z"], "z");
            f.has_z = true;
        }
    }

    void read_texts(Effect& f) {
        if (e["picture"]) f.picture = r.text(e["picture"], "picture");
        if (e["file"]) f.picture = r.text(e["file"], "file");
        if (e["play"]) f.picture = r.text(e["play"], "play");
        if (e["who"]) f.who = r.text(e["who"], "who");
        if (e["shown"]) f.shown = r.flag(e["shown"], "shown", true);
        if (e["count_first"]) f.count_first = r.flag(e["count_first"], "count_first");
        if (e["music_back"]) f.music_back = r.text(e["music_back"], "music_back");
        if (e["white"]) f.white = r.flag(e["white"], "white");
        if (e["uncover"]) f.uncover = r.flag(e["uncover"], "uncover", true);
        if (e["cast"]) f.cast = r.flag(e["cast"], "cast");
        if (e["pace"]) {
            if (r.text(e["pace"], "pace") == "walk") f.walk_pace = true;
            else r.error(e["pace"], "pace is walk (the walk's interval) or left out (the people's)");
        }
        if (e["once"]) f.once = r.flag(e["once"], "once");
        if (e["together"]) f.together = r.flag(e["together"], "together");
        if (e["only"]) f.name = r.text(e["only"], "only");
    }

    // What one effect's arguments say together.
    void check_together(Effect& f) {
        if (f.op == Op::Refill && (f.number < 0 || f.number > 13)) r.error(e, "refill names a character 1-13, or 0 for the party");
        if (e["by"] && !f.to_leader) r.error(e["by"], "by offsets a move to: leader");
        if (f.together && f.seconds <= 0) r.error(e["together"], "a move together with its list takes seconds");
        if (f.op == Op::TopUp && (f.number < 1 || f.most < 1)) r.error(e, "top_up names an item and a count (most) of 1 or more");
        if (f.op == Op::Refill && !f.name.empty() && f.name != "hp" && f.name != "mp") r.error(e["only"], "refill only is hp or mp");
        if (f.op == Op::Window && (f.name == "anchor") != f.has_at) r.error(e, "window: anchor, and only it, takes \"at\"");
        // One spelling holds the window for a story scene.
        for (const KeyValue& k : f.keys)
            if (f.op == Op::Set && k.key == "eventstop" && k.value == 1)
                r.error(e, "the window is held with {hold: true}, not by setting eventstop");
        if ((f.op == Op::Rest || f.op == Op::Stay) && f.number < 0)
            r.error(main, std::string(def->name) + "'s price " + std::to_string(f.number) + " is below 0");
        if (f.op == Op::Shop) f.kind = f.number;
        if (f.op == Op::Reload) f.entry = f.number;
        if (f.white && f.fade <= 0) r.error(e, "a fade through white needs \"fade\" seconds");
        if (f.op == Op::FadeOut) f.in = false;
        // stand_party without `members` places the whole party at once (0); with it, N of them step.
        if (f.op == Op::StandParty && !e["members"]) f.members = 0;
        if (f.op == Op::StandParty && e["members"] && f.members < 1) r.error(e["members"], "members should be 1 or more");
        if (f.op == Op::Steps && e["every"] && f.seconds <= 0) r.error(e["every"], "every should be more than 0 seconds");
    }

    bool read(Effect& f) {
        if (!find_op()) return false;
        check_arguments();
        f.op = def->op;
        f.line = Reader::line_of(e);
        read_main(f);
        read_places(f);
        read_numbers(f);
        read_texts(f);
        f.when = r.condition(e["when"]);
        check_together(f);
        return true;
    }
};

Effects Reader::effects(const Node& n) {
    Effects out;
    if (!n) return out;
    if (!n.IsSequence()) {
        error(n, "an effect list should be a list");
        return out;
    }
    for (const Node& e : n) {
        if (!e.IsMap()) {
            error(e, "an effect should be a map such as {music: bgm_e2.mp3}");
            continue;
        }
        Effect f;
        if (!EffectReader{*this, e, nullptr, {}}.read(f)) continue;
        if (f.op == Op::Open) open_writes_start(e, f, out);
        if (f.op == Op::Move) move_turns_first(e, f, out);
        out.push_back(std::move(f));
    }
    return out;
}

}  // namespace ril::content
