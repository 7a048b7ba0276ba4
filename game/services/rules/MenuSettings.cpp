/*
 * Maps each settings row to its stored key and button pictures, and toggles it along with any
 * timer values that depend on it.
 */
#include "game/services/rules/MenuSettings.hpp"

#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"

namespace ril::menu_rules {

namespace {

struct SettingInfo {
    const char* key;
    const char* picture_on;   // value not 0
    const char* picture_off;  // value 0
};

// Indexed by SettingRow, so the order must match that enum.
constexpr SettingInfo kSettings[kSettingRows] = {
    {"move_speed", "setting_btn1.png", "setting_btn2.png"},
    {"kaiwa_speed", "setting_btn1.png", "setting_btn2.png"},
    {"battle_speed", "setting_btn1.png", "setting_btn2.png"},
    {"battle_end_se", "setting_btn4.png", "setting_btn3.png"},
    {"voice_cancel", "setting_btn4.png", "setting_btn3.png"},
};

bool valid_row(int row) { return row >= 0 && row < kSettingRows; }

}  // namespace

const char* Setting_Key(int row) { return valid_row(row) ? kSettings[row].key : ""; }

// A stored 0 becomes 1 and selects the smaller timer values: for row 0, pcmove goes from 0.2 to
// 0.135 and amove from 0.18 to 0.115. Option and timers share one flush at the end, and the last
// two rows have no timers.
int PushSetting(int row) {
    if (!valid_row(row)) return -1;
    const char* k = kSettings[row].key;
    const int value = get_int(k) == 0 ? 1 : 0;
    set_int(k, value);
    switch (row) {
        case kMoveSpeed:
            set_float(stored::pcmove, value == 1 ? 0.135f : 0.2f);
            set_float(stored::amove, value == 1 ? 0.115f : 0.18f);
            break;
        case kKaiwaSpeed:
            set_float(stored::kaiwa, value == 1 ? 0.01f : 0.05f);
            break;
        case kBattleSpeed:
            set_float(stored::at_wait, value == 1 ? 0.3f : 0.8f);
            break;
        default:
            break;
    }
    flush();
    return value;
}

std::string Setting_Btn_Picture(int row) {
    if (!valid_row(row)) return {};
    return get_int(kSettings[row].key) != 0 ? kSettings[row].picture_on : kSettings[row].picture_off;
}

// Only x varies; any key_pos other than 1 or 3 gets the default position.
Point Key_Pos_Change() {
    switch (key_pos()) {
        case 1:
            return {335, 410};
        case 3:
            return {305, 410};
        default:
            return {205, 410};
    }
}

}  // namespace ril::menu_rules
