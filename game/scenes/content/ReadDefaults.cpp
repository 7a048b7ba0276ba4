// What a row or a field left out of a content file reads as: the fact it is derived from, so
// that each is written once. A row that is written wins over its default.
#include "game/scenes/content/Reader.hpp"

#include <algorithm>

namespace ril::content {

void Reader::derive_defaults() {
    derive_views();
    derive_spot_points();
    derive_talk_numbers();
}

// An entry with a spawn row and no view row of its own is viewed as the camera views its spawn:
// centred, and clamped to the map's edges (the default row's spawn gives the default view). The
// map's size is the tile map's, known where the place is built; here only its corner is.
void Reader::derive_views() {
    for (const SpawnDef& s : c_.spawns) {
        bool has_view = false;
        for (std::size_t i = 0; i < c_.views.size() && !has_view; ++i) has_view = c_.views[i].entry == s.entry;
        if (has_view) continue;  // written, or derived from an earlier spawn row of the entry
        ViewDef v{s.entry, {}, 0, s.at};
        v.offset = view_on(v);
        c_.views.push_back(v);
    }
}

Point2 view_on(const ViewDef& v, MapSize map) {
    if (!v.centred_on) return v.offset;
    const ViewPoint p = camera_view(static_cast<float>(v.centred_on->x), static_cast<float>(v.centred_on->y), map);
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

// A spot without a point stands on its person: of the people of its number in its part (a person
// of every part, or of the spot's own), the one who stands by the spot's own condition, else the
// first.
void Reader::derive_spot_points() {
    for (std::size_t i : spots_at_person_) {
        SpotDef& s = c_.spots[i];
        const PersonDef* person = nullptr;
        for (const PersonDef& p : c_.people) {
            if (p.no != s.no || (p.part != 0 && p.part != s.part)) continue;
            if (!person || (p.when == s.when && !(person->when == s.when))) person = &p;
        }
        if (person) s.at = person->at;
        else error(s.line, "the spot names no point (at:) and no person of number " + std::to_string(s.no) + " stands in its part");
    }
}

// A talk an effect opens without a number takes its order among the file's talks (the third
// written is 3). That number is the talk's alone: another talk opened with it, or a chest whose
// line has it (the chest would count as opened on the talk's lines), is a fault, and the talk
// writes its number. Talks that share a number each write it (one conversation's alternatives).
void Reader::derive_talk_numbers() {
    std::vector<Effect*> talks;
    each_list(c_, [&](Effects& list) {
        for (Effect& e : list)
            if (e.op == Op::Talk) talks.push_back(&e);
    });
    std::vector<Effect*> derived;
    for (Effect* e : talks) {
        if (e->no != 0) continue;
        auto at = std::find(talk_order_.begin(), talk_order_.end(), e->name);
        if (at == talk_order_.end()) {
            error(e->line, "talk \"" + e->name + "\" is not among this file's talks: give its number (no:)");
            continue;
        }
        e->no = static_cast<int>(at - talk_order_.begin()) + 1;
        derived.push_back(e);
    }
    for (const Effect* d : derived) {
        const std::string number = std::to_string(d->no);
        for (const Effect* e : talks)
            if (e->no == d->no && e->name != d->name) {
                error(d->line, "talk \"" + d->name + "\" takes number " + number + " by its order, and talk \"" + e->name +
                                   "\" has it too: give its number (no:)");
                break;
            }
        for (const ChestDef& c : c_.chests)
            if (c.talk == d->no) {
                error(d->line, "talk \"" + d->name + "\" takes number " + number + " by its order, which chest " +
                                   std::to_string(c.no) + "'s line has: give its number (no:)");
                break;
            }
    }
}

// `open` writes "start_pos" := its entry with the list's other writes (the next place is built
// at the entry it is opened at), unless a `set` before it in its list writes "start_pos" already
// or it says `start_pos: keep` (the place is built as "start_pos" stands).
void Reader::open_writes_start(const Node& e, const Effect& open, Effects& list) {
    if (const Node keep = e["start_pos"]) {
        if (!keep.IsScalar() || keep.Scalar() != "keep") error(keep, "open takes start_pos: keep (else it writes its entry)");
        return;
    }
    if (!defaults_) return;
    for (const Effect& f : list)
        if (f.op == Op::Set)
            for (const KeyValue& k : f.keys)
                if (k.key == "start_pos") return;
    Effect write;
    write.op = Op::Set;
    write.line = open.line;
    write.keys.push_back({"start_pos", open.entry});
    write.when = open.when;
    list.push_back(std::move(write));
}

// `{move: X, to: ..., facing: left}` is `{turn: X, code: 5}` and the move: a figure walks the
// way it faces.
void Reader::move_turns_first(const Node& e, const Effect& move, Effects& list) {
    const Node f = e["facing"];
    if (!f) return;
    Effect turn;
    turn.op = Op::Turn;
    turn.line = move.line;
    turn.name = move.name;
    turn.number = facing(f);
    turn.when = move.when;
    list.push_back(std::move(turn));
}

}  // namespace ril::content
