/*
 * Checks the settings rules straight on the store, without a screen. PushSetting flips the stored
 * option of a row, returns the new value and, for the speed rows, rewrites the timer keys that go
 * with it. The button picture and the place of the menu button are worked out from stored values
 * alone.
 */
#include "game/services/rules/MenuSettings.hpp"
#include "RulesFixture.hpp"

using namespace ril;
using namespace ril::menu_rules;

class SettingsTest : public RulesTest {};

TEST_F(SettingsTest, EachToggleRewritesItsTimerKeys) {
    struct Case {
        int row;
        int before;
        int after;
        const char* timer;
        float value;
    };
    const Case cases[] = {
        {kMoveSpeed, 1, 0, "pcmove", 0.2f},   {kMoveSpeed, 1, 0, "amove", 0.18f},
        {kMoveSpeed, 0, 1, "pcmove", 0.135f}, {kMoveSpeed, 0, 1, "amove", 0.115f},
        {kKaiwaSpeed, 1, 0, "kaiwa", 0.05f},  {kKaiwaSpeed, 0, 1, "kaiwa", 0.01f},
        {kBattleSpeed, 0, 1, "at_wait", 0.3f}, {kBattleSpeed, 1, 0, "at_wait", 0.8f},
        // A value other than 0 or 1 counts as on and becomes 0.
        {kBattleSpeed, 7, 0, "at_wait", 0.8f},
    };
    for (const Case& c : cases) {
        // The framework runs SetUp once per test, so it is called again here to prepare each case.
        SetUp();
        S(Setting_Key(c.row), c.before);
        const long flushes = engine::store().flush_count();
        EXPECT_EQ(PushSetting(c.row), c.after);
        EXPECT_EQ(I(Setting_Key(c.row)), c.after);
        EXPECT_FLOAT_EQ(get_float(c.timer), c.value) << c.timer << " from " << c.before;
        // The change must be flushed by PushSetting itself, not left for a later save.
        EXPECT_GT(engine::store().flush_count(), flushes);
    }
}

TEST_F(SettingsTest, SoundTogglesTouchNoTimer) {
    set_float("at_wait", 0.8f);
    EXPECT_EQ(PushSetting(kBattleEndSe), 1);
    EXPECT_EQ(PushSetting(kVoiceCancel), 1);
    EXPECT_EQ(PushSetting(kVoiceCancel), 0);
    EXPECT_EQ(I("battle_end_se"), 1);
    EXPECT_FALSE(engine::store().has("pcmove"));
    EXPECT_FALSE(engine::store().has("kaiwa"));
    // Rows run from 0 to 4; a row outside them returns -1.
    EXPECT_EQ(PushSetting(5), -1);
    EXPECT_EQ(PushSetting(-1), -1);
}

TEST_F(SettingsTest, ButtonPictureFollowsTheValue) {
    S("move_speed", 1);
    S("battle_end_se", 0);
    S("voice_cancel", 3);
    // The two speed rows checked here show picture 1 when on and 2 when off. The sound rows use 4
    // for on and 3 for off, and the stored 3 counts as on.
    EXPECT_EQ(Setting_Btn_Picture(kMoveSpeed), "setting_btn1.png");
    EXPECT_EQ(Setting_Btn_Picture(kKaiwaSpeed), "setting_btn2.png");  // unset reads 0
    EXPECT_EQ(Setting_Btn_Picture(kBattleEndSe), "setting_btn3.png");
    EXPECT_EQ(Setting_Btn_Picture(kVoiceCancel), "setting_btn4.png");
}

TEST_F(SettingsTest, TheMenuButtonSitsBesideThePadOfTheStoredLayout) {
    // The layout is chosen on the title page; the menu's button is at y 410, x 335 for layout 1,
    // 305 for layout 3 and 205 otherwise (unset and damaged values too).
    struct Case {
        int key_pos;  // -99: never written
        float x;
    } cases[] = {{-99, 205}, {1, 335}, {2, 205}, {3, 305}, {0, 205}, {4, 205}, {-1, 205}, {2147483647, 205}};
    for (const Case& c : cases) {
        // The first case leaves the key unwritten to cover a store without a chosen layout.
        if (c.key_pos != -99) S("key_pos", c.key_pos);
        EXPECT_EQ(Key_Pos_Change().x, c.x) << c.key_pos;
        EXPECT_EQ(Key_Pos_Change().y, 410) << c.key_pos;
    }
}
