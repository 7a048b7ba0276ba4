// Every exit row of every built place, as its content loads: from each entry the place defines,
// the rows in force on that build are reachable from the arrival, the arrival itself is no exit,
// and stepping onto a row's square from a free neighbour (the pad held through the fade) asks once
// for exactly its target, at an entry the target defines, with the row's keys written.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fields_b_fixture.hpp"
#include "game/scenes/registry/PlaceCatalogue.hpp"
#include "support/reach.hpp"

namespace ril::test {
namespace {

using testsupport::Square;

std::vector<std::string> built_places() {
    std::vector<std::string> out;
    for (const PlaceRow& r : places())
        if (r.built) out.push_back(r.class_name);
    return out;
}

// The squares of an area on the map, on the 45-point lattice of `on` (the arrival's).
std::vector<Square> squares_of(const place::Area& a, const place::PlaceGrid& g, Square on) {
    using K = place::Area::Kind;
    if (a.kind == K::Point) return {{a.x0, a.y0}};
    std::vector<Square> out;
    const int map_x1 = g.origin_x + static_cast<int>(g.pixel_width());
    const int map_y1 = g.origin_y + static_cast<int>(g.pixel_height());
    // Outside a box: every square of the map beyond it; otherwise the box's squares on the map.
    const bool beyond = a.kind == K::Outside;
    const int lo_x = beyond ? g.origin_x : std::max(a.x0, g.origin_x), hi_x = beyond ? map_x1 : std::min(a.x1, map_x1);
    const int lo_y = beyond ? g.origin_y : std::max(a.y0, g.origin_y), hi_y = beyond ? map_y1 : std::min(a.y1, map_y1);
    auto first = [](int lo, int lattice) { return lo + (((lattice - lo) % 45) + 45) % 45; };
    for (int y = first(lo_y, on.second); y <= hi_y; y += 45)
        for (int x = first(lo_x, on.first); x <= hi_x; x += 45)
            if (a.contains(static_cast<float>(x), static_cast<float>(y))) out.push_back({x, y});
    return out;
}

class Exits : public FieldsB, public ::testing::WithParamInterface<std::string> {
protected:
    // A new store past the prologue's opening walk (which holds the first world map), at a story
    // stage: the first chapter's, the second party's, or the snow's (the maps' variants).
    void fresh() {
        engine::set_store(engine::make_memory_store());
        SetUp();
        set_int("opning", 5);
        set_int("story_flg", stage);
        flush();
    }
    int stage = 0;
};

TEST_P(Exits, EveryRowInForceIsReachedAndOpensItsTargetOnce) {
    const std::string cls = GetParam();
    const place::PlaceDef* def = place::built_place(cls);
    ASSERT_NE(def, nullptr);
    std::vector<int> entries;
    for (int e = 0; e < 100; ++e)
        if (place::defines_entry(*def, e)) entries.push_back(e);
    ASSERT_FALSE(entries.empty());
    std::set<std::size_t> stepped;
    for (int story : {0, 64, 128}) {
        stage = story;
        SCOPED_TRACE("story_flg " + std::to_string(story));

        // First every build: what a walk reaches from the arrivals of each part and map variant.
        using PartKey = std::pair<int, int>;
        std::map<PartKey, std::set<Square>> reached;
        std::set<Square> reached_anywhere;  // for the rows of every part
        for (int entry : entries) {
            SCOPED_TRACE(cls + " entry " + std::to_string(entry));
            fresh();
            place::PlaceLayer* l = open(cls, entry, entry);
            ASSERT_NE(l, nullptr);
            const Square arrival{l->pc_x, l->pc_y};
            EXPECT_EQ(place::find_exit(*def, l->part, l->map_no, static_cast<float>(arrival.first),
                                       static_cast<float>(arrival.second), l->scene_values()),
                      nullptr)
                << "the arrival is an exit";
            const std::set<Square> r = testsupport::reach(l->grid, arrival);
            reached[{l->part, l->map_no}].insert(r.begin(), r.end());
            reached_anywhere.insert(r.begin(), r.end());
        }

        // Then, on each build, every row in force: stepped onto from a free neighbour.
        for (int entry : entries) {
            SCOPED_TRACE(cls + " entry " + std::to_string(entry));
            fresh();
            place::PlaceLayer* l = open(cls, entry, entry);
            const std::set<Square>& in_part = reached[{l->part, l->map_no}];
            const place::SceneValues values = l->scene_values();
            const int part = l->part, map_no = l->map_no;
            const place::PlaceGrid grid = l->grid;  // the layer goes with the first step's change
            auto exit_at = [&](Square s) {
                return place::find_exit(*def, part, map_no, static_cast<float>(s.first),
                                        static_cast<float>(s.second), values);
            };
            for (std::size_t i = 0; i < def->exits.size(); ++i) {
                const place::ExitRow& row = def->exits[i];
                if ((row.part != 0 && row.part != part) || (row.map_no != 0 && row.map_no != map_no)) continue;
                if (row.when && !row.when(values)) continue;
                const std::string where = "exit row " + std::to_string(i) + " (to " + (row.target ? row.target : cls) +
                                          " " + std::to_string(row.entry) + ")";
                // A square of the row a walk reaches (from this part's arrivals, or any part's for a
                // row of every part), with a free neighbour that is no exit itself.
                const std::set<Square>& free = row.part == 0 ? reached_anywhere : in_part;
                std::optional<std::pair<Square, int>> step;  // the neighbour and the pad code onto the square
                bool shadowed = false;
                for (const place::Area& a : row.where) {
                    for (const Square& s : squares_of(a, grid, *free.begin())) {
                        if (step) break;
                        if (!free.count(s)) continue;
                        if (exit_at(s) != &row) {
                            shadowed = true;  // an earlier row takes the square in this story state
                            continue;
                        }
                        const std::pair<Square, int> from[] = {{{s.first, s.second - 45}, 1},
                                                               {{s.first, s.second + 45}, 2},
                                                               {{s.first - 45, s.second}, 3},
                                                               {{s.first + 45, s.second}, 4}};
                        for (const auto& [n, code] : from)
                            if (!step && free.count(n) && !exit_at(n)) step = {n, code};
                    }
                }
                if (shadowed && !step) continue;  // an earlier row takes every square of this one
                if (!step) {
                    ADD_FAILURE() << where << " cannot be reached from the part's arrivals";
                    continue;
                }
                if (stepped.count(i)) continue;
                stepped.insert(i);
                // Step onto it with the pad held on through the fade.
                fresh();
                l = open(cls, entry, entry);
                g.advance(2);
                if (l->kaiwa_no != 0 || get_int("eventstop") != 0) {
                    stepped.erase(i);  // a story scene holds this build; another build may step it
                    continue;
                }
                stand(l, step->first.first, step->first.second);
                hold(step->second);
                if (!until_request(1.5)) {
                    hold(0);
                    if (l->kaiwa_no != 0 || get_int("eventstop") != 0) {  // the first step starts a story talk
                        stepped.erase(i);
                        continue;
                    }
                    ADD_FAILURE() << where << " did not fire from (" << step->first.first << ", " << step->first.second
                                  << ") pad " << step->second;
                    continue;
                }
                const SceneRequest first = scene_requests()[0];
                // The target is built at the request and takes "start_pos" in; the other keys stay.
                for (const place::KeyWrite& k : row.keys) {
                    if (std::string(k.key) != "start_pos") {
                        EXPECT_EQ(get_int(k.key), k.value) << where << ": " << k.key;
                    }
                }
                g.advance_seconds(std::max(row.fade, 2.0f) + 0.5);
                hold(0);
                EXPECT_EQ(scene_requests().size(), 1u) << where << " fired again";
                const std::string target = row.same_place || !row.target ? cls : row.target;
                EXPECT_EQ(first.class_name, target) << where;
                EXPECT_EQ(first.entry, row.entry) << where;
                if (const place::PlaceDef* to = place::built_place(target)) {
                    EXPECT_TRUE(place::defines_entry(*to, row.entry))
                        << where << ": " << target << " has no entry " << row.entry << " (its entries: "
                        << place::entries_text(*to) << ")";
                } else {
                    EXPECT_NE(find_place(target), nullptr) << where << ": no place " << target;
                }
            }
        }
    }
    if (!def->exits.empty()) {
        EXPECT_FALSE(stepped.empty()) << cls << ": no exit row was stepped onto";
    }
}

INSTANTIATE_TEST_SUITE_P(BuiltPlaces, Exits, ::testing::ValuesIn(built_places()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
}  // namespace ril::test
