#pragma once
// Settings page of the party menu: the five option toggles with the timer keys they rewrite,
// the pad layout step, and where the closed-menu button sits for each pad layout.
#include <string>

#include "game/core/Common.hpp"

namespace ril::menu_rules {

// Option rows of the settings page, top to bottom.
enum SettingRow { kMoveSpeed = 0, kKaiwaSpeed = 1, kBattleSpeed = 2, kBattleEndSe = 3, kVoiceCancel = 4 };
inline constexpr int kSettingRows = 5;

// The stored key of a row ("move_speed" ...); empty for a row that does not exist.
const char* Setting_Key(int row);

// Toggles the row's option (0 becomes 1, any other value 0), rewrites the timer keys that go with
// it and flushes. Returns the new value; a row outside 0-4 changes nothing and returns -1.
int PushSetting(int row);

// Picture of the row's button for the stored value: any value but 0 shows the picture for 1.
std::string Setting_Btn_Picture(int row);

// Position of the closed-menu button for the stored "key_pos".
Point Key_Pos_Change();

}  // namespace ril::menu_rules
