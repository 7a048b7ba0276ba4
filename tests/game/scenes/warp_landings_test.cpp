// Every warp of the party menu lands on a place; on a built one, at an entry it defines, with the party on a
// square it can stand on and that is no exit, in each story state the warp serves.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fields_b_fixture.hpp"
#include "game/core/WarpTables.hpp"
#include "game/core/registry/PlaceCatalogue.hpp"
#include "support/reach.hpp"

namespace ril::test {
namespace {

class WarpLandings : public FieldsB {
protected:
    // Builds the row's scene as the warp does, on a fresh store at story stage `story`.
    void land(const WarpRow& row, int story) {
        SCOPED_TRACE("warp " + std::to_string(row.number) + " to " + row.class_name + " " +
                     std::to_string(row.entry) + ", story_flg " + std::to_string(story));
        const place::PlaceDef* def = place::built_place(row.class_name);
        if (!def) {
            // A place still to be built opens its placeholder; it must at least be a place.
            EXPECT_NE(find_place(row.class_name), nullptr) << "no such place";
            return;
        }
        EXPECT_TRUE(place::defines_entry(*def, row.entry)) << "its entries: " << place::entries_text(*def);
        engine::set_store(engine::make_memory_store());
        SetUp();
        set_int("opning", 5);
        set_int("story_flg", story);
        place::PlaceLayer* l = open(row.class_name, row.stores_start_pos ? row.entry : 0, row.entry);
        ASSERT_NE(l, nullptr);
        EXPECT_TRUE(testsupport::open_square(l->grid, {l->pc_x, l->pc_y}))
            << "lands on a wall at (" << l->pc_x << ", " << l->pc_y << ")";
        EXPECT_EQ(place::find_exit(*def, l->part, l->map_no, static_cast<float>(l->pc_x),
                                   static_cast<float>(l->pc_y), l->scene_values()),
                  nullptr)
            << "lands on an exit at (" << l->pc_x << ", " << l->pc_y << ")";
    }
};

TEST_F(WarpLandings, EveryWarpLandsOnAStandableSpawnOfItsPlace) {
    // The first world's warps serve the first and third chapters, the second's the second party.
    for (const WarpRow& row : first_world_warps())
        for (int story : {0, 128}) land(row, story);
    for (const WarpRow& row : second_world_warps()) land(row, 64);
}

}  // namespace
}  // namespace ril::test
