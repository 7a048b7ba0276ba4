// The money display on screen: the purse in force and the refreshers.
#include <gtest/gtest.h>

#include "game/core/Hooks.hpp"
#include "game/core/Keys.hpp"
#include "game/services/GoldLayer.hpp"
#include "harness/harness.hpp"

namespace ril::test {
namespace {

TEST(GoldLayerTest, ShowsThePurseInForceAndAbsentValuesAsZero) {
    harness::Game g;
    g.run(GoldLayer::scene(), true);
    EXPECT_NE(g.find_text("0 R"), nullptr);  // no purse stored
    EXPECT_EQ(go.orb_label->text(), "×0");
    EXPECT_EQ(go.ruby_label->text(), "×0");

    set_int("gold", 9999999);
    set_int("gold2", 120);
    set_int("ruby", 4);
    struct Row {
        int story;
        const char* text;
    } rows[] = {{83, "9999999 R"}, {84, "120 R"}, {124, "120 R"}, {125, "9999999 R"}};
    for (const auto& r : rows) {
        set_int("story_flg", r.story);
        g.run(GoldLayer::scene(), true);
        EXPECT_EQ(go.gold_label->text(), r.text) << r.story;
    }
    EXPECT_EQ(go.ruby_label->text(), "×4");
}

TEST(GoldLayerTest, RefreshersReachTheLiveDisplayFromAnyObject) {
    harness::Game g;
    g.run(GoldLayer::scene(), true);
    set_int("gold", 350);
    set_int("orb", 2);
    GoldLayer bare;  // never built nor shown
    bare.Set_Gold();
    bare.Set_Orb();
    EXPECT_EQ(go.gold_label->text(), "350 R");
    EXPECT_EQ(go.orb_label->text(), "×2");
    set_int("gold", 10);
    Hooks::gold_set_gold();  // what the inn and the chests call
    EXPECT_EQ(go.gold_label->text(), "10 R");
    g.run(engine::Scene::create(), true);  // the display goes with its scene
    GoldLayer::Set_Gold();
    EXPECT_EQ(go.gold_label, nullptr);
    Hooks::reset();
}

}  // namespace
}  // namespace ril::test
