// The harness itself: start-up hook, finding and dumping nodes, isolation between games.
#include "harness/harness.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/files.hpp"
#include "engine/random.hpp"

namespace {

TEST(Harness, StartsTheAppAndFindsDumpsAndDrawsItsScene) {
    harness::Game g;
    ASSERT_TRUE(g.start_app());
    g.advance(1);
    // The title starts on its splash; the download's progress label waits hidden.
    engine::Node* splash = g.find_picture("sr1_0.png");
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(harness::Game::shown(splash));
    engine::Vec2 c = harness::Game::centre(splash);
    EXPECT_NEAR(c.x, 320, 1);
    EXPECT_NEAR(c.y, 568, 1);
    engine::Node* progress = g.find_text("ダウンロード 0/14 終了");
    ASSERT_NE(progress, nullptr);
    EXPECT_FALSE(harness::Game::shown(progress));
    EXPECT_EQ(g.find_text_containing("0/14"), progress);
    EXPECT_NE(g.dump().find("Sprite \"sr1_0.png\" at (320, 568) opacity"), std::string::npos) << g.dump();
    EXPECT_EQ(g.dump().find("0/14"), std::string::npos) << "hidden nodes are not dumped";

    std::string png = g.data_folder() + "title.png";
    ASSERT_TRUE(g.screenshot(png));
    EXPECT_TRUE(std::filesystem::file_size(png) > 0);
}

TEST(Harness, EachGameStartsCleanAndRemovesItsDataFolder) {
    std::string folder;
    std::uint32_t first_random;
    {
        harness::Game g;
        folder = g.data_folder();
        EXPECT_EQ(engine::data_folder(), folder);
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        g.store().set_int("gold", 50);
        first_random = engine::random_u32();
        auto* s = engine::Scene::create();
        auto* hidden = engine::Sprite::create("x.png");
        hidden->set_tag(9);
        hidden->set_visible(false);
        s->add_child(hidden);
        g.run(s);
        EXPECT_EQ(g.find_picture("x.png"), nullptr);
        EXPECT_EQ(g.find_all_pictures("x.png").size(), 1u);
        EXPECT_EQ(g.find_by_tag(9).size(), 1u);
        EXPECT_EQ(g.dump().find("x.png"), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
    harness::Game g;
    EXPECT_EQ(g.store().get_int("gold"), 0);
    EXPECT_EQ(engine::random_u32(), first_random);  // same seed
    EXPECT_EQ(g.scene(), nullptr);
}

}  // namespace
