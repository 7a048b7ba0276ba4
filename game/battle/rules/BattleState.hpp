#pragma once
// The battle's working state: the party copy, the enemies, the commands and the turn counters of
// one fight. The rules of game/battle/rules read and write it; the battle scene owns one and
// mirrors it on screen. Arrays are indexed by slot: 1-4 the party members in the order of
// "member1".."member4", 5-7 the enemies (5 centre, 6 left, 7 right); entry 0 is unused.
#include <array>
#include <string>
#include <vector>

namespace ril::battle {

constexpr int kSlots = 8;         // slot numbers 0-7
constexpr int kTaisei = 32;       // attribute entries per slot
constexpr int kMahouList = 51;    // battle spell list, counted from 1
constexpr int kFirstEnemy = 5;
constexpr int kLastEnemy = 7;

// One level gained at the battle's end: what Lvup_Gain left in the battle's record for its slot,
// kept until the level's messages tell it.
struct LevelUp {
    int slot = 0;
    int lv = 0, old_hp = 0, old_mp = 0, pw = 0, mi = 0, old_sp = 0, mahoucnt = 0;
    int stup_hp = 0, stup_mp = 0, stup_at = 0, stup_df = 0, stup_sp = 0;
    int get_mahou1 = 0, get_mahou2 = 0;
    int max_hp = 0, max_mp = 0;
    std::string message;
};

// Colour of a damage or healing number.
enum class NumColor { None, Red, Cyan, Green };

// What the rules ask of the screen. The scene implements these; tests record them. Every call
// is made at the point of the rule where the screen has to react.
struct BattleHooks {
    virtual ~BattleHooks() = default;
    virtual void mes_wait() {}                 // a message must stay its minimum time
    virtual void battle_end_check() {}         // someone fell: is the battle decided?
    virtual void se(const std::string&) {}     // play a sound effect
    virtual void member_down(int) {}           // knocked-out mark shown, icons hidden
    virtual void member_revived(int) {}        // knocked-out mark hidden
    virtual void enemy_fade_out(int) {}        // a beaten enemy's picture fades out over 1 s
    virtual void enemy_hide(int) {}            // the enemy's picture disappears at once
    virtual void enemy_revived(int) {}         // the enemy's picture shows again at once
    virtual void critical_picture(int) {}      // the critical-hit picture of a member
    virtual void weapon_animation(int) {}      // a member's attack animation (by buki_ef)
    virtual void spell_animation(int) {}       // a member's spell or item animation
    virtual void support_animation(int) {}     // the healing channel (picture 99)
    virtual void enemy_hit_animation(int) {}   // an enemy's attack or spell on the members
    virtual void enemy_support_animation(int) {}  // an enemy's healing on the enemies
    virtual void poison_shown() {}             // top menu hidden, message window shown
};

struct BattleState {
    BattleHooks* hooks = nullptr;  // null: no screen (the rules still run)

    bool return_flg = false;
    bool anime_flg = false;
    bool mes_wait = false;
    int story_no = 0;
    int phase = 0;
    int now_pc = 0;

    // Party slots.
    std::array<int, kSlots> pc_no{}, now_hp{}, max_hp{}, now_mp{}, max_mp{}, old_hp{}, old_mp{};
    std::array<int, kSlots> at{}, df{}, sp{}, old_sp{}, pw{}, mi{}, lv{}, mahoucnt{}, exp{}, buki{};
    std::array<std::string, kSlots> job{};

    // Every slot.
    std::array<int, kSlots> damage{}, hansya_damage{};
    std::array<std::string, kSlots> name{};

    // Enemy slots.
    std::array<int, kSlots> enemy_no{}, e_hp{}, e_max_hp{}, e_at{}, e_df{}, e_sp{};
    std::array<int, kSlots> e_exp{}, e_gold{}, e_drop{}, e_drop_rate{}, enemy_img{};
    std::array<int, 3> egr{};
    std::array<std::array<int, kTaisei>, kSlots> taisei{};
    int enemy_cnt = 0;
    int enemy_x_left = 0, enemy_x_right = 0;
    std::array<int, kSlots> enemy_x{};   // x of each enemy slot's picture
    std::array<int, kSlots> size_class{};

    int ai_roll = 0;
    int sel_mahou = 0;
    int pc_max = 1;
    int list_keep = 0, list_page = 0, list_page_max = 0, list_sel = 0, list_sel_page = 0;
    int list_sel_row = -1;
    int sel_target = 0, sel_pc = 0;
    std::array<int, kMahouList> mahou_list{};
    int mahou_cnt = 0, sel_mp = 0;

    // Commands.
    std::array<int, kSlots> ktype{}, khani{}, ktaisyou{};
    std::array<std::array<int, 4>, kSlots> group_target{};
    std::array<int, kSlots> mahou_no{}, hansya_mahou{}, dougu_no{}, dougu_pos{};
    std::array<int, kSlots> buki_syurui{}, buki_ef{}, dougu_kind{}, dougu_syurui{};

    // Turn.
    std::array<int, 7> junban{};
    int junban_no = -1;
    int mes_step = 0;
    int end_step = 1;
    int end_kind = 0;
    int critical = 0;
    int e_attack_kind = 0;
    bool enemy_act_flg = false;
    int drop_item = 0;
    int turn_cnt = 0;
    bool enemy_safe_flg = false, pc_safe_flg = false;

    // Level-up step.
    int lvup_pc = 0;
    int stup_hp = 0, stup_mp = 0, stup_at = 0, stup_df = 0, stup_sp = 0;
    int get_mahou1 = 0, get_mahou2 = 0;
    int lvup_max_hp = 0, lvup_max_mp = 0;  // the slot's maximums with the new level
    std::vector<LevelUp> lvups;            // stored with the rewards, told in order
    std::size_t lvups_told = 0;

    // What the screen shows of the rules' results: the message text (lines are appended to
    // it), each party slot's action label, and the colour of each slot's number.
    std::string mes;
    std::array<std::string, kSlots> koudou{};
    std::array<NumColor, kSlots> num_color{};

    BattleHooks& h();
    bool is_enemy(int slot) const { return slot >= kFirstEnemy && slot <= kLastEnemy; }
    bool is_member(int slot) const { return slot >= 1 && slot < pc_max && slot <= 4; }
    // Current HP of any slot (party or enemy).
    int hp_of(int slot) const;
};

}  // namespace ril::battle
