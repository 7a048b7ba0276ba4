/*
 * Turns a route's text into a list of goals, one per line, without carrying any of them out.
 * parse_route drops comments, splits a line into words and hands them to read_goal, which picks a
 * reader by the first word. Readers fill in the Goal and return an empty string, or a message that
 * parse_route puts the line number before. The fields number, count and name are shared between
 * kinds, so their meaning depends on the goal's kind.
 */
#include "tools/route/Goals.hpp"

#include <charconv>
#include <sstream>

#include "game/scenes/content/Expr.hpp"

namespace ril::route {

namespace {

// The whole string must be used up: "12" and "-3" read, while "", "+5", "12a" and a number too
// large for int do not. After a refusal out may already have changed, as "12a" stores 12 first.
bool whole(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// Works like whole, for decimals: "0.5" reads. The last test refuses negative values and also
// "nan", which compares false.
bool seconds_of(const std::string& s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size() && out >= 0;
}

// Checks a condition of the content's language; "" when it reads.
std::string condition_error(const std::string& text) {
    // Only the error is wanted here; the parsed expression is dropped and the goal keeps the
    // condition as text.
    std::string error;
    content::Expr::parse(text, error);
    return error;
}

using Words = std::vector<std::string>;

// Word `k` as a whole number; "" or what is wrong.
std::string number(const Words& w, size_t k, int& out, const char* what) {
    // Word k must exist, so callers check the word count first.
    return whole(w[k], out) ? "" : std::string(what) + " is not a whole number: " + w[k];
}

std::string read_go(const Words& w, Goal& g) {
    if (w.size() < 2 || w.size() > 3) return "go needs CLASS [ENTRY]";
    g.kind = GoalKind::Go;
    g.name = w[1];
    // -1 stands for no entry given.
    g.number = -1;
    return w.size() == 3 ? number(w, 2, g.number, "the entry") : "";
}

std::string read_walk(const Words& w, Goal& g) {
    if (w.size() != 3) return "walk needs X Y";
    // The goal has no fields of its own for a point: x goes into number and y into count. A faulty
    // x is reported before y is looked at.
    g.kind = GoalKind::Walk;
    std::string e = number(w, 1, g.number, "x");
    return e.empty() ? number(w, 2, g.count, "y") : e;
}

std::string read_talk(const Words& w, Goal& g) {
    if (w.size() != 2) return "talk needs the spot's number";
    g.kind = GoalKind::Talk;
    return number(w, 1, g.number, "the spot");
}

// tap, see and shot: one name each.
std::string read_named(const Words& w, Goal& g) {
    const std::string& verb = w[0];
    if (w.size() != 2) return verb + " needs one name";
    // Whatever is neither tap nor see becomes a shot, which holds because the verb table sends
    // just these three words here.
    g.kind = verb == "tap" ? GoalKind::Tap : verb == "see" ? GoalKind::See : GoalKind::Shot;
    g.name = w[1];
    return "";
}

std::string read_answer(const Words& w, Goal& g) {
    if (w.size() != 2) return "answer needs yes, no or a button's number";
    g.kind = GoalKind::Answer;
    // Buttons count from 1, so yes is the same as 1 and no the same as 2; 0 is refused.
    if (w[1] == "yes") g.number = 1;
    else if (w[1] == "no") g.number = 2;
    else if (!whole(w[1], g.number) || g.number < 1) return "answer needs yes, no or a button's number: " + w[1];
    return "";
}

// until EXPR, and grind until EXPR [rest CLASS [ENTRY]]: back to CLASS's inn whenever the party runs low.
std::string read_until(const Words& w, Goal& g) {
    const std::string& verb = w[0];
    const size_t n = w.size();
    // The condition starts after "until" or after "grind until".
    size_t from = verb == "until" ? 1 : 2;
    if (n <= from) return verb + " needs a condition";
    g.kind = verb == "until" ? GoalKind::Until : GoalKind::Grind;
    size_t end = n;
    // The rest clause is looked for from the end, because the condition may have any number of
    // words. The size test leaves at least one for the condition: "grind until a > 1 rest Inn" has
    // 7 words, "rest" is at 5, and words 2 to 4 make "a > 1".
    if (g.kind == GoalKind::Grind && n >= from + 3 && w[n - 2] == "rest") {
        g.inn = w[n - 1];
        end = n - 2;
    } else if (g.kind == GoalKind::Grind && n >= from + 4 && w[n - 3] == "rest" && whole(w[n - 1], g.inn_entry)) {
        // Reached only when the last word is a whole number, which the test has already stored in
        // inn_entry. Otherwise "rest" stays among the condition's words and is judged with them.
        g.inn = w[n - 2];
        end = n - 3;
    }
    g.name.clear();
    // Words are joined again with single spaces, whatever spacing the line had.
    for (size_t i = from; i < end; ++i) g.name += (i > from ? " " : "") + w[i];
    std::string e = condition_error(g.name);
    return e.empty() ? "" : "the condition does not read: " + e;
}

std::string read_wait(const Words& w, Goal& g) {
    if (w.size() != 2 || !seconds_of(w[1], g.seconds)) return "wait needs SECONDS";
    g.kind = GoalKind::Wait;
    return "";
}

// buy ITEM [COUNT] and prize ITEM COUNT.
std::string read_bought(const Words& w, Goal& g) {
    // One reader serves both verbs: prize must have a count, buy may leave it out and then keeps
    // the Goal's default.
    const bool prize = w[0] == "prize";
    if (prize ? w.size() != 3 : w.size() < 2 || w.size() > 3) return prize ? "prize needs ITEM COUNT" : "buy needs ITEM [COUNT]";
    g.kind = prize ? GoalKind::Prize : GoalKind::Buy;
    std::string e = number(w, 1, g.number, "the item");
    if (e.empty() && w.size() == 3) e = number(w, 2, g.count, "the count");
    // Tested only if nothing failed before, so the first fault is the one reported.
    if (e.empty() && g.count < 1) e = "the count must be at least 1";
    return e;
}

std::string read_sell(const Words& w, Goal& g) {
    if (w.size() != 2) return "sell needs ITEM or junk";
    g.kind = GoalKind::Sell;
    if (w[1] == "junk") return "";  // number 0: every piece the party neither wears nor needs
    std::string e = number(w, 1, g.number, "the item");
    // 0 is refused as an item because that number already means junk.
    return e.empty() && g.number < 1 ? "sell needs ITEM or junk" : e;
}

std::string read_equip(const Words& w, Goal& g) {
    if (w.size() != 2 || w[1] != "best") return "equip takes only: equip best";
    g.kind = GoalKind::EquipBest;
    return "";
}

// expect KEY=VALUE ...: each a whole number or @KEY.
std::string read_expect(const Words& w, Goal& g) {
    if (w.size() < 2) return "expect needs KEY=VALUE";
    g.kind = GoalKind::Expect;
    for (size_t k = 1; k < w.size(); ++k) {
        // The first "=" splits the word, so "a==5" leaves "=5", which is not a number and is
        // refused.
        auto eq = w[k].find('=');
        Goal::Expectation e;
        if (eq != std::string::npos && eq > 0) {
            e.key = w[k].substr(0, eq);
            std::string value = w[k].substr(eq + 1);
            // "a=@b" compares with the key b. A lone "@" is too short for this and fails as a
            // number instead.
            if (value.size() > 1 && value[0] == '@')
                e.other = value.substr(1);
            else if (!whole(value, e.value))
                e.key.clear();
        }
        // The empty key marks every fault: no "=", nothing before it, or a value that does not
        // read.
        if (e.key.empty()) return "expect needs KEY=VALUE (a whole number or @KEY): " + w[k];
        g.expect.push_back(std::move(e));
    }
    return "";
}

// A first word and the reader for its line. Readers get all the words, the verb included, so that
// one reader can serve several verbs.
struct Verb {
    const char* word;
    std::string (*read)(const Words&, Goal&);
};
// A new verb with arguments needs an entry here. "grind" has none because its second word must be
// checked too; read_goal does that before searching.
constexpr Verb kVerbs[] = {{"go", read_go},         {"walk", read_walk},   {"talk", read_talk},
                           {"tap", read_named},     {"see", read_named},   {"shot", read_named},
                           {"answer", read_answer}, {"until", read_until}, {"wait", read_wait},
                           {"buy", read_bought},    {"prize", read_bought}, {"sell", read_sell},
                           {"equip", read_equip},   {"expect", read_expect}};

// The goals that take no more words.
struct Bare {
    const char* word;
    GoalKind kind;
};
constexpr Bare kBare[] = {{"read", GoalKind::Read}, {"rest", GoalKind::Rest},   {"revive", GoalKind::Revive},
                          {"fight", GoalKind::Fight}, {"heal", GoalKind::Heal}, {"escape", GoalKind::Escape}};

// One goal from its words; "" or what is wrong.
std::string read_goal(const Words& w, Goal& g) {
    // Needs at least one word; parse_route skips empty lines before calling.
    const std::string& verb = w[0];
    // A "grind" without "until" matches nothing further down and is reported as an unknown goal.
    if (verb == "grind" && w.size() >= 2 && w[1] == "until") return read_until(w, g);
    for (const Verb& v : kVerbs)
        if (verb == v.word) return v.read(w, g);
    for (const Bare& b : kBare) {
        if (verb != b.word) continue;
        if (w.size() != 1) return verb + " takes nothing more";
        g.kind = b.kind;
        return "";
    }
    return "unknown goal: " + verb;
}

}  // namespace

// All or nothing: the first faulty line empties the goals and sets the error, so a caller never
// gets half a route. Text with no goals gives an empty list and no error.
ParseResult parse_route(std::string_view text) {
    ParseResult r;
    std::istringstream in{std::string(text)};
    std::string line;
    // Blank and comment lines are counted too, so the number in a message matches the line in the
    // text.
    for (int no = 1; std::getline(in, line); ++no) {
        // A "#" cuts the line wherever it stands, even inside a word, so no name or condition can
        // contain one.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        Goal g;
        g.line = no;
        std::string why = read_goal(w, g);
        if (!why.empty()) {
            r.error = "route line " + std::to_string(no) + ": " + why;
            r.goals.clear();
            return r;
        }
        // The goal keeps its own words for later messages, with the comment gone and the spacing
        // evened out.
        for (size_t k = 0; k < w.size(); ++k) g.text += (k ? " " : "") + w[k];
        r.goals.push_back(std::move(g));
    }
    return r;
}

// Gives back the words a goal is written with, both of them for "equip best" and "grind until".
// The switch has no default, so compilers can warn about a kind left out; "?" answers for a value
// outside the cases.
const char* goal_word(GoalKind k) {
    switch (k) {
        case GoalKind::Go: return "go";
        case GoalKind::Walk: return "walk";
        case GoalKind::Talk: return "talk";
        case GoalKind::Tap: return "tap";
        case GoalKind::See: return "see";
        case GoalKind::Answer: return "answer";
        case GoalKind::Read: return "read";
        case GoalKind::Until: return "until";
        case GoalKind::Wait: return "wait";
        case GoalKind::Rest: return "rest";
        case GoalKind::Buy: return "buy";
        case GoalKind::Sell: return "sell";
        case GoalKind::Prize: return "prize";
        case GoalKind::EquipBest: return "equip best";
        case GoalKind::Revive: return "revive";
        case GoalKind::Heal: return "heal";
        case GoalKind::Escape: return "escape";
        case GoalKind::Grind: return "grind until";
        case GoalKind::Fight: return "fight";
        case GoalKind::Expect: return "expect";
        case GoalKind::Shot: return "shot";
    }
    return "?";
}

}  // namespace ril::route
