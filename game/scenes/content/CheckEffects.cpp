// The content check of effect lists: the keys, pictures, talks, chains, hooks and shops they name.
#include <optional>
#include <set>

#include "game/scenes/content/Checker.hpp"
#include "game/services/rules/ShopStock.hpp"

namespace ril::content {

// Checks one effect list in order, carrying two facts forward from effect to effect: the last
// literal "start_pos" written and the figures already given a numbered sheet. Both start empty on
// each call, so nothing carries over between a chain's steps or a talk's rows. Names are resolved
// against the file's own talks, chains and records, or passed to the Checker's other lookups; loop
// and numbered_sheet look further into what a name stands for.
void Checker::effects(const Effects& list) {
    std::set<std::string> renumbered;  // figures this list has given a numbered sheet so far
    // The last "start_pos" this list writes as a number: the entry a story battle returns to
    // and a scene it opens is built at.
    std::optional<KeyValue> start;
    int start_line = 0;
    for (const Effect& e : list) {
        // Runs before the battle and opening tests below, so they see the latest write. Conditions
        // are not weighed: a write under a "when" counts too.
        for (const KeyValue& k : e.keys)
            if (e.op == Op::Set && k.key == "start_pos") {
                // A value copied from a stored key is unknown here, so it clears the number. After
                // start_pos 4 and then start_pos from map10flg, a following Open has no entry
                // checked.
                start = k.from.empty() ? std::optional<KeyValue>(k) : std::nullopt;
                start_line = e.line;
            }
        if (start && e.op == Op::Battle && e.name == "story")
            entry_of(start_line, "self", start->value, "the story battle returns to");
        // The fault is reported at the line that wrote the number, which may stand well above the
        // opening.
        if (start && e.op == Op::Open) entry_of(start_line, e.name, start->value, "the scene opens at");
        // Only a placement earlier in this same list excuses a later Cycle from the figure's
        // declared picture.
        if (e.op == Op::Place && e.picture.find("%d") != std::string::npos) renumbered.insert(e.name);
        for (const KeyValue& k : e.keys) {
            key(e.line, k.key);
            if (!k.from.empty()) key(e.line, k.from);
        }
        condition(e.line, e.when);
        switch (e.op) {
            case Op::Place:
                sheet(e.line, e.picture);
                picture(e.line, e.picture);
                break;
            case Op::Picture:
                sheet(e.line, e.picture);
                picture(e.line, e.picture);
                break;
            case Op::Choose:
                for (const std::string& p : e.pictures) picture(e.line, p);
                break;
            case Op::Shop: shop_stock(e); break;
            case Op::Talk:
                if (!c_.talk(e.name)) error(e.line, "talk \"" + e.name + "\" does not exist");
                break;
            case Op::Chain: case Op::EndLoop:
                if (!c_.chain(e.name)) error(e.line, "chain \"" + e.name + "\" does not exist");
                break;
            case Op::Loop: loop(e.line, e.name); break;
            case Op::Open: target(e.line, e.name); break;
            case Op::Record:
                if (!c_.record(e.number)) error(e.line, "no record of character " + std::to_string(e.number));
                break;
            case Op::Window:
                // Other window effects may carry any name here; the speaker is looked up only on
                // "resume".
                if (e.name == "resume") speaker(e.line, e.who);
                break;
            case Op::Hook: hook(e.line, e.name); break;
            case Op::Cycle:
                // Zero frames needs no numbered sheet, so such a cycle is passed over.
                if (e.frames != 0 && !renumbered.count(e.name)) numbered_sheet(e.line, e.name);
                break;
            default: break;
        }
    }
}

void Checker::loop(int line, const std::string& name) {
    const ChainDef* ch = c_.chain(name);
    if (!ch) {
        error(line, "chain \"" + name + "\" does not exist");
        return;
    }
    // Each step is tested, since a single one that takes no time stops the round. Steps are
    // reported counting from 1, so index 0 reads as "step 1". A chain without steps skips this and
    // gets its own fault below.
    for (std::size_t i = 0; i < ch->steps.size(); ++i)
        if (!ends_in_time(ch->steps[i]))
            error(line, "loop \"" + name + "\": its step " + std::to_string(i + 1) +
                            " ends in nothing that takes time, so the loop would stop there");
    if (ch->steps.empty()) error(line, "loop \"" + name + "\" has no step");
}

// Judges the picture in the figure's own row. A name with no such row, or a row with an empty
// picture, gives no fault.
void Checker::numbered_sheet(int line, const std::string& figure) {
    for (const FigureDef& f : c_.figures)
        if (f.name == figure && !f.picture.empty() && f.picture.find("%d") == std::string::npos)
            error(line, "figure " + figure + " cycles its frames, but its picture \"" + f.picture +
                            "\" has no %d to number them");
}

void Checker::shop_stock(const Effect& e) {
    // The stock number is looked up together with the shop's kind, so the same number can be valid
    // for one kind and a fault for another.
    if (!shop_rules::Shop_Stock(e.stock, e.kind))
        error(e.line, "shop " + std::to_string(e.kind) + " has no stock " + std::to_string(e.stock));
}

}  // namespace ril::content
