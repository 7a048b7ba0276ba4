// Every exit row of the eighth world map's places: the scene and entry each opens with
// "se_kaidan.mp3" and a 2 s fade, once, from the square beside it, and the entry the opened scene
// reads from "start_pos".
#include "../places/komaba/komaba_fixture.hpp"

namespace ril::test {
namespace {

using KomabaExits = KomabaTest;

TEST_F(KomabaExits, EveryRowOpensItsSceneAtItsEntry) {
    const std::vector<ExitCase> rows = {
        // The underground path: the east end's mouth and stairs, the middle's two stairs, the
        // west end's mouth and stairs.
        {"Map53_1", 0, 1507, 900, 3, "Field8", 3},
        {"Map53_1", 1, 832, 1440, 1, "Map53_1", 5},
        {"Map53_1", 5, 2272, 1215, 1, "Map53_1", 1},
        {"Map53_1", 6, 472, 1215, 1, "Map53_1", 3},
        {"Map53_1", 4, 382, 900, 4, "Field8", 4},
        {"Map53_1", 3, 1012, 1440, 1, "Map53_1", 6},
    };
    for (const ExitCase& row : rows) {
        SCOPED_TRACE(std::string(row.cls) + " to " + row.target + " " + std::to_string(row.entry));
        check_exits({row});
        if (place::PlaceLayer* next = arrived())
            EXPECT_EQ(next->start_no, row.entry);
        else
            EXPECT_EQ(get_int("start_pos"), row.entry);
    }
    // Inside the rows' edges nothing leaves.
    EXPECT_EQ(place::find_exit(def_of<"Map53_1">(), 1, 1, 1462, 900), nullptr);
    EXPECT_EQ(place::find_exit(def_of<"Map53_1">(), 3, 1, 427, 900), nullptr);
    EXPECT_EQ(place::find_exit(def_of<"Map53_1">(), 2, 1, 832, 1440), nullptr);
}

}  // namespace
}  // namespace ril::test
