// The answers of a conversation: the rows they lead to by id, by condition, by a hook's result
// or by the purse.
#include "game/scenes/content/Reader.hpp"

namespace ril::content {

Answers Reader::read_answers(const Node& n) {
    Answers out;
    if (!n) return out;
    if (!n.IsMap()) {
        error(n, "answers should be a map (yes: ID, no: ID)");
        return out;
    }
    unique_names(n, "answer");
    for (const auto& kv : n) {
        std::string k = kv.first.Scalar();
        int tag = k == "yes" ? 1 : k == "no" ? 2 : number(kv.first, "answer");
        if (!out.count(tag)) out[tag] = answer(kv.second);
    }
    return out;
}

std::string Reader::row_id(const Node& n, const char* what) {
    if (n.IsScalar() && !n.Scalar().empty() && n.Scalar().find_first_not_of("0123456789") == std::string::npos) {
        error(n, std::string(what) + " names a row by its id, not by a line number (" + n.Scalar() + ")");
        return {};
    }
    if (!n.IsScalar() || n.Scalar().empty()) {
        error(n, std::string(what) + " should name a row's id");
        return {};
    }
    return n.Scalar();
}

// An answer: a row's id; cases [{when, to}, ..., {to}]; {hook, RESULT: ID ...}; or
// {to, sound, pay, set, short}.
AnswerDef Reader::answer(const Node& n) {
    AnswerDef a;
    a.line = line_of(n);
    if (n.IsScalar()) a.cases.push_back({{}, row_id(n, "an answer")});
    else if (n.IsSequence()) answer_cases(n, a);
    else if (n.IsMap() && (n["hook"] || n["top_up"])) answer_hook(n, a);
    else answer_toll(n, a);
    return a;
}

void Reader::answer_cases(const Node& n, AnswerDef& a) {
    for (const Node& c : n) {
        if (!only(c, {"when", "to"}, "an answer")) continue;
        if (!c["to"]) {
            error(c, "an answer case needs to:");
            continue;
        }
        a.cases.push_back({condition(c["when"]), row_id(c["to"], "to")});
    }
}

// {hook: NAME, RESULT: ID ...}: the hook's result chooses the row.
void Reader::answer_hook(const Node& n, AnswerDef& a) {
    unique_names(n, "field");
    for (const auto& kv : n) {
        const std::string& k = kv.first.Scalar();
        if (k == "hook") a.hook = text(kv.second, "hook");
        else if (k == "top_up") top_up(kv.second, a);
        else if (k == "sound") a.sound = text(kv.second, "sound");
        else a.by_result[number(kv.first, "hook result")] = row_id(kv.second, "a hook's result");
    }
    if (a.hook.empty() && !n["top_up"]) error(n, "an answer chosen by a hook names the hook (hook: NAME)");
    if (!a.hook.empty() && a.top_up_item != 0) error(n, "an answer is chosen by a hook or a top_up, not both");
}

// top_up: [ITEM, MOST]: 1 the bags may be filled up to MOST, 2 they carry MOST already, 3 they
// lack room for the missing ones.
void Reader::top_up(const Node& n, AnswerDef& a) {
    if (!n.IsSequence() || n.size() != 2) {
        error(n, "top_up should be [ITEM, MOST]");
        return;
    }
    a.top_up_item = number(n[0], "top_up item");
    a.top_up_most = number(n[1], "top_up most");
    if (a.top_up_item < 1 || a.top_up_most < 1) error(n, "top_up names an item and a count of 1 or more");
}

void Reader::answer_toll(const Node& n, AnswerDef& a) {
    bool clean = only(n, {"to", "sound", "pay", "set", "short"}, "an answer");
    if (!n.IsMap()) return;
    if (n["to"]) a.cases.push_back({{}, row_id(n["to"], "to")});
    else error(n, "the answer leads to no row (to:)");
    a.sound = text(n["sound"], "sound");
    a.keys = keys(n["set"], "set");
    if (n["short"]) a.short_to = row_id(n["short"], "short");
    int pay = 0;
    bool pay_read = !n["pay"] || whole(n["pay"], "pay", pay);
    if (pay_read && pay < 0) {
        error(n["pay"], "a payment cannot be negative (pay: " + std::to_string(pay) + ")");
        pay_read = false;
    }
    a.pay = pay_read ? pay : 0;
    // Only when both fields were read: a misspelt or broken one is named once, above.
    if (clean && pay_read && (a.pay > 0) != static_cast<bool>(n["short"]))
        error(n, "a paying answer gives both pay: and short:");
}

}  // namespace ril::content
