// A chain of one step, one move (a turn before it when the move faces a way), that a single
// `{chain: NAME}` starts so that the move runs beside the rest of that list, is folded into the
// list: `{move: ..., together: true}` in place of the call, the chain gone.
//
// What runs is the same. The call ran the chain's step at once and its list went on; a together
// move starts at once and its list goes on, its writes still waiting for that list's flush (the
// chain's step had none of its own). Its end runs what the step's end ran: the purse's display,
// and the chain's next call, which found no step. A chain's step runs once a build, and so does a
// together move. What no longer happens is the chain's own bookkeeping: its counter, which only
// its name reads (so the rule folds only a chain nothing else names: no other effect, no chest's
// fanfare, no string in its class's shell), and `event_cnt`, which the call set to 1 and which no
// condition, save or tool reads. The proof is the reader's: the file before with the fold made in
// its tables (the call replaced by the chain's step, the move together, the chain dropped) must
// read as the file after does.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tools/content_sweep/Sweep.hpp"

namespace ril::sweep {

namespace {

using namespace ril::content;

// The effects that name chain `name` (to run it, loop it or end its loop), and the chests whose
// fanfare runs it.
int namings(PlaceContent& c, const std::string& name) {
    int n = 0;
    each_list(c, [&](Effects& list) {
        for (const Effect& e : list)
            n += (e.op == Op::Chain || e.op == Op::Loop || e.op == Op::EndLoop) && e.name == name;
    });
    for (const ChestDef& ch : c.chests) n += ch.fanfare == name;
    return n;
}

// The chain's step when it is one move with time, perhaps the turn its facing reads as before
// it, and no condition; else null.
const Effects* one_move(const ChainDef& ch) {
    if (ch.steps.size() != 1) return nullptr;
    const Effects& s = ch.steps[0];
    if (s.empty() || s.size() > 2) return nullptr;
    const Effect& m = s.back();
    if (m.op != Op::Move || m.together || m.seconds <= 0 || !m.when.empty()) return nullptr;
    if (s.size() == 2 && (s[0].op != Op::Turn || s[0].name != m.name || !s[0].when.empty())) return nullptr;
    return &s;
}

// `c` with chain `name` folded into the one list that starts it; false when it cannot be.
bool fold(PlaceContent& c, const std::string& name) {
    auto it = c.chains.find(name);
    if (it == c.chains.end() || namings(c, name) != 1) return false;
    const Effects* step = one_move(it->second);
    if (!step) return false;
    Effects moves = *step;
    moves.back().together = true;
    bool done = false;
    each_list(c, [&](Effects& list) {
        for (std::size_t i = 0; i < list.size() && !done; ++i) {
            if (list[i].op != Op::Chain || list[i].name != name || !list[i].when.empty()) continue;
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(i), moves.begin(), moves.end());
            done = true;
        }
    });
    if (done) c.chains.erase(name);
    return done;
}

struct Line {
    std::string text;
    bool gone = false;
};

std::vector<Line> split(std::string_view text) {
    std::vector<Line> out;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        out.push_back({std::string(text.substr(at, end - at))});
        at = end + 1;
    }
    return out;
}

std::string joined(const std::vector<Line>& lines, bool final_newline) {
    std::string out;
    for (const Line& l : lines)
        if (!l.gone) out += l.text + "\n";
    if (!final_newline && !out.empty()) out.pop_back();
    return out;
}

bool comment(const std::string& s) {
    const std::size_t b = s.find_first_not_of(' ');
    return b != std::string::npos && s[b] == '#';
}

// "    - [{move: ...}]": the move's map, or "" when the line is not that alone.
std::string step_move(const std::string& s) {
    const std::string head = "    - [", move = "{move: ";
    if (s.rfind(head + move, 0) != 0 || s.compare(s.size() - 2, 2, "}]") != 0) return {};
    const std::string map = s.substr(head.size(), s.size() - 1 - head.size());
    // One map: no second effect after it.
    return map.find("}, {") == std::string::npos ? map : std::string();
}

}  // namespace

std::string fold_together_moves(std::string_view path, std::string_view text, std::string_view shell,
                                PlaceContent& expected, int& count) {
    const PlaceContent as_is = parse_content(path, text, true);  // with its line numbers
    if (!as_is.errors.empty()) return std::string(text);
    std::vector<Line> lines = split(text);
    const bool final_newline = !text.empty() && text.back() == '\n';
    auto line = [&](int n) -> Line* {
        return n >= 1 && n <= static_cast<int>(lines.size()) ? &lines[static_cast<std::size_t>(n - 1)] : nullptr;
    };
    std::set<int> folded;  // the name lines of the chains folded
    for (const auto& [name, ch] : as_is.chains) {
        // A shell that names the chain may run it; nothing else of the file may.
        if (shell.find("\"" + name + "\"") != std::string_view::npos) continue;
        Line* head = line(ch.line);
        Line* step = line(ch.line + 1);
        if (!head || !step || head->text != "  " + name + ":" || !one_move(ch) || ch.steps[0].back().line != ch.line + 1)
            continue;
        const std::string move = step_move(step->text);
        if (move.empty()) continue;
        // The one call, on a line of its own in this file.
        const std::string call = "{chain: " + name + "}";
        int call_line = 0;
        each_list(as_is, [&](const Effects& list) {
            for (const Effect& e : list)
                if (e.op == Op::Chain && e.name == name) call_line = e.line;
        });
        Line* at = line(call_line);
        if (!at || at->text.find(call) == std::string::npos || at->text.find(call) != at->text.rfind(call)) continue;
        PlaceContent after = expected;
        if (!fold(after, name)) continue;
        const std::string was = at->text;
        at->text.replace(at->text.find(call), call.size(), move.substr(0, move.size() - 1) + ", together: true}");
        head->gone = step->gone = true;
        if (differs(after, read(path, joined(lines, final_newline), true)).empty()) {
            expected = std::move(after);
            folded.insert(ch.line);
            ++count;
        } else {
            at->text = was;
            head->gone = step->gone = false;
        }
    }
    if (folded.empty()) return std::string(text);
    // A comment over a run of chains goes when every chain of the run went.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!comment(lines[i].text) || lines[i].text.rfind("  #", 0) != 0) continue;
        std::size_t end = i;
        while (end < lines.size() && comment(lines[end].text) && lines[end].text.rfind("  #", 0) == 0) ++end;
        bool any = false, all = true;
        for (std::size_t j = end; j < lines.size() && !comment(lines[j].text) && lines[j].text.rfind("  ", 0) == 0; ++j) {
            if (lines[j].text.rfind("   ", 0) == 0) continue;  // a chain's steps
            const bool went = folded.count(static_cast<int>(j + 1)) != 0;
            any = any || went;
            all = all && went;
        }
        if (any && all)
            for (std::size_t j = i; j < end; ++j) lines[j].gone = true;
        i = end - 1;
    }
    // A chains section left empty goes, with the comment over it.
    if (expected.chains.empty())
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].text != "chains:") continue;
            lines[i].gone = true;
            for (std::size_t j = i; j > 0 && lines[j - 1].text.rfind('#', 0) == 0; --j) lines[j - 1].gone = true;
        }
    return joined(lines, final_newline);
}

}  // namespace ril::sweep
