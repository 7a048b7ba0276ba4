// The harness itself: start-up hook, finding and dumping nodes, isolation between games.
#include "harness/harness.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/files.hpp"
#include "engine/random.hpp"

namespace {

// Goes through the start-up hook, so the label looked up here is one the app itself put on screen.
// One frame is stepped before the lookups.
TEST(Harness, StartsTheAppAndFindsDumpsAndDrawsItsScene) {
    harness::Game g;
    ASSERT_TRUE(g.start_app());
    g.advance(1);
    engine::Node* title = g.find_text("Ril");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(harness::Game::shown(title));
    EXPECT_EQ(g.find_text_containing("Ri"), title);
    // The title sits in the middle of the 640 x 1136 design area: 640 / 2 = 320 and 1136 / 2 =
    // 568.
    engine::Vec2 c = harness::Game::centre(title);
    EXPECT_NEAR(c.x, 320, 1);
    EXPECT_NEAR(c.y, 568, 1);
    EXPECT_NE(g.dump().find("Label text \"Ril\" at (320, 568) opacity 255 z 1"), std::string::npos) << g.dump();

    // Written into the data folder so the picture goes away with the Game.
    std::string png = g.data_folder() + "title.png";
    ASSERT_TRUE(g.screenshot(png));
    EXPECT_TRUE(std::filesystem::file_size(png) > 0);
}

// Two games in turn: the first leaves a stored value, a drawn random number and a running scene
// behind, and the second must see none of them.
TEST(Harness, EachGameStartsCleanAndRemovesItsDataFolder) {
    std::string folder;
    std::uint32_t first_random;
    {
        harness::Game g;
        folder = g.data_folder();
        EXPECT_EQ(engine::data_folder(), folder);
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        g.store().set_int("gold", 50);
        // Drawn before the test does anything else random, since it is compared with the second
        // game's first draw.
        first_random = engine::random_u32();
        auto* s = engine::Scene::create();
        auto* hidden = engine::Sprite::create("x.png");
        hidden->set_tag(9);
        hidden->set_visible(false);
        s->add_child(hidden);
        g.run(s);
        // A hidden sprite is missed by find_picture and dump but still counted by
        // find_all_pictures and find_by_tag.
        EXPECT_EQ(g.find_picture("x.png"), nullptr);
        EXPECT_EQ(g.find_all_pictures("x.png").size(), 1u);
        EXPECT_EQ(g.find_by_tag(9).size(), 1u);
        EXPECT_EQ(g.dump().find("x.png"), std::string::npos);
    }
    // The inner scope has ended, so the first Game's destructor has already run.
    EXPECT_FALSE(std::filesystem::exists(folder));
    harness::Game g;
    EXPECT_EQ(g.store().get_int("gold"), 0);
    EXPECT_EQ(engine::random_u32(), first_random);  // same seed
    EXPECT_EQ(g.scene(), nullptr);
}

}  // namespace
