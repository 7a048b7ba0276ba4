// Who and what stands in a place: people, their talk spots, chests, figures and locked doors.
#include "game/scenes/content/Reader.hpp"

namespace ril::content {

// A person's number is what ties a spot without a point to it, and derive_spot_points takes part 0
// as standing in every part. Several people may share a number under different conditions.
void Reader::read_person(const Node& r) {
    only(r, {"no", "part", "at", "picture", "anime", "when", "keeps_moving", "bound", "shown", "menu_anime"}, "people");
    PersonDef p;
    p.line = line_of(r);
    p.no = number(r["no"], "no");
    p.part = number(r["part"], "part");
    p.at = point(r["at"], "at");
    p.picture = text(r["picture"], "picture");
    p.anime = text(r["anime"], "anime");
    p.when = condition(r["when"]);
    p.keeps_moving = flag(r["keeps_moving"], "keeps_moving");
    p.bound = condition(r["bound"]);
    // A person is shown unless the row says otherwise.
    p.shown = flag(r["shown"], "shown", true);
    p.menu_anime = text(r["menu_anime"], "menu_anime");
    c_.people.push_back(std::move(p));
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
    // A spot without a kind is a person's. An unknown word is reported and s.kind stays as SpotDef
    // starts it.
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
    // The field itself is tested, so a spot that clears must have its condition written out.
    if (s.clears && !r["when"]) error(r, "a spot that clears needs its condition (when:)");
    c_.spots.push_back(std::move(s));
}

// The sides a spot is reached from, and an exact spot's facing.
void Reader::read_spot_sides(const Node& r, SpotDef& s) {
    // Each side listed sets its own flag, in any order and with repeats harmless. "below" is not a
    // word of the list and is reported.
    for (const Node& f : r["from"]) {
        std::string side = text(f, "from");
        if (side == "above") s.from_above = true;
        else if (side == "left") s.from_left = true;
        else if (side == "right") s.from_right = true;
        else error(f, "from lists above, left or right");
    }
    s.exact = flag(r["exact"], "exact");
    if (const Node f = r["facing"]) {
        // Only the four words are taken here, not the walk codes that Reader::facing allows:
        // "left" gives 5, but a written 5 is a fault.
        s.facing = facing_word(text(f, "facing"));
        if (s.facing == 0) error(f, "facing is up, down, left or right");
    }
    // An exact spot without a facing answers whatever way the leader looks (a shelf stood on).
    if (s.facing != 0 && !s.exact) error(r, "only an exact spot gives a facing");
}

// A chest's contents are spread over item, money and found, and the checks between them need
// several fields read first, so the order of the steps matters. Its talk is a number, which
// derive_talk_numbers compares with the numbers it gives out.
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
    // A negative amount is reported but kept, and still counts as money in the check of the
    // contents below.
    if (ch.money < 0) error(r["money"], "a chest's money " + std::to_string(ch.money) + " is below 0");
    if (const Node s = r["shown"]) {
        ch.shown_ja = text(s["ja"], "ja");
        ch.shown_en = text(s["en"], "en");
    }
    if (const Node f = r["found"]) {
        ch.found_ja = text(f["ja"], "ja");
        ch.found_en = text(f["en"], "en");
        // Only a find must have both languages; the shown texts above are taken without such a
        // check.
        if (ch.found_ja.empty() || ch.found_en.empty()) error(f, "a story find needs ja and en");
    }
    if (r["set"]) ch.writes = keys(r["set"], "set");
    // Keys are recorded by a story find alone, so "set" beside an item or money is a fault. An
    // empty "set" passes.
    if (!ch.writes.empty() && !r["found"]) error(r["set"], "only a story find (found) records keys");
    read_chest_monsters(r, ch);
    if (r["mark_at"]) ch.mark_at = point(r["mark_at"], "mark_at");
    // Counts the kinds of content, each as 0 or 1, and wants exactly one. Item 12 with money 50
    // makes 2 and an empty chest makes 0, both faults. An item or money written as 0 counts as
    // none, while found counts as soon as it is written.
    if ((ch.item != 0) + (ch.money != 0) + static_cast<int>(r["found"].IsDefined()) != 1)
        error(r, "a chest holds an item, money or a story find");
    // sprite: true draws it just below its spot; sprite: [x, y] draws it there.
    if (const Node s = r["sprite"]; s && s.IsSequence()) {
        // Both flags are set because the sprite is drawn and has a point of its own; a plain true
        // sets only the first.
        ch.sprite = ch.sprite_apart = true;
        ch.sprite_at = point(s, "sprite");
    } else {
        // s is still in scope here, and is undefined when the row has no sprite, so flag() also
        // decides what a missing field means.
        ch.sprite = flag(s, "sprite");
    }
    ch.when = condition(r["when"]);
    ch.mark_hidden = condition(r["mark_hidden"]);
    ch.fanfare = text(r["fanfare"], "fanfare");
    c_.chests.push_back(std::move(ch));
}

// Monsters number none to three. Groups come as none or exactly three, and only together with
// monsters: two groups beside one monster is one fault, three groups without a monster is another.
void Reader::read_chest_monsters(const Node& r, ChestDef& ch) {
    for (const Node& m : r["monsters"]) ch.monsters.push_back(number(m, "monsters"));
    if (ch.monsters.size() > 3) error(r["monsters"], "at most three monsters (battle slots 5-7)");
    for (const Node& g : r["groups"]) ch.groups.push_back(number(g, "groups"));
    if (!ch.groups.empty() && ch.groups.size() != 3) error(r["groups"], "three groups (egr1-egr3)");
    if (!ch.groups.empty() && ch.monsters.empty()) error(r["groups"], "groups need monsters");
}

void Reader::read_figure(const Node& r) {
    only(r, {"name", "part", "at", "picture", "caption", "box", "code", "walk", "z", "shown", "hides_leader", "closes", "when"}, "figures");
    FigureDef f;
    f.line = line_of(r);
    f.name = text(r["name"], "name");
    // The name is required because effects such as move and turn refer to a figure by name.
    if (f.name.empty()) error(r, "the figure has no name");
    f.part = number(r["part"], "part");
    f.at = point(r["at"], "at");
    f.picture = text(r["picture"], "picture");
    f.caption = text(r["caption"], "caption");
    // Either may be left out, and a figure with neither passes; only both together are a fault.
    if (!f.caption.empty() && !f.picture.empty()) error(r["caption"], "a figure is a picture or a caption, not both");
    if (r["box"]) {
        f.box = point(r["box"], "box");
        // Depends on the caption read above. The box is stored even when it is reported.
        if (f.caption.empty()) error(r["box"], "only a caption has a box");
    }
    f.code = number(r["code"], "code");
    f.walk = number(r["walk"], "walk");
    // 0 is let through as no walk, so the fault is for 1, for 4 and more, and for negative
    // numbers.
    if (f.walk != 0 && f.walk != 2 && f.walk != 3) error(r["walk"], "walk is 2 (four frames) or 3 (two)");
    // A figure without a z gets 3; a door's z below names no such default.
    f.z = number(r["z"], "z", 3);
    f.shown = flag(r["shown"], "shown", true);
    f.hides_leader = flag(r["hides_leader"], "hides_leader");
    f.closes = flag(r["closes"], "closes");
    // Also rests on the caption, so closes has to be read after it.
    if (f.closes && !f.caption.empty()) error(r["closes"], "a caption closes no square");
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
    // The opened and locked texts are looked up without a check, so a door may leave out either
    // message or one of its languages without a fault.
    d.opened_ja = text(r["opened"]["ja"], "ja");
    d.opened_en = text(r["opened"]["en"], "en");
    d.locked_ja = text(r["locked"]["ja"], "ja");
    d.locked_en = text(r["locked"]["en"], "en");
    // key and needs are two different keys and both must be there; one fault covers either or both
    // missing.
    if (d.key.empty() || d.needs.empty()) error(r, "a door names its key and the key it needs");
    c_.doors.push_back(std::move(d));
}

}  // namespace ril::content
