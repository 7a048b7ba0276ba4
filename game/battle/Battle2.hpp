#pragma once
// The scripted battle: the combat tutorial of the opening castle (story stage 0) and the
// auto-played fight at the altar (story stage 8). It looks and is commanded like a battle but
// has its own small rules: no spells, no escape, enemies that always hit for 0, no deaths, no
// rewards, nothing written back. Its screen lives in `bc2`.
#include <array>
#include <string>

#include "engine/node.hpp"
#include "game/battle/scripted/Battlecls2.hpp"

namespace ril {

class Battle2 : public engine::Layer {
public:
    // Resets `bc2`, makes the service object, the scene and the layer; the caller shows it.
    static engine::Scene* createScene();
    // The layer after its set-up, or null when the set-up fails.
    static Battle2* create();

    Battle2() = default;
    ~Battle2() override;
    virtual bool init();
    virtual bool touch_began(const engine::Touch* touch);
    virtual void effect_anime(float dt);
    virtual void auto_battle(float dt);
    virtual void auto_mes(float dt);

    // Buttons.
    void PushMenu(engine::Node* sender);
    void PushPc(engine::Node* sender);
    void PushComa1(engine::Node* sender);
    void PushComa2(engine::Node* sender);
    void PushComa3(engine::Node* sender);
    void PushComa4(engine::Node* sender);
    void PushEnemy(engine::Node* sender);
    void SelectItem(engine::Node* sender);
    void PushNext(engine::Node* sender);
    void PushReturn(engine::Node* sender);

    void Set_Mes_Pos(const std::string& text);
    void HpMpba_Set(int slot, int now, int max, int kind);

    bool anime_flg = false;
    bool mes_wait = false;
    int story_no = 0;
    int phase = 0;
    int now_pc = 0;
    std::array<int, 5> pc_no{};
    std::array<int, 5> now_hp{}, max_hp{}, now_mp{}, max_mp{}, at{}, df{}, sp{}, lv{};
    std::array<int, 8> damage{};
    std::array<std::string, 8> name{};
    std::array<int, 8> enemy_no{};
    std::array<int, 8> e_hp{}, e_df{}, e_sp{};
    std::array<int, 3> egr{};
    int enemy_cnt = 0;
    int enemy_x_left = 0, enemy_x_right = 0;
    int sel_item = 0;
    int pc_max = 0;
    int list_keep = 0, list_page = 0, list_sel = 0, list_sel_page = 0, list_sel_row = 0;
    int sel_target = 0, sel_pc = 0;
    std::array<int, 8> ktype{}, khani{}, ktaisyou{};
    std::array<std::array<int, 4>, 8> group_target{};
    std::array<int, 8> mahou_no{}, dougu_no{}, dougu_pos{};
    std::array<int, 8> buki_syurui{};
    std::array<int, 8> dougu_kind{}, dougu_syurui{};
    std::array<int, 8> buki_ef{};
    std::array<int, 7> junban{};
    int junban_no = 0;
    int mes_step = 0;
    int ef_last = 0, ef_frame = 0, ef_no = 0, ef_kind = 0;
    int ef2_last = 0, ef2_frame = 0, ef2_no = 0;
    int damage_anime = 0;
    int script_step = 0;

private:
    // Set-up pieces.
    void Enemy_Select();
    void Enemy_Data_Set(int slot);
    void Enemy_Posision_Set(int slot);
    void Enemy_Posision_Set2(int slot, int x);
    void Member_Panel_Set(int slot);
    void Window_Set();

    // The tutorial's line step.
    void kaiwa_select();
    void top_menu();
    void message_shown();

    // Commands, turns and effects.
    void Coma_True_Flase(bool shown);
    void Item_List_Draw();
    void Koudou_End_Check();
    void Next_Koudou();
    void Turn_End();
    void Player_Attack();
    void Enemy_Attack();
    void attack_event();
    void heal_event();
    void enemy_event();
    void Enemy_Damage_Calculation(int target, int attacker);
    void Player_Damage_Calculation(int target);
    void Player_kaihuku_Calculation(int target);
    void Player_kaihuku_End();
    void Damage_Anime_End();
    void rise_number(int slot);
    bool enemy_in_range(int slot) const;
    bool member_in_range(int slot) const;
    bool members_hit() const;
    bool live() const;

    int acting_count_ = 0;  // actors of the turn in `junban`
};

// Makes Battle2 known to the scene registry.
void register_battle2_scene();

}  // namespace ril
