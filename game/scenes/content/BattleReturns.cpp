// The way back from each story fight: the rows of every built-in file, read once from their
// sections alone, and the one a won battle takes.
#include "game/scenes/content/BattleReturns.hpp"

#include "game/core/compiled/Node.hpp"

#include <mutex>

#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/core/StoryReturn.hpp"
#include "game/scenes/content/Content.hpp"
#include "game/core/compiled/Embedded.hpp"

namespace ril::content {

namespace {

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
