// The map-id table of continue and the revival towns.
#include <gtest/gtest.h>

#include "game/core/registry/SceneRegistry.hpp"

namespace ril {

// The entry cannot be computed from the id: 300 and 301 both give entry 0 of Map10_1, 302 gives 2
// and 331 gives 30.
TEST(SceneRegistryTables, MapIdsResumeTheirClass) {
    struct Case {
        int id;
        const char* cls;
        int entry;
    } cases[] = {{1, "Map1", 0},        {5, "Map2_1", 0},     {44, "Map24_1", 0},
                 {93, "Map38_1", 0},    {96, "Map38_1", 3},   {135, "Map55_1", 0},
                 {172, "Map72_1", 0},   {253, "Map108_1", 0}, {270, "Map111_1", 0},
                 {300, "Map10_1", 0},   {301, "Map10_1", 0},  {302, "Map10_1", 2},
                 {331, "Map10_1", 30},  {400, "Field1", 0},   {420, "Field13_5", 0},
                 {532, "Map113_1", 0},  {600, "Map115_1", 0}, {700, "Map116_1", 0},
                 {702, "Map116_1", 2}};
    for (const Case& k : cases) {
        auto t = map_target(k.id);
        ASSERT_TRUE(t) << k.id;
        EXPECT_STREQ(t->class_name, k.cls) << k.id;
        EXPECT_EQ(t->entry, k.entry) << k.id;
    }
    // Most of these lie right beside a known id, such as 271 after 270 or 399 before 400, so a
    // range that is one too wide fails here.
    for (int id : {0, -1, 271, 299, 332, 399, 421, 499, 533, 599, 601, 699, 703, 100000})
        EXPECT_FALSE(map_target(id)) << id;
}

// Numbers outside 2 to 30 fall back to "Map1", so the caller gets a town for a zero or negative
// value too.
TEST(SceneRegistryTables, RevivalTowns) {
    EXPECT_STREQ(revival_town(2), "Map3_1");
    EXPECT_STREQ(revival_town(17), "Map62_1");
    EXPECT_STREQ(revival_town(30), "Map105_1");
    for (int v : {1, 0, 31, -5, 1000}) EXPECT_STREQ(revival_town(v), "Map1") << v;
}

}  // namespace ril

namespace ril {

TEST(SceneRegistry, RequestsReachTheOpenerAndTheLog) {
    clear_scene_requests();
    std::vector<SceneRequest> seen;
    // The lambda holds a reference to the local seen, so the opener must be removed before this
    // test returns.
    set_scene_opener([&](const SceneRequest& r) { seen.push_back(r); });
    EXPECT_TRUE(open_map(302, 1.0f));
    EXPECT_FALSE(open_map(399, 1.0f));
    EXPECT_FALSE(open_scene("", 0, 1.0f));
    set_scene_opener(nullptr);
    // An unknown id and an empty class name return false and reach neither the opener nor the log.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], (SceneRequest{"Map10_1", 2, 1.0f}));
    EXPECT_EQ(scene_requests(), seen);
    clear_scene_requests();
}

TEST(SceneRegistry, FactoriesByClassName) {
    EXPECT_EQ(scene_factory("Field1_unbuilt"), nullptr);
    // A lambda without captures converts to a plain function pointer, which lets the lookup be
    // compared with it.
    SceneFactory f = [](int) -> engine::Scene* { return nullptr; };
    register_scene("Field1_unbuilt", f);
    EXPECT_EQ(scene_factory("Field1_unbuilt"), f);
}

}  // namespace ril
