// The view pieces both battle screens build their panels, enemy slots and message from.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/battle/engine/BattleEngine.hpp"
#include "game/battle/view/EnemySlotView.hpp"
#include "game/battle/view/MessagePlacement.hpp"
#include "game/battle/view/PartyPanel.hpp"
#include "game/core/Common_data.hpp"
#include "game/core/Keys.hpp"
#include "harness/harness.hpp"

namespace ril::battle::view {
namespace {

using engine::Vec2;

TEST(BattleView, BarPercentIsEmptyForNoValueOrNoMaximum) {
    // A maximum of zero or less always means an empty bar: -5 of -10 would be 50 percent as a
    // plain ratio, but 0 is expected. An ordinary case is 3 of 4, giving 75.
    struct Case {
        int now, max;
        float percent;
    } cases[] = {{0, 10, 0}, {5, 0, 0}, {5, -3, 0}, {-5, -10, 0}, {3, 4, 75}, {16, 16, 100}, {37, 37, 100}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(bar_percent(c.now, c.max), c.percent) << c.now << "/" << c.max;
}

TEST(BattleView, PanelPointsFollowTheGrid) {
    // Slots fill two columns 320 apart and two rows 220 apart, so slot 4 lies at 160 + 320, 450 -
    // 220. Text in the right column sits one unit further left, at 479; text in the left column
    // does not shift.
    struct Case {
        int slot;
        bool text;
        Vec2 expected;
    } cases[] = {{1, false, {160, 450}}, {2, false, {480, 450}}, {3, false, {160, 230}}, {4, false, {480, 230}},
                 {2, true, {479, 450}},  {4, true, {479, 230}},  {3, true, {160, 230}}};
    for (const Case& c : cases)
        EXPECT_EQ(panel_point(c.slot, {160, 450}, c.text), c.expected) << c.slot << (c.text ? " text" : "");
    EXPECT_EQ(panel_number_y(3), 230.0f);
}

// Battle keeps its heights of two lines and more in the store; one line stays at its own height.
TEST(BattleView, StoredMessageHeightsFollowTheStore) {
    harness::Game g;
    Common_data::newgame_dataset();
    // These heights differ from the 644, 606 and 568 that a new game gives, so a result can match
    // only if it was read from the store.
    set_int(keys::battle_mes_pos(2), 640);
    set_int(keys::battle_mes_pos(3), 600);
    set_int(keys::battle_mes_pos(4), 560);
    // One line stays at 682 whatever is stored, and five lines use the entry for four, 560.
    const std::pair<const char*, int> cases[] = {{"a", 682}, {"a\nb", 640}, {"a\nb\nc", 600}, {"a\nb\nc\nd\ne", 560}};
    for (auto [text, y] : cases) {
        EXPECT_EQ(message_y(text, stored_message_heights()), y) << text;
        EXPECT_EQ(battle::mes_pos_y(text), y) << text;
    }
}

// Builds a panel on a layer of a running scene and compares places in the layer's child list,
// where a later child is drawn above an earlier one.
class PanelStyleTest : public ::testing::Test {
protected:
    // Each call makes a new layer and scene and points the members at them, so order() refers to
    // the panel built last. The figures cover a part-filled bar, 12 of 16 or 75 percent, and a bar
    // with no maximum.
    PartyPanel build(PanelStyle style) {
        layer = engine::make<engine::Layer>();
        scene = engine::Scene::create();
        scene->add_child(layer);
        g.run(scene);
        PanelMember m;
        m.slot = 2;
        m.portrait = "bc_img1.png";
        m.name = "Sid";
        m.lv = 3, m.now_hp = 12, m.max_hp = 16, m.now_mp = 0, m.max_mp = 0;
        return build_party_panel(layer, m, {}, style);
    }
    // Gives the node's index among the layer's direct children; a node that is not one of them
    // yields the number of children.
    int order(const engine::Node* n) const {
        const auto& c = layer->children();
        return static_cast<int>(std::find(c.begin(), c.end(), n) - c.begin());
    }

    harness::Game g;
    engine::Scene* scene = nullptr;
    engine::Layer* layer = nullptr;
};

TEST_F(PanelStyleTest, PlainPanelDrawsTheSelectionFrameAboveTheNumberAndHasNoStatusIcon) {
    // The empty braces leave both style options off.
    PartyPanel p = build({});
    EXPECT_EQ(p.ef2_img, nullptr);
    EXPECT_GT(order(p.waku_select), order(p.damage_label));
    EXPECT_EQ(p.hp_label->text(), "HP 12/16");
    EXPECT_FLOAT_EQ(p.hp_bar->percentage(), 75.0f);
    EXPECT_EQ(p.mp_bar->percentage(), 0.0f);
    EXPECT_EQ(p.lv_label->text(), "LV 3");
    EXPECT_EQ(p.name_label->position(), (Vec2{470, 480}));
    EXPECT_EQ(p.st_img[8]->position(), (Vec2{620, 390}));
}

TEST_F(PanelStyleTest, BattleStyleAddsTheStatusIconAndDrawsTheFrameBelowTheBars) {
    PanelStyle style;
    style.status_icon = true;
    style.select_below_bars = true;
    PartyPanel p = build(style);
    // Asserted, not just expected, because the next lines dereference the icon.
    ASSERT_NE(p.ef2_img, nullptr);
    EXPECT_FALSE(p.ef2_img->visible());
    EXPECT_EQ(p.ef2_img->position(), p.pc_img->position());
    // The frame comes directly after the HP text and, as the next check shows, before the HP bar,
    // so the bar covers it.
    EXPECT_EQ(order(p.waku_select), order(p.hp_label) + 1);
    EXPECT_LT(order(p.waku_select), order(p.hp_bar));
}

// The scale after the first 0.2 s and once the move is over (0.9 s at the longest).
TEST(BattleView, EnemyMotionsScaleAndSettle) {
    // Critical swells to 1.5 and is then scaled by 0.67, ending at 1.005 and not exactly 1; Normal
    // returns to 1, while Grow and Shrink stay at the size they reached.
    struct Case {
        EnemyMotion motion;
        float first, last;
    } cases[] = {{EnemyMotion::Critical, 1.5f, 1.5f * 0.67f},
                 {EnemyMotion::Normal, 1.25f, 1.0f},
                 {EnemyMotion::Grow, 1.25f, 1.25f},
                 {EnemyMotion::Settle, 1.0f, 0.8f},
                 {EnemyMotion::Shrink, 0.8f, 0.8f}};
    for (const Case& c : cases) {
        // A new game for each case keeps one motion from running on into the next.
        harness::Game g;
        engine::Scene* scene = engine::Scene::create();
        engine::Node* enemy = engine::Sprite::create("enemy1.png");
        scene->add_child(enemy);
        g.run(scene);
        play_enemy_motion(enemy, c.motion);
        g.advance_seconds(0.2);
        EXPECT_NEAR(enemy->scale(), c.first, 0.02f) << static_cast<int>(c.motion);
        // Brings the total to 1.2 s, past the longest move, hence the tighter tolerance.
        g.advance_seconds(1.0);
        EXPECT_NEAR(enemy->scale(), c.last, 0.001f) << static_cast<int>(c.motion);
        // Whatever the motion did on the way, the enemy has to end fully opaque.
        EXPECT_EQ(enemy->opacity(), 255);
    }
    // A null node must be accepted; the check is simply that the call returns.
    play_enemy_motion(nullptr, EnemyMotion::Normal);
}

}  // namespace
}  // namespace ril::battle::view
