// The second party's warp spell from the towns of its chapter: the menu writes a warp point of the
// second world (101-110), which only the second world's table knows.
#include <string>

#include "game/places/region_fixture.hpp"

namespace ril::test {
namespace {

using SecondChapterWarp = RegionTest;

TEST_F(SecondChapterWarp, EveryTownCarriesOutTheSecondWorldsWarp) {
    struct Case { const char* cls; int stage, entry; } cases[] = {
        {"Map62_1", 121, 0}, {"Map63_1", 121, 0}, {"Map64_1", 121, 0}, {"Map65_1", 121, 0},
        {"Map67_1", 122, 0}, {"Map69_1", 121, 0}, {"Map71_1", 121, 0}, {"Map78_1", 110, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        second_party();
        set_int("story_flg", c.stage);
        flush();
        ASSERT_NE(open_class(c.cls, c.entry, c.entry), nullptr);
        g.advance_seconds(0.5);
        clear_scene_requests();
        set_int("ruura", 102);
        flush();
        ASSERT_TRUE(until_request(1.0)) << "the warp is carried out";
        EXPECT_EQ(scene_requests()[0].class_name, "Field10_1");
        EXPECT_EQ(scene_requests()[0].entry, 1);
        EXPECT_EQ(get_int("ruura"), 0);
        clear_scene_requests();
    }
}

}  // namespace
}  // namespace ril::test
