// What a row or a field left out of a content file reads as: the fact it is derived from, so
// that each is written once. A row that is written wins over its default.
#include "game/scenes/content/Reader.hpp"

namespace ril::content {

namespace {

// The design screen's centre: a view that centres a point puts it here.
constexpr Point2 kScreenCentre{320, 568};

}  // namespace

void Reader::derive_defaults() {
    derive_views();
    derive_spot_points();
}

// An entry with a spawn row and no view row of its own is viewed centred on its spawn (the
// default row's spawn gives the default view). A view at a map edge, which the camera would
// clamp, is written: the map's size is the build's, not the file's.
void Reader::derive_views() {
    for (const SpawnDef& s : c_.spawns) {
        bool has_view = false;
        for (std::size_t i = 0; i < c_.views.size() && !has_view; ++i) has_view = c_.views[i].entry == s.entry;
        if (has_view) continue;  // written, or derived from an earlier spawn row of the entry
        c_.views.push_back({0, s.entry, {kScreenCentre.x - s.at.x, kScreenCentre.y - s.at.y}});
    }
}

// A spot without a point stands on its person: the first person of its number in its part (a
// person of every part, or of the spot's own).
void Reader::derive_spot_points() {
    for (std::size_t i : spots_at_person_) {
        SpotDef& s = c_.spots[i];
        const PersonDef* person = nullptr;
        for (const PersonDef& p : c_.people)
            if (!person && p.no == s.no && (p.part == 0 || p.part == s.part)) person = &p;
        if (person) s.at = person->at;
        else error(s.line, "the spot names no point (at:) and no person of number " + std::to_string(s.no) + " stands in its part");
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
