// The content check of conversations: speakers, row ids, answers and rows no tap reaches.
#include <set>

#include "game/scenes/content/Checker.hpp"

namespace ril::content {

// Checks one conversation row by row, then looks for rows that no path leads to. Row answers and
// the talk's shared answers go through the same answer check, and answer_targets gives both it and
// unreachable the rows an answer can lead to. Reachability rests on leaves, which decides whether
// a row's effects end the talk, and which looks one level into chains through chain_leaves.
void Checker::talk(const std::string& name, const TalkDef& t) {
    std::set<std::string> ids;
    for (const LineRow& l : t.rows) {
        speaker(l.line, l.who);
        if (l.has_en_who) speaker(l.line, l.en_who);
        for (const LineRow::Alt& a : l.alts)
            if (a.has_who) speaker(l.line, a.who);
        effects(l.effects);
        effects(l.en_effects);
        // insert reports false for an id already in the set, so the fault falls on the second row
        // that uses it. Rows without an id are never compared.
        if (!l.id.empty() && !ids.insert(l.id).second)
            error(l.line, "talk \"" + name + "\" gives two rows the id \"" + l.id + "\"");
        for (const auto& [tag, a] : l.answers) answer(name, t, a);
    }
    for (const auto& [tag, a] : t.answers) answer(name, t, a);
    unreachable(name, t);
}

void Checker::answer(const std::string& name, const TalkDef& t, const AnswerDef& a) {
    for (const KeyValue& k : a.keys) key(a.line, k.key);
    if (!a.hook.empty()) hook(a.line, a.hook);
    for (const std::string& to : answer_targets(a)) {
        if (to.empty()) continue;  // the reader named it
        // Being found by either lookup is enough; a target is a fault only when both miss.
        if (!t.line_of(to, false) && !t.line_of(to, true))
            error(a.line, "talk \"" + name + "\" answers with row \"" + to + "\", which it has not");
    }
    for (const AnswerCase& c : a.cases) condition(a.line, c.when);
}

// Gathers the rows from all three places an answer can name one. Case and result targets may come
// back empty, so callers must cope with empty names.
std::vector<std::string> Checker::answer_targets(const AnswerDef& a) {
    std::vector<std::string> out;
    for (const AnswerCase& c : a.cases) out.push_back(c.to);
    if (!a.short_to.empty()) out.push_back(a.short_to);
    for (const auto& [result, to] : a.by_result) out.push_back(to);
    return out;
}

// Follows the rows once per language and reports those reached in neither. If A closes the talk, B
// has no id, an answer names C, and D follows C, only B is reported. An answer's targets count
// even when the row holding it is itself unreached.
void Checker::unreachable(const std::string& name, const TalkDef& t) {
    std::set<std::string> targets;
    auto take = [&](const AnswerDef& a) {
        for (const std::string& to : answer_targets(a)) targets.insert(to);
    };
    for (const LineRow& l : t.rows)
        for (const auto& [tag, a] : l.answers) take(a);
    for (const auto& [tag, a] : t.answers) take(a);
    std::vector<bool> reached(t.rows.size(), false);
    for (bool english : {false, true}) {
        bool open = true;  // the row before lets a tap through
        for (std::size_t i = 0; i < t.rows.size(); ++i) {
            const LineRow& l = t.rows[i];
            if (english ? l.ja_only : l.en_only) continue;
            // The id test keeps an empty target from matching the rows that have no id.
            bool here = open || (!l.id.empty() && targets.count(l.id));
            reached[i] = reached[i] || here;
            // An unreached row lets nothing through, so the rows after it stay unreached until one
            // is an answer's target.
            open = here && !leaves(english && l.has_en_effects ? l.en_effects : l.effects);
        }
    }
    // A row marked for both languages is skipped by both passes and would otherwise be reported
    // here.
    for (std::size_t i = 0; i < t.rows.size(); ++i)
        if (!reached[i] && !(t.rows[i].ja_only && t.rows[i].en_only))
            error(t.rows[i].line, "no path reaches this row of talk \"" + name +
                                      "\" (the row before leaves the talk and no answer leads here)");
}

bool Checker::leaves(const Effects& list, bool follow_chains) const {
    bool held = false;
    for (const Effect& e : list) {
        // A conditional effect may not happen, so it can't prove that the list leaves.
        if (!e.when.empty()) continue;
        switch (e.op) {
            case Op::Close: case Op::Reload: case Op::Open: case Op::Battle: case Op::CoinGame:
                return true;
            case Op::Window: held = e.name == "hold" ? true : e.name == "resume" ? false : held; break;
            case Op::Chain:
                // Order matters: the chain counts only if the window is on hold when the list gets
                // to it.
                if (held && follow_chains && chain_leaves(e.name)) return true;
                break;
            default: break;
        }
    }
    return false;
}

bool Checker::chain_leaves(const std::string& name) const {
    const ChainDef* ch = c_.chain(name);
    if (!ch) return false;
    bool left = false;
    for (const Effects& step : ch->steps) {
        // A "resume" in any step, even after one that leaves, makes the answer no, so the walk
        // goes on once left is set.
        for (const Effect& e : step)
            if (e.op == Op::Window && e.name == "resume") return false;
        // Passing false keeps chains inside a step from being followed, so chains that name each
        // other cannot recurse without end.
        left = left || leaves(step, false);
    }
    return left;
}

}  // namespace ril::content
