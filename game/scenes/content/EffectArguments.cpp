// An effect's arguments beside its main value (places, numbers, texts and switches), and what
// they say together.
#include <algorithm>

#include "game/scenes/content/EffectReader.hpp"

namespace ril::content {

// Fills an Effect from the optional keys of its row, then checks the values against each other. An
// optional key is copied only when it is written, so a missing one leaves the Effect's value as it
// was. Several keys share a field, and there the later read wins, which makes the order of the
// reads matter. The combined check needs the readers to have run, as it compares their results and
// copies the main number into the field that some effects use.
void EffectReader::read_places(Effect& f) {
    if (e["at"]) {
        f.path.push_back(r.point(e["at"], "at"));
        f.has_at = true;
    }
    if (const Node to = e["to"]; to && to.IsScalar() && to.Scalar() == "leader") {
        // Where the leader stands when the move runs (a caption over the party).
        f.to_leader = true;
        if (e["by"]) f.by = r.point(e["by"], "by");
    } else if (to) {
        // A nested list is a route, a flat one a single point: at [1, 2] with to [[3, 4], [5, 6]]
        // gives a path of three points, the start first.
        if (to.IsSequence() && to.size() > 0 && to[0].IsSequence())
            for (const Node& p : to) f.path.push_back(r.point(p, "to"));
        else
            f.path.push_back(r.point(to, "to"));
    }
    if (e["view"]) f.view = r.point(e["view"], "view");
    if (f.op == Op::View) f.path.push_back(r.point(main, "view"));
}

// The keys seconds and every fill one field, as do dir, code and facing, and members and party;
// where a row writes two of them, the later read stands.
void EffectReader::read_numbers(Effect& f) {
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
    if (e["spacing"]) {
        // The Effect starts at -1 to mean the default gap, so a written negative is reported
        // instead of passing for a key left out.
        f.spacing = r.number(e["spacing"], "spacing", -1);
        if (f.spacing < 0) r.error(e["spacing"], "spacing should be 0 or more");
    }
    if (e["chara"]) f.chara = r.number(e["chara"], "chara", 1);
    if (e["z"]) {
        f.z = r.number(e["z"], "z");
        // Lets a written 0 be told from no z at all.
        f.has_z = true;
    }
}

// The keys picture, file and play all land in one field, the last one read winning.
void EffectReader::read_texts(Effect& f) {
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
    if (e["uncapped"]) f.uncapped = r.flag(e["uncapped"], "uncapped");
    if (e["together"]) f.together = r.flag(e["together"], "together");
    if (e["over_text"]) f.over_text = r.flag(e["over_text"], "over_text");
    if (e["step"]) f.step = r.flag(e["step"], "step");
    // Replaces whatever text the name held; for a refill the combined check then accepts only hp
    // or mp there.
    if (e["only"]) f.name = r.text(e["only"], "only");
}

void EffectReader::check_together(Effect& f) {
    if (f.op == Op::Refill && (f.number < 0 || f.number > 13)) r.error(e, "refill names a character 1-13, or 0 for the party");
    if (e["by"] && !f.to_leader) r.error(e["by"], "by offsets a move to: leader");
    // An effect without keys is reported too, since none_of is true for an empty list.
    if (f.uncapped && std::none_of(f.keys.begin(), f.keys.end(), [](const KeyValue& k) { return k.key == "gold"; }))
        r.error(e["uncapped"], "uncapped lets gold pass its cap: the add names gold");
    if (f.step && f.name != "leader") r.error(e["step"], "only the leader takes a stand as a step");
    if (f.together && f.seconds <= 0) r.error(e["together"], "together with its list, it takes seconds");
    if (f.op == Op::TopUp && (f.number < 1 || f.most < 1)) r.error(e, "top_up names an item and a count (most) of 1 or more");
    if (f.op == Op::Refill && !f.name.empty() && f.name != "hp" && f.name != "mp") r.error(e["only"], "refill only is hp or mp");
    // The two sides differ when an anchor has no place or when another window has one, so one test
    // reports both.
    if (f.op == Op::Window && (f.name == "anchor") != f.has_at) r.error(e, "window: anchor, and only it, takes \"at\"");
    // One spelling holds the window for a story scene.
    for (const KeyValue& k : f.keys)
        if (f.op == Op::Set && k.key == "eventstop" && k.value == 1)
            r.error(e, "the window is held with {hold: true}, not by setting eventstop");
    if ((f.op == Op::Rest || f.op == Op::Stay) && f.number < 0)
        r.error(main, std::string(def->name) + "'s price " + std::to_string(f.number) + " is below 0");
    // A shop's main number replaces a kind that the walk key gave; the next line does the same to
    // a reload's entry.
    if (f.op == Op::Shop) f.kind = f.number;
    if (f.op == Op::Reload) f.entry = f.number;
    if (f.white && f.fade <= 0) r.error(e, "a fade through white needs \"fade\" seconds");
    if (f.op == Op::FadeOut) f.in = false;
    // stand_party without `members` places the whole party at once (0); with it, N of them step.
    if (f.op == Op::StandParty && !e["members"]) f.members = 0;
    // A written 0 is reported, as it would otherwise pass for the whole party.
    if (f.op == Op::StandParty && e["members"] && f.members < 1) r.error(e["members"], "members should be 1 or more");
    // The key is tested first, so steps that leave it out are not reported for having 0 seconds.
    if (f.op == Op::Steps && e["every"] && f.seconds <= 0) r.error(e["every"], "every should be more than 0 seconds");
}

}  // namespace ril::content
