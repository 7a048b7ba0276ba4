// The builds of a place worth walking: entries and story bands told apart by its conditions.
#include <algorithm>
#include <map>
#include <set>

#include "engine/store.hpp"
#include "game/core/registry/PlaceCatalogue.hpp"
#include "game/scenes/content/Content.hpp"
#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/PlaceData.hpp"
#include "game/scenes/place/PlaceScene.hpp"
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

using Writes = std::map<std::string, int>;

// A way into an entry: what it writes on the way, and while what it is taken.
struct Way {
    Writes writes;
    const content::Expr* when = nullptr;  // stored keys (and the row's part) as it is taken
    int part = 0;                         // an exit's part (0: any), of the place `from`
    const content::PlaceContent* from = nullptr;
    bool has_stage = false;
    int stage_lo = 0, stage_hi = 0;
};
using Ways = std::map<std::pair<std::string, int>, std::vector<Way>>;

// The literal keys a list writes before its `open` of a place (a `reload` opens its own).
void opens_in(const content::Effects& list, const std::string& self, Ways& ways) {
    Writes w;
    for (const content::Effect& e : list) {
        if (e.op == content::Op::Set || e.op == content::Op::Stage)
            for (const content::KeyValue& kv : e.keys)
                if (kv.from.empty()) w[kv.key] = kv.value;
        if (e.op == content::Op::Stage) w["story_flg"] = e.number;
        if (e.op == content::Op::Open) ways[{e.name == "self" ? self : e.name, e.entry}].push_back(Way{w});
        if (e.op == content::Op::Reload) ways[{self, e.entry}].push_back(Way{w});
    }
}

// Every known way into a place's entry and the keys it writes on the way: the exits' `set`, the
// battle returns' writes, an `open` or a `reload` and the writes before it in its list.
const Ways& ways_in() {
    static const Ways ways = [] {
        Ways out;
        for (const PlaceRow& row : places()) {
            const content::PlaceContent* c = row.built ? content::place_content(row.class_name) : nullptr;
            if (!c) continue;
            for (const content::ExitDef& x : c->exits) {
                Writes w;
                for (const content::KeyValue& kv : x.keys)
                    if (kv.from.empty()) w[kv.key] = kv.value;
                out[{x.same_place() ? c->class_name : x.to, x.entry}].push_back(Way{w, &x.when, x.part, c});
            }
            for (const content::BattleReturnRow& r : c->battle_returns) {
                Writes w;
                for (const content::ReturnWrite& rw : r.writes) {
                    const std::string& t = rw.value.text();
                    if (!rw.add && !t.empty() && t.find_first_not_of("-0123456789") == std::string::npos)
                        w[rw.key] = std::stoi(t);
                }
                out[{r.to.empty() ? c->class_name : r.to, r.entry}].push_back(
                    Way{w, &r.when, 0, nullptr, r.has_stage, r.stage_lo, r.stage_hi});
            }
            content::each_list(*c, [&](const content::Effects& l) { opens_in(l, c->class_name, out); });
        }
        return out;
    }();
    return ways;
}

place::PartChoice part_at(const content::PlaceContent& c, const place::PlaceDef& def, int entry) {
    return def.choose_part ? def.choose_part(entry) : place::choose_part(c, entry);
}

// True when some entry of the way's place builds the part its exit stands in, as the keys are.
bool part_built(const Way& way) {
    if (way.part == 0 || !way.from) return true;
    const place::PlaceDef* def = place::built_place(way.from->class_name);
    if (!def) return true;
    for (int entry = 0; entry < kEntries; ++entry)
        if (place::defines_entry(*def, entry) && part_at(*way.from, *def, entry).part == way.part) return true;
    return false;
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
        const place::PartChoice part = part_at(c, def, entry);
        content::SceneValues v;
        v.part = part.part;
        v.map = part.map;
        v.entry = entry;
        v.start = entry;
        std::string sig = std::to_string(part.part) + "/" + std::to_string(part.map) + ":";
        for (const content::Expr* e : conds) sig += e->holds(v) ? '1' : '0';
        if (seen.insert(sig).second && static_cast<int>(out.size()) < most) out.push_back({entry, std::move(band)});
    };
    // A band stands at an entry as each way in it may take leaves it (none: the band never
    // stands there); entry 0 (continue, the revival, a random battle's return) and an entry no
    // known way reaches take it as it is.
    auto arrive = [&](int entry, const Band& band) {
        auto it = ways_in().find({c.class_name, entry});
        if (entry == 0 || it == ways_in().end()) {
            consider(entry, band);
            return;
        }
        for (const Way& way : it->second) {
            // Only a way the band may take: its row's condition and the fight's stage.
            clear();
            int stage = 0;
            for (const auto& [k, v] : band.keys) {
                store.set_int(k, v);
                if (k == "story_flg") stage = v;
            }
            content::SceneValues at;
            at.part = way.part;
            if (way.when && !way.when->holds(at)) continue;
            if (!part_built(way)) continue;
            if (way.has_stage && (stage < way.stage_lo || stage > way.stage_hi)) continue;
            const Writes& w = way.writes;
            Band b;
            for (const auto& [k, v] : band.keys)
                if (!w.count(k)) b.keys.emplace_back(k, v);
            for (const auto& [k, v] : w)
                if ((k == "story_flg" || flags.count(k)) && v != 0) b.keys.emplace_back(k, v);
            consider(entry, std::move(b));
        }
    };
    for (int entry = 0; entry < kEntries; ++entry) {
        if (!place::defines_entry(def, entry)) continue;
        for (int s : stages) {
            Band base;
            if (s != 0) base.keys.emplace_back("story_flg", s);
            arrive(entry, base);
            for (const std::string& k : flags) {
                std::set<int> values = edges(conds, k, -100000, 100000);
                values.insert(1);
                values.erase(0);
                for (int value : values) {
                    Band b = base;
                    b.keys.emplace_back(k, value);
                    arrive(entry, b);
                }
            }
        }
    }
    clear();
    return out;
}

}  // namespace ril::walker
