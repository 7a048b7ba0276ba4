#pragma once
// The game's one service object. It keeps no state of its own: every operation reads and writes
// the process store (game/core/Keys.hpp), the audio engine and the random source. The members are
// constants fixed at construction.
#include <string>
#include <string_view>

#include "game/core/LangTables.hpp"

namespace ril {

// A point of the tile map (x to the right, y upwards).
struct Point {
    float x = 0.0f;
    float y = 0.0f;
    bool operator==(const Point&) const = default;
};

class Common {
public:
    Common() = default;
    ~Common() {}

    // Message window placement (the anchor is the leader's position when a talk starts).
    const int mes_ofs_x = 270;
    const int mes_ofs_y = 150;
    const int name_ofs_x = 310;
    const int name_ofs_y = 115;
    const int namewin_ofs_x = 210;
    const int namewin_ofs_y = 130;
    const int voice_ofs_x = 70;
    const int select_ofs_y = 320;
    // Japanese speaker names.
    const char* const chara_name1 = "シ ド";
    const char* const chara_name2 = "ルーシェ";
    const char* const chara_name3 = "クラック";
    const char* const chara_name4 = "ディゼ";
    const char* const chara_name5 = "クロウリー";
    const char* const chara_name6 = "ロビカ";
    const char* const chara_name7 = "カーヤ";
    const char* const chara_name8 = "ソルヴィーテ";
    const char* const takara_enemy_mes = "宝箱の中からモンスターが現れた！";
    const char* const takara_enemy_mes_en = "A monster appeared from the treasure box!";

    // --- message layout and walking -------------------------------------------------------
    // y of a message label for a window anchored at y, by the text's line breaks.
    int setMessageWindow(std::string text, int y);
    // Leader's next walk code from the current one and the pad ("move").
    int moveReturn(int code);
    // Next frame within the code's own direction (0 for a code outside 1-16).
    int moveReturn2(int code);
    // Two-frame toggle of scripted actors.
    int moveReturn3(int code);
    // The point whose tile decides whether a step to `position` is blocked.
    Point posAdjustment(Point position, int code, int last_code);
    // Reset run by every place scene's build; records the scene as the one to resume.
    void view_init(int map_id);
    // 1 when the leader at (px, py) facing `code` may talk to / open the object at (ox, oy).
    int bikuriCheck(float px, float py, float ox, float oy, int code, int kind, int from_above,
                    int from_left, int from_right);

    // --- sound ------------------------------------------------------------------------------
    void bgm_select(const std::string& file);
    void bgm_ending(const std::string& file);
    void se_select(const std::string& file);
    // 1 when the voice of line `line` of the current voice scene started.
    int voice_select(int line);

    // --- inventory and equipment ------------------------------------------------------------
    int Item_Icon_Select(int id);
    int emark_check(int chara, int slot);
    int emark_set(int chara, int id);
    int item_max_check();
    void com_item_delete(int slot, int count, int chara);
    // com_item_delete without the flush, for an action that flushes its whole state once.
    void bag_remove(int slot, int count, int chara);
    std::string Get_Soubi_St(int id);
    int soubi_check(int chara, int id);
    int soubi_check2(int group, int id);
    int seiken_soubi(int chara, int id);

    // --- encounters, purse, warps, inn ----------------------------------------------------
    int battle_check(int x, int y, int code);
    void max_lilcoin_check();
    // Warps chosen in the menu ("ruura"). Return true when a scene change was started; on false
    // (no warp pending or a number no table knows) the caller keeps its own scene running.
    bool rapido();
    bool rapido2();
    // The night at an inn: heals the party and takes the price from the purse in force, or from
    // `purse` when given, in one flush.
    void yado(int price);
    void yado(int price, const std::string& purse);

    // --- chests -----------------------------------------------------------------------------
    std::string takarabako(int item);
    // The same pick-up with the bool key `flag` set true in the item's flush (only when given).
    std::string takarabako(int item, std::string_view flag);
    // The party slot a pick-up goes to (the first with room in its bag), 0 when none has room.
    int takarabako_slot();
    // A pick-up's writes alone, no sound and no flush (a battle's drop, stored with its rewards
    // and told later): the message, whether the item was taken, whether its sound is due.
    struct Pickup {
        std::string message;
        bool taken = false, sound = false;
    };
    Pickup takarabako_take(int item);
    std::string takarabako2(int amount, const std::string& text);
    void takara_enemy_deta(int eno5, int eno6, int eno7, int egr1, int egr2, int egr3,
                           int enemy_cnt, int x, int y, int code);

    // --- story state, party pictures, spells ----------------------------------------------
    int crack_check();
    int story_flg_check();
    std::string GetPlayerSprite(int slot, int code);
    void sido_mahou_check(int chara, int spell);
    void crack_mahou_check();

    // --- texts --------------------------------------------------------------------------------
    std::string area_name();
    std::string story_hint();
    void lang_change_jp() { ril::lang_change_jp(); }
    void lang_change_eng() { ril::lang_change_eng(); }

    // --- check-in -----------------------------------------------------------------------------
    int gps_check(int area, int spot, double latitude, double longitude);

    // --- experience and joining members -----------------------------------------------------
    int lvup_exp_check(int chara, int level);
    void member_level_set(int chara);
};

}  // namespace ril
