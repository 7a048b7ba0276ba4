// Reading a content file's `battle_returns:` rows, each fault told by line.
#include "game/core/KeyCatalogue.hpp"
#include "game/core/compiled/Node.hpp"
#include "game/core/registry/PlaceCatalogue.hpp"
#include "game/scenes/content/Content.hpp"

namespace ril::content {

namespace {

// Turns the `battle_returns:` list into BattleReturnRow entries on the content, in file order.
// Each row is checked against the field names here, the key catalogue and the place catalogue. A
// fault is recorded at its line and reading goes on, so a row can be stored along with faults;
// only one that is no map, or has neither a stage nor a nonzero `from`, is left out.
constexpr const char* kFields[] = {"stage", "from", "when", "to", "entry", "fade", "set", "add"};

class RowReader {
public:
    explicit RowReader(PlaceContent& c) : c_(c) {}

    void section(const Node& n) {
        if (!n.IsSequence()) {
            error(n, "battle_returns is a list of rows");
            return;
        }
        for (const Node& r : n) row(r);
    }

private:
    static int line_of(const Node& n) { return n.line(); }
    void error(const Node& n, const std::string& what) { Faults{c_.file, c_.errors}(line_of(n), what); }
    void key(const Node& at, const std::string& k) {
        if (!keys::known_key(k)) error(at, "unknown key \"" + k + "\" (not in the key catalogue)");
    }
    // A missing field gives 0 without a fault, which is why row() can treat `from` 0 as not given.
    int number(const Node& n, const char* what) {
        int v = 0;
        if (n && !n.decode(v)) error(n, std::string(what) + " should be a whole number");
        return v;
    }
    // A condition or a value of the condition language; it sees the store only (a battle has no
    // scene values).
    Expr expr(const Node& n, const char* what) {
        if (!n.IsScalar()) {
            error(n, std::string(what) + " should be a condition or a value");
            return {};
        }
        std::string err;
        Expr e = Expr::parse(n.Scalar(), err);
        // The '$' test runs on the written text and only after a clean parse, so a syntax fault is
        // told first and alone.
        if (err.empty() && n.Scalar().find('$') != std::string::npos) err = "a battle return reads stored keys only";
        if (!err.empty()) {
            error(n, std::string(what) + " \"" + n.Scalar() + "\": " + err);
            return {};
        }
        // Keys are looked up once the expression is accepted; an unknown one is told, but the
        // expression is still returned.
        for (const std::string& k : e.keys()) key(n, k);
        return e;
    }

    void stage(const Node& n, BattleReturnRow& r) {
        // Set before the value is read, so a malformed stage still counts as given and row() does
        // not add a second fault about a missing one.
        r.has_stage = true;
        if (n.IsSequence() && n.size() == 2) {
            r.stage_lo = number(n[0], "stage");
            r.stage_hi = number(n[1], "stage");
        } else if (n.IsScalar()) {
            // A single stage is a range of one: `stage: 5` gives 5 to 5, and `stage: [5, 8]` gives
            // 5 to 8.
            r.stage_lo = r.stage_hi = number(n, "stage");
        } else {
            error(n, "stage is a story stage or a range [first, last]");
        }
        if (r.stage_lo > r.stage_hi) error(n, "stage range runs backwards");
    }

    // Serves both `set:` and `add:`; the `add` mark stored with each write tells them apart later.
    void writes(const Node& n, bool add, BattleReturnRow& r) {
        if (!n.IsMap()) {
            error(n, std::string(add ? "add" : "set") + " should be a map of keys to values");
            return;
        }
        for (const auto& kv : n) {
            key(kv.first, kv.first.Scalar());
            r.writes.push_back({kv.first.Scalar(), expr(kv.second, add ? "add" : "set"), add});
        }
    }

    void row(const Node& n) {
        if (!n.IsMap()) {
            error(n, "a row of battle_returns should be a map");
            return;
        }
        for (const auto& kv : n) {
            bool known = false;
            // A misspelt field is told at its own line, and the row's other fields are still read.
            for (const char* f : kFields) known = known || kv.first.Scalar() == f;
            if (!known) error(kv.first, "unknown field \"" + kv.first.Scalar() + "\" in battle_returns");
        }
        BattleReturnRow r;
        r.file = c_.file;
        r.line = line_of(n);
        if (n["stage"]) stage(n["stage"], r);
        r.from = number(n["from"], "from");
        if (!r.has_stage && r.from == 0) error(n, "a battle return names its story stage (stage:) or the battle's place (from:)");
        if (n["when"]) r.when = expr(n["when"], "when");
        // Without `to:` the battle returns to the class whose content file this is.
        r.to = c_.class_name;
        if (const Node to = n["to"]) {
            r.to = to.IsScalar() ? to.Scalar() : std::string();
            // kNextFight is let through before the lookup because it stands for the next fight and
            // not for a place.
            if (r.to != kNextFight && !find_place(r.to))
                error(to, "\"" + r.to + "\" is not in the place catalogue (nor " + std::string(kNextFight) + ", the next fight)");
        }
        r.entry = number(n["entry"], "entry");
        if (const Node f = n["fade"]; f && !f.decode(r.fade))
            error(f, "fade should be a number of seconds");
        // All `set` writes go into the row ahead of the `add` ones, whichever the file lists
        // first.
        if (n["set"]) writes(n["set"], false, r);
        if (n["add"]) writes(n["add"], true, r);
        // Repeats the test that told the fault above: a row with neither has nothing to be matched
        // by.
        if (r.has_stage || r.from != 0) c_.battle_returns.push_back(std::move(r));
    }

    PlaceContent& c_;
};

}  // namespace

void read_battle_returns(const Node& section, PlaceContent& c) {
    if (section) RowReader(c).section(section);
}


}  // namespace ril::content
