// The third region's row and outside exits hold to their edge: one point either side.
#include "harness/places.hpp"

#include "kita_fixture.hpp"

namespace ril::test {
namespace {

using KitaExits = KitaTest;

// The edge itself counts as outside: at Map21_1's left end 382 leaves and 383 does not, and at its
// right end 2002 leaves and 2001 does not.
TEST_F(KitaExits, RowEdgesHoldToThePoint) {
    using place::find_exit;
    // The odd y values, 0 and 99999, show that a side edge is judged by x alone. The part matters
    // as well: y 675 leaves Map18_1 from part 1 but not from part 2.
    struct Edge {
        const place::PlaceDef& def;
        int part, map_no, x, y;
        bool leaves;
    } edges[] = {
        {def_of<"Map21_1">(), 1, 1, 382, 945, true},   {def_of<"Map21_1">(), 1, 1, 383, 945, false},
        {def_of<"Map21_1">(), 1, 2, 2001, 945, false}, {def_of<"Map21_1">(), 1, 2, 2002, 0, true},
        {def_of<"Map23_1">(), 1, 1, 337, 1305, true},  {def_of<"Map23_1">(), 1, 1, 338, 99999, false},
        {def_of<"Map23_1">(), 1, 1, 1506, 0, false},   {def_of<"Map23_1">(), 1, 1, 1507, 1305, true},
        {def_of<"Map18_1">(), 1, 1, 1236, 2295, false}, {def_of<"Map18_1">(), 1, 1, 1328, 2295, false},
        {def_of<"Map18_1">(), 1, 1, 2000, 675, true},  {def_of<"Map18_1">(), 1, 1, 2000, 676, false},
        {def_of<"Map18_1">(), 2, 2, 787, 675, false},  {def_of<"Map18_3">(), 1, 1, 100, 675, true},
    };
    for (const Edge& e : edges) {
        SCOPED_TRACE(std::string(e.def.class_name) + " " + std::to_string(e.x) + "," + std::to_string(e.y));
        EXPECT_EQ(find_exit(e.def, e.part, e.map_no, float(e.x), float(e.y)) != nullptr, e.leaves);
    }
}

}  // namespace
}  // namespace ril::test
