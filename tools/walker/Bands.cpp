// The builds of a place worth walking: entries and story bands told apart by its conditions.
#include <algorithm>
#include <set>

#include "engine/store.hpp"
#include "game/scenes/content/Content.hpp"
#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/PlaceData.hpp"
#include "tools/walker/Walker.hpp"

namespace ril::walker {

namespace {

constexpr int kLastStage = 128;
constexpr int kEntries = 100;

// The conditions of the rows that decide what a build holds and what a tap opens.
std::vector<const content::Expr*> row_conditions(const content::PlaceContent& c) {
    std::vector<const content::Expr*> out;
    for (const auto& r : c.parts) out.push_back(&r.when);
    for (const auto& r : c.people) out.push_back(&r.when), out.push_back(&r.bound);
    for (const auto& r : c.figures) out.push_back(&r.when);
    for (const auto& r : c.spots) out.push_back(&r.when);
    for (const auto& r : c.chests) out.push_back(&r.when);
    for (const auto& r : c.triggers) out.push_back(&r.when);
    for (const auto& r : c.party) out.push_back(&r.when);
    std::erase_if(out, [](const content::Expr* e) { return e->empty(); });
    return out;
}

// The values on both sides of each literal a key is compared with.
std::set<int> edges(const std::vector<const content::Expr*>& conds, const std::string& key, int lo, int hi) {
    std::set<int> out;
    for (const content::Expr* e : conds)
        for (int lit : e->literals_of(key))
            for (int v : {lit - 1, lit, lit + 1})
                if (v >= lo && v <= hi) out.insert(v);
    return out;
}

}  // namespace

std::string Band::text() const {
    std::string s;
    for (const auto& [k, v] : keys) s += (s.empty() ? "" : " ") + k + "=" + std::to_string(v);
    return s.empty() ? "new game" : s;
}

std::vector<Unit> units_of(const content::PlaceContent& c, const place::PlaceDef& def, int most) {
    const std::vector<const content::Expr*> conds = row_conditions(c);
    std::set<std::string> flags;
    for (const content::Expr* e : conds)
        for (const std::string& k : e->keys())
            if (k != "story_flg") flags.insert(k);
    std::set<int> stages = edges(conds, "story_flg", 0, kLastStage);
    stages.insert(0);

    engine::Store& store = engine::store();
    auto clear = [&] {
        store.set_int("story_flg", 0);
        for (const std::string& k : flags) store.set_int(k, 0);
    };
    std::vector<Unit> out;
    std::set<std::string> seen;
    // A band is kept where the rows that hold differ from every band kept before.
    auto consider = [&](int entry, Band band) {
        clear();
        for (const auto& [k, v] : band.keys) store.set_int(k, v);
        const place::PartChoice part = def.choose_part ? def.choose_part(entry) : place::choose_part(c, entry);
        content::SceneValues v;
        v.part = part.part;
        v.map = part.map;
        v.entry = entry;
        v.start = entry;
        std::string sig = std::to_string(part.part) + "/" + std::to_string(part.map) + ":";
        for (const content::Expr* e : conds) sig += e->holds(v) ? '1' : '0';
        if (seen.insert(sig).second && static_cast<int>(out.size()) < most) out.push_back({entry, std::move(band)});
    };
    for (int entry = 0; entry < kEntries; ++entry) {
        if (!place::defines_entry(def, entry)) continue;
        for (int s : stages) {
            Band base;
            if (s != 0) base.keys.emplace_back("story_flg", s);
            consider(entry, base);
            for (const std::string& k : flags) {
                std::set<int> values = edges(conds, k, -100000, 100000);
                values.insert(1);
                values.erase(0);
                for (int value : values) {
                    Band b = base;
                    b.keys.emplace_back(k, value);
                    consider(entry, std::move(b));
                }
            }
        }
    }
    clear();
    return out;
}

}  // namespace ril::walker
