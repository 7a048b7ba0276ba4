// Reading a place's form (`form:`) field by field.
#include "game/scenes/content/Form.hpp"

#include "game/core/compiled/Node.hpp"

#include <climits>
#include <span>

namespace ril::content {

namespace {

// Compares whole words, case included.
bool one_of(const std::string& v, std::span<const char* const> allowed) {
    for (const char* a : allowed)
        if (v == a) return true;
    return false;
}

std::string listed(std::span<const char* const> allowed) {
    std::string out;
    for (const char* a : allowed) out += (out.empty() ? "" : ", ") + std::string(a);
    return out;
}

// A form's values read one at a time, each fault told as "form WHAT ...".
class FormReader {
public:
    // The FormDef is filled in place, field by field, so it must outlive the reader. The copied
    // Faults still refers to the caller's list, so what is reported here lands there.
    FormReader(FormDef& f, Faults error) : f(f), error(error) {}

    void field(const std::string& k, const Node& key, const Node& v);
    void check_whole();

private:
    FormDef& f;
    Faults error;

    static int line(const Node& x) { return x.line(); }
    // Gives "" after a fault, and also for a text written empty, which is no fault here. Callers
    // can only test for emptiness, not tell the two apart.
    std::string text(const Node& x, const char* what) const {
        if (x.IsScalar()) return x.Scalar();
        error(line(x), std::string("form ") + what + " should be a text");
        return {};
    }
    int number(const Node& x, const char* what) const {
        try {
            return x.as<int>();
        } catch (const BadValue&) {
            // The fault is reported and 0 stands in, so reading goes on and one run can tell all
            // the faults of a form.
            error(line(x), std::string("form ") + what + " should be a whole number");
            return 0;
        }
    }
    std::string choice(const Node& x, const char* what, std::span<const char* const> allowed) const {
        std::string v = text(x, what);
        // An empty text is passed over, because it has either been reported by text() already or
        // was written empty. A word outside the list is reported and also comes back as "".
        if (!v.empty() && !one_of(v, allowed)) {
            error(line(x), "form " + std::string(what) + " \"" + v + "\" is none of " + listed(allowed));
            return std::string();
        }
        return v;
    }
    Point2 point(const Node& x, const char* what) const {
        // The braces fix the order, x before y, so their faults are told in that order too. One
        // bad coordinate becomes 0 and the other is kept.
        if (x.IsSequence() && x.size() == 2) return Point2{number(x[0], what), number(x[1], what)};
        error(line(x), std::string("form ") + what + " should be a point [x, y]");
        return Point2{};
    }
    // A condition's text parsed; its fault told as "form WHAT: ...".
    Expr condition(const Node& x, const char* what, const char* told) const {
        std::string err;
        // `what` names the field when the value is no text, `told` when the text does not parse.
        // After a parse fault e is the empty condition, which holds in every scene.
        Expr e = Expr::parse(text(x, what), err);
        if (!err.empty()) error(line(x), std::string("form ") + told + ": " + err);
        return e;
    }

    void escape(const Node& v);
    void cover(const Node& v);
    void plate(const Node& v);
    void overlay_order(const Node& v);
    void quiet_parts(const Node& v);
    void switched(const std::string& k, const Node& v);
};

// The fields that are one word of a few.
struct ChoiceField {
    const char* name;
    // A pointer to member lets one loop in field() fill any of these fields, so a new one-word
    // field needs a row in kChoiceFields and no branch of its own.
    std::string FormDef::*value;
    std::span<const char* const> allowed;
};
constexpr const char* kKinds[] = {"town", "church_town", "shop_town", "dungeon", "world_map"};
constexpr const char* kPresets[] = {"prince"};
constexpr const char* kGates[] = {"none", "warp", "warp2", "escape", "rebuild"};
constexpr const char* kPictureRules[] = {"shared", "slot_keys", "member_keys"};
constexpr const char* kPartySizes[] = {"default", "dlc_lineup", "no_dlc"};
constexpr const char* kQuotes[] = {"with_open_quote", "without_open_quote"};
constexpr const char* kMarks[] = {"by_kind", "always_talk", "always_bang"};
constexpr const char* kPortraits[] = {"full", "face_only", "plain_window", "no_portrait", "portrait_window", "portrait_frame"};
constexpr const char* kOverlays[] = {"gold", "shop", "church", "casino"};
const ChoiceField kChoiceFields[] = {
    {"kind", &FormDef::kind, kKinds},
    {"preset", &FormDef::preset, kPresets},
    {"gate", &FormDef::gate, kGates},
    {"pictures", &FormDef::pictures, kPictureRules},
    {"step_pictures", &FormDef::step_pictures, kPictureRules},
    {"party_size", &FormDef::party_size, kPartySizes},
    {"quotes", &FormDef::quotes, kQuotes},
    {"marks", &FormDef::marks, kMarks},
    {"portraits", &FormDef::portraits, kPortraits},
};

// The fields that are a count, with the least they may be and what a fault leaves.
struct CountField {
    const char* name;
    int FormDef::*value;
    // Both ends are allowed values. The fallback may lie outside them: build_leader_chara takes 0
    // to 8 and falls back to -1, which stays distinct from a written 0.
    int lo, hi, fallback;
    const char* told;
};
const CountField kCountFields[] = {
    {"build_leader_chara", &FormDef::build_leader_chara, 0, 8, -1,
     "form build_leader_chara should be a character 1-8 (0: the party's)"},
    {"factory_entries", &FormDef::factory_entries, 0, INT_MAX, 0,
     "form factory_entries should be a count of entries (0: the spawn rows')"},
};

// Tries the two tables first, then the fields with a shape of their own. `key` is needed only for
// its line, when the name itself is unknown; other faults point at the value.
void FormReader::field(const std::string& k, const Node& key, const Node& v) {
    for (const ChoiceField& c : kChoiceFields)
        if (k == c.name) {
            f.*c.value = choice(v, c.name, c.allowed);
            // choice() gives "" for a faulty or empty kind. Falling back to town leaves
            // check_whole a real kind to compare.
            if (k == "kind" && f.kind.empty()) f.kind = "town";
            return;
        }
    for (const CountField& c : kCountFields)
        if (k == c.name) {
            f.*c.value = number(v, c.name);
            // A value that is no number has come back as 0, which lies within both rows' limits,
            // so it is reported once and stays 0. A build_leader_chara of 9 is reported here and
            // becomes -1.
            if (f.*c.value < c.lo || f.*c.value > c.hi) {
                error(line(v), c.told);
                f.*c.value = c.fallback;
            }
            return;
        }
    if (k == "music") {
        f.music = text(v, "music");
    } else if (k == "escape") {
        escape(v);
    } else if (k == "map_id") {
        f.map_id = number(v, "map_id");
        f.map_id_line = line(v);
    } else if (k == "overlay_at") {
        // Goes into the same CoverDef part of the form as `cover`, but into `at`; the `at` written
        // inside `cover` goes into shown_at. The two can be written in either order, and
        // overlay_at alone does not count as a written cover.
        f.cover.at = point(v, "overlay_at");
    } else if (k == "cover") {
        cover(v);
    } else if (k == "text_z") {
        f.text_z = number(v, "text_z");
    } else if (k == "plate") {
        plate(v);
    } else if (k == "overlay_order") {
        overlay_order(v);
    } else if (k == "quiet_parts") {
        quiet_parts(v);
    } else if (k == "menu_pause_parts") {
        // An empty list is a fault here, while overlay_order and quiet_parts accept one.
        if (!v.IsSequence() || v.size() == 0) {
            error(line(v), "form menu_pause_parts should be a list of parts such as [1]");
            return;
        }
        for (const Node& p : v) f.menu_pause_parts.push_back(number(p, "menu_pause_parts"));
    } else if (k == "taps_read_animestop" || k == "menu_taps_on_hold" || k == "leaving_keeps_text" ||
               k == "lines_keep_speaker" || k == "crack_journey_look" ||
               k == "crack_journey_portrait" || form_switch(k)) {
        // Names that form_switch accepts come here beside the six spelled out above. One that has
        // no branch in switched() is kept in f.flags.
        switched(k, v);
    } else {
        error(line(key), "unknown field \"" + k + "\" in form");
    }
}

// [world map, entry], [world map, entry, entry by the second mouth ("iriguti" 1)], or
// [world map, entry, world map, entry] when the second mouth opens on another map.
void FormReader::escape(const Node& v) {
    // Kept before the shape is checked, for check_whole to point at later.
    f.escape_line = line(v);
    // The size is settled first, so the items read below exist. A wrong size leaves escape_to as
    // it was.
    if (!v.IsSequence() || v.size() < 2 || v.size() > 4) {
        error(line(v), "form escape should be [WORLD_MAP, ENTRY], [WORLD_MAP, ENTRY, ENTRY2] or "
                       "[WORLD_MAP, ENTRY, WORLD_MAP2, ENTRY2]");
        return;
    }
    f.escape_to = text(v[0], "escape");
    f.escape_entry = number(v[1], "escape");
    // The second entry moves with the length: [A, 2, 5] gives entry 2 and second entry 5 with no
    // second map, while [A, 2, B, 5] takes B as the second map and 5 from the last place.
    if (v.size() == 3) f.escape_entry2 = number(v[2], "escape");
    if (v.size() == 4) {
        f.escape_to2 = text(v[2], "escape");
        f.escape_entry2 = number(v[3], "escape");
    }
}

// {picture: FILE, shown: CONDITION, at: [x, y], z: Z}: the cover's picture, the builds that show it
// from the start (where it then stands) and its z.
void FormReader::cover(const Node& v) {
    // Set even when the value turns out not to be a map, so check_whole still sets it against
    // fade_overlay.
    f.cover_written = true;
    f.cover_line = line(v);
    if (!v.IsMap()) {
        error(line(v), "form cover should be a map such as {picture: FILE, shown: CONDITION, at: [x, y]}");
        return;
    }
    for (const auto& c : v) {
        const std::string& field = c.first.Scalar();
        if (field == "picture") {
            f.cover.picture = text(c.second, "cover picture");
        } else if (field == "shown") {
            f.cover.shown = condition(c.second, "cover shown", "cover shown");
        } else if (field == "at") {
            f.cover.shown_at = point(c.second, "cover at");
        } else if (field == "z") {
            f.cover.z = number(c.second, "cover z");
        } else {
            error(line(c.first), "form cover takes picture, shown, at and z, not \"" + field + "\"");
        }
    }
}

// {picture: FILE, at: [x, y], name_at: [x, y], voice_at: [x, y]}, each from the window's anchor; the
// three places are all written.
void FormReader::plate(const Node& v) {
    if (!v.IsMap()) {
        error(line(v), "form plate should be a map such as {at: [x, y], name_at: [x, y], voice_at: [x, y]}");
        return;
    }
    // Gathered apart and assigned whole at the end, so a value that is no map leaves f.plate
    // untouched.
    PlateDef p;
    for (const auto& c : v) {
        const std::string& field = c.first.Scalar();
        if (field == "picture") p.picture = text(c.second, "plate picture");
        else if (field == "at") p.at = point(c.second, "plate at");
        else if (field == "name_at") p.name_at = point(c.second, "plate name_at");
        else if (field == "voice_at") p.voice_at = point(c.second, "plate voice_at");
        else error(line(c.first), "form plate takes picture, at, name_at and voice_at, not \"" + field + "\"");
    }
    // Asks the written map and not p, because [0, 0] is a valid place and could not be told from
    // one left out. The picture is not asked for, as it may be missing.
    for (const char* field : {"at", "name_at", "voice_at"})
        if (!v[field]) error(line(v), std::string("form plate needs its ") + field);
    f.plate = p;
}

void FormReader::overlay_order(const Node& v) {
    if (!v.IsSequence()) {
        error(line(v), "form overlay_order should be a list such as [gold, casino, shop]");
        return;
    }
    for (const Node& o : v) {
        std::string name = choice(o, "overlay_order", kOverlays);
        // A faulty name is dropped and the order of the rest kept: [gold, bar, shop] gives gold,
        // shop.
        if (!name.empty()) f.overlay_order.push_back(name);
    }
}

void FormReader::quiet_parts(const Node& v) {
    if (!v.IsSequence()) {
        error(line(v), "form quiet_parts should be a list of parts such as [12]");
        return;
    }
    for (const Node& q : v) {
        // A bare number and a map may stand in one list, as in [12, {part: 3, when: "story_flg ==
        // 3"}]. The bare 12 gets the empty condition, which always holds, so that part is quiet
        // without exception.
        if (!q.IsMap()) {
            f.quiet_parts.push_back({number(q, "quiet_parts"), {}});
            continue;
        }
        // A part quiet only while a condition holds: {part: 3, when: "story_flg == 3"}.
        QuietPart quiet;
        for (const auto& kv : q) {
            const std::string& field = kv.first.Scalar();
            if (field == "part") {
                quiet.part = number(kv.second, "quiet_parts part");
            } else if (field == "when") {
                quiet.when = condition(kv.second, "quiet_parts when", "quiet_parts condition");
            } else {
                error(line(kv.first), "form quiet_parts takes part and when, not \"" + field + "\"");
            }
        }
        // Asks the written row, since a part of 0 in `quiet` could not show whether it was
        // written.
        if (!q["part"]) error(line(q), "form quiet_parts row needs its part");
        f.quiet_parts.push_back(quiet);
    }
}

// A switch turned on or off (Crack's look may name the key that ends it).
void FormReader::switched(const std::string& k, const Node& v) {
    bool b = false;
    std::string key;
    // Tried as a boolean first, so true and false keep their plain meaning for crack_journey_look
    // as well. Any other scalar given to it turns the look on and is kept as the key: story_flg
    // gives b = true and key "story_flg".
    try {
        b = v.as<bool>();
    } catch (const BadValue&) {
        if (k == "crack_journey_look" && v.IsScalar()) {
            b = true;
            key = v.Scalar();
        } else {
            error(line(v), "form " + k + " should be true or false");
            // Leaves before any assignment, so a faulty switch keeps the value the form had.
            return;
        }
    }
    if (k == "taps_read_animestop") {
        f.taps_read_animestop = b;
    } else if (k == "menu_taps_on_hold") {
        f.menu_taps_on_hold = b;
    } else if (k == "leaving_keeps_text") {
        f.leaving_keeps_text = b;
    } else if (k == "lines_keep_speaker") {
        f.lines_keep_speaker = b;
    } else if (k == "crack_journey_portrait") {
        f.crack_journey_portrait = b;
    } else if (k == "crack_journey_look") {
        f.crack_journey_look = b;
        // Empty when the look was written as true or false.
        f.crack_journey_until = key;
        f.crack_line = line(v);
    } else {
        // The value is kept even when false, because check_whole has to see a fade_overlay written
        // as false.
        f.flags.emplace_back(k, b);
    }
}

// What holds between the fields.
void FormReader::check_whole() {
    // Runs over what has been read, so it does not matter whether cover or fade_overlay was
    // written first.
    for (const auto& [name, on] : f.flags)
        if (f.cover_written && name == "fade_overlay" && !on)
            error(f.cover_line, "form cover makes the cover, which fade_overlay: false leaves out");
    // A gate left out counts as escape. A dungeon with gate: warp passes without an escape, one
    // with no gate at all does not.
    if (f.kind == "dungeon" && (f.gate.empty() || f.gate == "escape") && f.escape_to.empty())
        error(f.line, "a dungeon's form needs escape: [WORLD_MAP, ENTRY] (or another gate:)");
    if (f.kind != "dungeon" && !f.escape_to.empty()) error(f.escape_line, "only a dungeon's form has escape:");
}

}  // namespace

void read_form(const Node& n, FormDef& f, Faults error) {
    // Set before the shape is checked, so a malformed form still counts as written.
    f.present = true;
    f.line = n.line();
    if (!n.IsMap()) {
        error(f.line, "form should be a map such as {kind: town}");
        return;
    }
    FormReader r(f, error);
    for (const auto& kv : n) r.field(kv.first.Scalar(), kv.first, kv.second);
    // Has to come after the loop: the fields may be written in any order, and kind, gate and
    // escape are judged together.
    r.check_whole();
}

}  // namespace ril::content
