// The effects table of docs/scenes.md against the vocabulary's rows: every effect is documented
// with each of its arguments, and the guide names no effect or argument that does not exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/scenes/content/Content.hpp"
#include "game/scenes/content/EffectTable.hpp"

namespace ril::test {
namespace {

// One row of the guide's table: the effects its first cell names, the arguments its second.
struct DocRow {
    int line = 0;
    std::set<std::string> effects, args;
};

// The names of a cell's backticked items (`at: [x, y]` names "at"), leaving out what stands
// in brackets (an aside that mentions another effect).
std::set<std::string> names_in(std::string cell) {
    std::string flat;
    int depth = 0;
    for (char ch : cell) {
        if (ch == '(') ++depth;
        else if (ch == ')') depth = depth > 0 ? depth - 1 : 0;
        else if (depth == 0) flat += ch;
    }
    std::set<std::string> out;
    static const std::regex item("`([a-z_0-9]+)[^`]*`");
    for (std::sregex_iterator it(flat.begin(), flat.end(), item), end; it != end; ++it) out.insert((*it)[1]);
    return out;
}

std::vector<DocRow> doc_rows(const std::string& text) {
    std::vector<DocRow> out;
    std::istringstream in(text);
    std::string line;
    bool inside = false;
    for (int n = 1; std::getline(in, line); ++n) {
        if (line.rfind("## Effects", 0) == 0) inside = true;
        else if (line.rfind("## ", 0) == 0) inside = false;
        if (!inside || line.rfind("| `", 0) != 0) continue;
        // | effect | arguments | does |
        std::size_t a = line.find('|', 1), b = line.find('|', a + 1);
        if (b == std::string::npos) {
            ADD_FAILURE() << "scenes.md:" << n << ": a row of three cells";
            continue;
        }
        out.push_back({n, names_in(line.substr(1, a - 1)), names_in(line.substr(a + 1, b - a - 1))});
    }
    return out;
}

std::string guide() {
    std::ifstream in(std::filesystem::path(RIL_FIXTURES) / ".." / ".." / "docs" / "scenes.md");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The checks, on the guide's text; the faults found, one a line.
std::vector<std::string> faults_of(const std::string& text) {
    std::map<std::string, const content::EffectForm*> forms;
    for (const content::EffectForm& s : content::effect_forms()) forms[s.name] = &s;
    std::map<std::string, std::set<std::string>> documented;  // effect → the arguments its rows give
    std::vector<std::string> faults;
    for (const DocRow& row : doc_rows(text)) {
        std::set<std::string> taken;
        for (const std::string& e : row.effects) {
            auto it = forms.find(e);
            if (it == forms.end()) {
                faults.push_back("scenes.md:" + std::to_string(row.line) + ": no effect \"" + e + "\"");
                continue;
            }
            documented[e].insert(row.args.begin(), row.args.end());
            taken.insert(it->second->args.begin(), it->second->args.end());
        }
        for (const std::string& a : row.args)
            if (!taken.count(a))
                faults.push_back("scenes.md:" + std::to_string(row.line) + ": no effect of the row takes \"" + a + "\"");
    }
    for (const auto& [name, form] : forms) {
        auto it = documented.find(name);
        if (it == documented.end()) {
            faults.push_back("\"" + name + "\" is not documented");
            continue;
        }
        for (const std::string& a : form->args)
            if (!it->second.count(a)) faults.push_back("\"" + name + "\": argument \"" + a + "\" is not documented");
    }
    return faults;
}

TEST(EffectTable, TheGuideDocumentsEveryEffectAndArgumentAndNoOther) {
    std::string text = guide();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(faults_of(text), std::vector<std::string>{});
}

TEST(EffectTable, TheCheckFindsARowMissingAnEffectOrAnArgumentOrTooMany) {
    const std::string head = "## Effects\n\n| effect | arguments | does |\n|---|---|---|\n";
    std::string rows;
    for (const content::EffectForm& s : content::effect_forms()) {
        rows += "| `" + std::string(s.name) + ": X` | ";
        for (const std::string& a : s.args) rows += "`" + a + "`, ";
        rows += " | does |\n";
    }
    ASSERT_EQ(faults_of(head + rows), std::vector<std::string>{});

    // Each fault on one copy of the table: an effect left out, an argument left out, and an
    // effect and an argument that do not exist (an aside in brackets names nothing).
    auto without = [&](const std::string& cut) {
        std::string t = rows;
        t.erase(t.find(cut), cut.size());
        return head + t;
    };
    EXPECT_EQ(faults_of(without("| `wait: X` |  | does |\n")), std::vector<std::string>{"\"wait\" is not documented"});
    EXPECT_EQ(faults_of(without("`members`, ")),
              std::vector<std::string>{"\"stand_party\": argument \"members\" is not documented"});
    const int extra = static_cast<int>(content::effect_forms().size()) + 5;
    EXPECT_EQ(faults_of(head + rows + "| `warp: X` / `cycle: X` | `seconds`, `speed` (as a `move`) | does |\n"),
              (std::vector<std::string>{"scenes.md:" + std::to_string(extra) + ": no effect \"warp\"",
                                        "scenes.md:" + std::to_string(extra) + ": no effect of the row takes \"speed\""}));
}

TEST(EffectTable, StandPartyPlacesTheWholePartyUnlessItCountsTheMembers) {
    // Without `members` (0) the party is placed at once; with it, that many step there.
    content::PlaceContent c = content::parse_content("x/Map1.yaml", R"(class: Map1
chains:
  a:
    - [{stand_party: true, at: [697, 720], view: [0, 0]}, {stand_party: true, at: [697, 720], members: 2}]
    - [{stand_party: true, at: [697, 720], members: 0}]
)");
    const std::vector<content::Effects>& steps = c.chain("a")->steps;
    EXPECT_EQ(steps[0][0].members, 0);
    EXPECT_EQ(steps[0][1].members, 2);
    EXPECT_EQ(c.errors, std::vector<std::string>{"x/Map1.yaml:5: members should be 1 or more"});
}

}  // namespace
}  // namespace ril::test
