#include "game/scenes/content/BattleReturns.hpp"

#include "game/core/compiled/Node.hpp"

#include <mutex>

#include "game/core/KeyCatalogue.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/core/StoryReturn.hpp"
#include "game/scenes/content/Content.hpp"
#include "game/core/compiled/Embedded.hpp"
#include "game/core/registry/PlaceCatalogue.hpp"

namespace ril::content {

namespace {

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
    void error(const Node& n, const std::string& what) {
        c_.errors.push_back(c_.file + ":" + std::to_string(line_of(n)) + ": " + what);
    }
    void key(const Node& at, const std::string& k) {
        if (!keys::known_key(k)) error(at, "unknown key \"" + k + "\" (not in the key catalogue)");
    }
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
        if (err.empty() && n.Scalar().find('$') != std::string::npos) err = "a battle return reads stored keys only";
        if (!err.empty()) {
            error(n, std::string(what) + " \"" + n.Scalar() + "\": " + err);
            return {};
        }
        for (const std::string& k : e.keys()) key(n, k);
        return e;
    }

    void stage(const Node& n, BattleReturnRow& r) {
        r.has_stage = true;
        if (n.IsSequence() && n.size() == 2) {
            r.stage_lo = number(n[0], "stage");
            r.stage_hi = number(n[1], "stage");
        } else if (n.IsScalar()) {
            r.stage_lo = r.stage_hi = number(n, "stage");
        } else {
            error(n, "stage is a story stage or a range [first, last]");
        }
        if (r.stage_lo > r.stage_hi) error(n, "stage range runs backwards");
    }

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
        r.to = c_.class_name;
        if (const Node to = n["to"]) {
            r.to = to.IsScalar() ? to.Scalar() : std::string();
            if (r.to != kNextFight && !find_place(r.to))
                error(to, "\"" + r.to + "\" is not in the place catalogue (nor " + std::string(kNextFight) + ", the next fight)");
        }
        r.entry = number(n["entry"], "entry");
        if (const Node f = n["fade"]; f && !f.decode(r.fade))
            error(f, "fade should be a number of seconds");
        if (n["set"]) writes(n["set"], false, r);
        if (n["add"]) writes(n["add"], true, r);
        if (r.has_stage || r.from != 0) c_.battle_returns.push_back(std::move(r));
    }

    PlaceContent& c_;
};

std::string class_of_path(std::string_view path) {
    std::size_t slash = path.rfind('/');
    std::string_view name = path.substr(slash == std::string_view::npos ? 0 : slash + 1);
    return std::string(name.substr(0, name.rfind('.')));
}

// What the battle is given of a row: its keys are written from the row itself, when it is taken.
std::optional<StoryReturn> story_return_of(int stage) {
    const BattleReturnRow* r = battle_return_for(stage);
    if (!r) return std::nullopt;
    auto write = [r] {
        for (const ReturnWrite& w : r->writes) set_int(w.key, (w.add ? get_int(w.key) : 0) + w.value.value({}));
    };
    return StoryReturn{r->file + ":" + std::to_string(r->line), write, r->to, r->entry, static_cast<float>(r->fade)};
}

// The battle knows nothing of the places' content: it finds its way back through this.
[[maybe_unused]] const bool finder_set = (story_return_finder = story_return_of, true);

std::mutex added_lock;
std::vector<BattleReturnRow>& added_rows() {
    static std::vector<BattleReturnRow> rows;
    return rows;
}

}  // namespace

bool BattleReturnRow::holds(int stage, int lastmap) const {
    if (from != 0 && from != lastmap) return false;
    if (has_stage && (stage < stage_lo || stage > stage_hi)) return false;
    return when.holds({});
}

void read_battle_returns(const Node& section, PlaceContent& c) {
    if (section) RowReader(c).section(section);
}

std::vector<BattleReturnRow> read_built_in_battle_returns() {
    std::vector<BattleReturnRow> out;
    for (const EmbeddedFile& f : embedded_files()) {
        if (std::string_view(f.path).rfind(kSharedFolder, 0) == 0) continue;
        const Node section = f.tree.root()["battle_returns"];
        if (!section) continue;
        PlaceContent c;
        c.file = f.path;
        c.class_name = class_of_path(f.path);
        read_battle_returns(section, c);
        for (BattleReturnRow& r : c.battle_returns) out.push_back(std::move(r));
    }
    return out;
}

const std::vector<BattleReturnRow>& built_in_battle_returns() {
    static const std::vector<BattleReturnRow> rows = read_built_in_battle_returns();
    return rows;
}

void add_battle_returns(const PlaceContent& c) {
    std::lock_guard<std::mutex> hold(added_lock);
    for (const BattleReturnRow& r : c.battle_returns) added_rows().push_back(r);
}

const BattleReturnRow* battle_return_for(int stage) {
    const int lastmap = get_int(stored::lastmap);
    const std::vector<BattleReturnRow>& built_in = built_in_battle_returns();
    std::lock_guard<std::mutex> hold(added_lock);
    const std::vector<BattleReturnRow>* sources[] = {&built_in, &added_rows()};
    // A fight at a named place returns there whatever the stage; then the stage's own rows.
    for (bool named_place : {true, false})
        for (const std::vector<BattleReturnRow>* rows : sources)
            for (const BattleReturnRow& r : *rows)
                if ((r.from != 0) == named_place && r.holds(stage, lastmap)) return &r;
    return nullptr;
}

}  // namespace ril::content
