// People actors: two frames a facing at 0.5 s, turning, pausing, drawing order; the area layer.
#include <gtest/gtest.h>

#include "game/core/Keys.hpp"
#include "game/scenes/AreaLayer.hpp"
#include "game/scenes/Human.hpp"
#include "harness/harness.hpp"

namespace ril::test {
namespace {

// Each test starts with its own game, running a scene whose one child is an empty layer. person()
// fills that layer and cell() reads back what a figure shows, so the tests check sheet cells
// rather than animation names.
class HumanTest : public ::testing::Test {
protected:
    void SetUp() override {
        layer = engine::Layer::create();
        auto* scene = engine::Scene::create();
        scene->add_child(layer);
        g.run(scene);
    }
    // The digit ending the name repeats the actor's number, as in "LEFT3" for number 3. The actor
    // goes into the layer itself, while its visible sprite is reached through figure().
    Human* person(int number, const std::string& name, const char* sheet = "npc2.png") {
        Human* h = Human::create(sheet, number);
        h->setPosition({112, 180});
        h->addParent(layer, name);
        layer->add_child(h);
        return h;
    }
    // The sheet cell a figure shows: column 0/1, row 0 front, 1 right, 2 back, 3 left.
    static std::pair<int, int> cell(const Human* h) {
        // Cells are 45 wide and 90 high, so a rect starting at (45, 270) gives {1, 3}.
        engine::Rect r = h->figure()->texture_rect();
        return {static_cast<int>(r.x) / 45, static_cast<int>(r.y) / 90};
    }
    harness::Game g;
    engine::Layer* layer = nullptr;
};

TEST_F(HumanTest, AlternatesTheTwoFramesOfItsFacingEveryHalfSecond) {
    Human* h = person(3, "LEFT3");
    EXPECT_EQ(cell(h), (std::pair{0, 3}));
    std::vector<std::pair<int, int>> seen;
    for (int i = 0; i < 4; ++i) {
        // Samples fall at frames 15, 45, 75 and 105, midway between the switches at 30, 60 and 90,
        // so being a frame early or late cannot change the result.
        g.advance(15);  // half a second at a time, sampled mid-frame
        seen.push_back(cell(h));
        g.advance(15);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {0, 3}, {1, 3}}));
    EXPECT_EQ(h->figure()->position(), (engine::Vec2{112, 180}));
}

TEST_F(HumanTest, TurnsAtOnceAndStandsStillWhenStopped) {
    Human* h = person(5, "FRONT5");
    // Frame 40 lies past the first switch at 30, so column 1 is showing. Turning from there proves
    // that the new facing restarts at column 0 instead of carrying the old column over.
    g.advance(40);
    EXPECT_EQ(cell(h), (std::pair{1, 0}));
    h->ranAnime("BACK5");
    g.advance(1);
    EXPECT_EQ(cell(h), (std::pair{0, 2}));  // the new facing from its first frame

    h->stopAnime();
    auto frozen = cell(h);
    g.advance(120);
    EXPECT_EQ(cell(h), frozen);
    EXPECT_EQ(h->figure()->picture(), "npc2.png");  // still on screen
    EXPECT_TRUE(harness::Game::shown(h->figure()));
    h->ranAnime("BACK5");
    g.advance(1);
    EXPECT_EQ(cell(h), (std::pair{0, 2}));
    h->setVis(false);
    // With the frame above, 31 frames have passed since the restart, one past the switch at 30.
    g.advance(30);
    EXPECT_EQ(cell(h), (std::pair{1, 2}));  // hidden people keep stepping
}

TEST_F(HumanTest, ATurnedPersonKeepsItsNewFacingWhileSteppingAndWhenStopped) {
    Human* h = person(5, "FRONT5");
    g.advance(20);
    h->ranAnime("LEFT5");
    // Checking every one of the 150 frames, five switches long, catches even a single frame that
    // falls back to the front row.
    for (int i = 0; i < 150; ++i) {
        g.advance(1);
        ASSERT_EQ(cell(h).second, 3) << "frame " << i;
    }
    h->stopAnime();
    EXPECT_EQ(cell(h).second, 3);
    g.advance(60);
    EXPECT_EQ(cell(h).second, 3);
}

TEST_F(HumanTest, NumbersOrderTheFiguresAndNamesAreShared) {
    Human* two = person(2, "FRONT2");
    Human* three = person(3, "FRONT3", "npc19.png");
    EXPECT_EQ(two->figure()->z(), -2);
    EXPECT_EQ(three->figure()->z(), -3);
    // A later actor with number 2 replaces the named animations for every later lookup.
    Human::create("npc7.png", 2);
    // The name is looked up again here, so a figure made from npc2.png changes sheet. Number 3
    // keeps its own because its names end in another digit.
    two->ranAnime("RIGHT2");
    g.advance(1);
    EXPECT_EQ(two->figure()->picture(), "npc7.png");
    EXPECT_EQ(cell(two), (std::pair{0, 1}));
    EXPECT_EQ(three->figure()->picture(), "npc19.png");
}

TEST(AreaLayerTest, BuildingClearsTheEntryAndBattleKeysAndShowsAnEmptyCaption) {
    harness::Game g;
    // Both keys start nonzero, so the zeros read below must come from building the area. The
    // default of -1 tells a stored 0 from a key that is absent.
    set_int("start_pos", 7);
    set_int("battle_flg", 1);
    g.run(AreaLayer::scene(), true);
    EXPECT_EQ(g.store().get_int("start_pos", -1), 0);
    EXPECT_EQ(g.store().get_int("battle_flg", -1), 0);
    ASSERT_NE(ar.area_label, nullptr);
    EXPECT_EQ(ar.area_label->text(), "");
    EXPECT_EQ(ar.area_label->style().outline, 7);
}

}  // namespace
}  // namespace ril::test
