// Reading the one vocabulary of effects (its rows: EffectTable.hpp): an effect's main value, its
// arguments, the words its value may be and the arguments it needs.
#include <algorithm>
#include <cctype>

#include "game/scenes/content/EffectReader.hpp"

namespace ril::content {

namespace {

const EffectForm* op_named(const std::string& name) {
    for (const EffectForm& d : effect_forms())
        if (name == d.name) return &d;
    return nullptr;
}

// The name must match exactly. find_op also asks this with the name of another effect, to tell an
// argument from a second effect.
bool takes(const EffectForm& d, const std::string& arg) {
    for (const std::string& x : d.args)
        if (x == arg) return true;
    return false;
}

// "a", "b" or "c"
std::string one_of(const std::vector<std::string>& words) {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The last word is joined by "or", the others by commas: of three words, i = 1 gives ", "
        // and i = 2 gives " or ".
        if (i > 0) out += i + 1 == words.size() ? " or " : ", ";
        out += "\"" + words[i] + "\"";
    }
    return out;
}

}  // namespace

// Sets def and main, which the other methods rely on, so it has to run first. An effect's name may
// also be an argument of another effect; when one of two takes the other, the taker is kept,
// whichever is written first.
bool EffectReader::find_op() {
    for (const auto& kv : e) {
        const EffectForm* d = op_named(kv.first.Scalar());
        if (!d) continue;
        if (def && takes(*def, d->name)) continue;
        if (def && !takes(*d, def->name))
            r.error(kv.first, "one effect per map: \"" + kv.first.Scalar() + "\" after \"" + def->name + "\"");
        // After the fault above the later effect still takes over, so its arguments are the ones
        // checked and read.
        def = d;
        main = kv.second;
    }
    // An empty map has no first key to name, so the message then shows an empty name.
    if (!def)
        r.error(e, "unknown effect \"" + (e.begin() != e.end() ? (*e.begin()).first.Scalar() : std::string()) + "\"");
    return def != nullptr;
}

// Reports only: the effect is read on whatever is found here, so one pass over a file gathers all
// its faults. "when" is allowed for every effect without standing in its row of the table.
void EffectReader::check_arguments() {
    r.unique_names(e, "argument");
    for (const auto& kv : e) {
        const std::string& k = kv.first.Scalar();
        if (k == def->name || k == "when" || takes(*def, k)) continue;
        r.error(kv.first, "effect \"" + std::string(def->name) + "\" takes no argument \"" + k + "\"");
    }
    for (const std::string& n : def->needs)
        if (!e[n]) r.error(e, std::string(def->name) + " needs \"" + n + "\"");
}

// The effect's form decides which one field of f its main value lands in; the other fields are
// left to the readers that follow.
void EffectReader::read_main(Effect& f) {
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
    // The check looks at f.name, so it has to come after the switch has read it. An effect without
    // a word list takes any text.
    if (!def->words.empty() && def->main == Arg::Text &&
        std::find(def->words.begin(), def->words.end(), f.name) == def->words.end())
        r.error(e, std::string(def->name) + " is " + one_of(def->words));
}

// A value may be a number or a name: {a: 12, b: start} gives a the number 12, and b the number 0
// with the name "start". Anything but a map is left to the common key reader.
std::vector<KeyValue> EffectReader::read_set(const Node& n) {
    std::vector<KeyValue> out;
    if (!n.IsMap()) return r.keys(n, def->name);
    r.unique_names(n, "key");
    for (const auto& kv : n) {
        const std::string& v = kv.second.IsScalar() ? kv.second.Scalar() : std::string();
        // A name starts with a letter or an underscore, so "-3" is read as a number. The cast is
        // needed because isalpha is undefined for negative values, which the bytes of Japanese
        // text are where char is signed.
        const bool name = !v.empty() && (std::isalpha(static_cast<unsigned char>(v[0])) || v[0] == '_');
        if (name) out.push_back({kv.first.Scalar(), 0, v});
        else out.push_back({kv.first.Scalar(), r.number(kv.second, def->name)});
    }
    return out;
}

void EffectReader::read_flags(Effect& f) {
    if (!main.IsMap()) {
        r.error(main, std::string(def->name) + " should be a map of keys to true or false");
        return;
    }
    r.unique_names(main, "key");
    // Flags share the key list with numbers, true as 1 and false as 0.
    for (const auto& kv : main) f.keys.push_back({kv.first.Scalar(), r.flag(kv.second, def->name) ? 1 : 0});
}

void EffectReader::read_pictures(Effect& f) {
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
            // Both lists grow together even after a fault, so the same index in each is the same
            // button.
            f.words_ja.push_back(r.text(p["ja"], "ja"));
            f.words_en.push_back(r.text(p["en"], "en"));
        } else {
            f.pictures.push_back(r.text(p, def->name));
        }
    }
    if (!f.pictures.empty() && !f.words_ja.empty()) r.error(main, "choose takes pictures or words, not both");
}

// A leg is either a point with a count of 0 or a count without a point: [[3, 4], 2] walks to 3, 4
// and then stands for two steps.
void EffectReader::read_steps(Effect& f) {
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
        // A leg with count 0 means a walk to its point, so a faulty count is raised to 1 to remain
        // a leg of standing.
        f.legs.push_back({{}, std::max(stay, 1)});
    }
}

// Returns false only when the map names no known effect; after other faults the effect is still
// filled and kept. check_together comes last because it is given the effect with its fields and
// condition already read.
bool EffectReader::read(Effect& f) {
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
        // Both calls append their extra effect before this one, so the start is written before the
        // place opens and the figure turns before it walks. The first also searches the list for
        // an earlier write, so it must see the list as it stands so far.
        if (f.op == Op::Open) open_writes_start(e, f, out);
        if (f.op == Op::Move) move_turns_first(e, f, out);
        out.push_back(std::move(f));
    }
    return out;
}

}  // namespace ril::content
