// The content check of the entries places are built at: exits, story battles' returns and
// openings at an entry their place defines. The only part of the check that builds a place's
// definition.
#include <algorithm>

#include "game/scenes/content/Checker.hpp"
#include "game/scenes/content/Form.hpp"
#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/PlaceScene.hpp"

namespace ril::content {

Checker::Checker(const PlaceContent& c, std::vector<std::string>& out) : c_(c), out_(out) {}

// Here, where a place's definition is whole.
Checker::~Checker() = default;

const place::PlaceDef& Checker::own_def() {
    if (!own_) {
        own_ = std::make_unique<place::PlaceDef>(place_def_of(c_.form));
        own_->class_name = c_.class_name.c_str();
        place::apply_content(*own_, c_);
    }
    return *own_;
}

void Checker::entry_of(int line, const std::string& cls, int entry, const char* what) {
    const bool self = cls == "self" || cls == c_.class_name;
    const place::PlaceDef* def = self ? &own_def() : place::built_place(cls);
    // A number written here names an entry the place lists, even where any other is built as its
    // default: a typo would otherwise build the default in silence.
    if (!def || place::defines_entry(*def, entry, true)) return;
    const std::string name = self ? c_.class_name : cls;
    error(line, std::string(what) + " entry " + std::to_string(entry) + " of " + name +
                    ", which it does not define (its entries: " + place::entries_text(*def, true) + ")");
}

void Checker::exit_entries() {
    for (const ExitDef& e : c_.exits) {
        auto written = std::find_if(e.keys.begin(), e.keys.end(),
                                    [](const KeyValue& k) { return k.key == "start_pos" && k.from.empty(); });
        if (written != e.keys.end()) entry_of(e.line, e.to, written->value, "the exit leads to");
        else if (own_def().exit_writes_start_pos) entry_of(e.line, e.to, e.entry, "the exit leads to");
    }
}

void Checker::battle_return_entries() {
    for (const BattleReturnRow& r : c_.battle_returns) {
        if (r.to == kNextFight) continue;
        for (const ReturnWrite& w : r.writes)
            if (w.key == "start_pos" && !w.add && w.value.keys().empty())
                entry_of(r.line, r.to.empty() ? c_.class_name : r.to, w.value.value({}), "the return opens");
    }
}

}  // namespace ril::content
