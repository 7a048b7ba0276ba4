#pragma once
// The turn engine of a battle: set-up from the store, command input, the turn in speed order,
// the members' and enemies' action steps, the animation tick, the end of the battle with its
// rewards, level-ups and write-back, and the route back to a place scene. Plain code over the
// store and the random source; a BattleView does what takes time, BattleScreen holds what is
// shown. Names follow the battle's own (`Next_Koudou`, `Battle_Retuen`).
#include <string>

#include "game/battle/engine/BattleView.hpp"
#include "game/battle/rules/BattleState.hpp"
#include "game/core/Common.hpp"

namespace ril {
struct StoryReturn;
}

namespace ril::battle {

// y of the message label for a text, by its line count.
int mes_pos_y(const std::string& text);
// Prompt texts 1-5 of the command input.
std::string prompt_text(int number);
// The place an ordinary return opens for a "lastmap" (null for ids outside the table).
const char* battle_return_class(int lastmap);

class BattleEngine : public BattleHooks {
public:
    explicit BattleEngine(BattleView* view = nullptr);
    BattleEngine(const BattleEngine&) = delete;
    BattleEngine& operator=(const BattleEngine&) = delete;

    BattleState b;
    BattleScreen screen;

    // The rules' set-up (party, bag copies, music, line-up), the background, and the screen
    // state of the opening message.
    void init();

    // ---- input -----------------------------------------------------------------------------
    void touch_began();
    void PushMenu(int tag);
    void PushPc(int slot);
    void PushComa1();
    void PushComa2();
    void PushComa3();
    void PushComa4();
    void PushEnemy(int slot);
    void PushReturn();
    void PushSpeed();
    void PushNext(bool next_page);
    void SelectItem(int row);

    // ---- timers and call-backs -----------------------------------------------------------
    void effect_anime();
    void auto_mes();
    void auto_mes2();
    void Damage_Anime_End();
    void se_end();

    // ---- turn ------------------------------------------------------------------------------
    void Koudou_End_Check();
    void Next_Koudou();
    void Player_Attack();
    void Enemy_Attack();
    void MesWait();
    void Set_Mes_Pos(const std::string& text);
    void Set_Mes_Pos(int prompt);

    // ---- end of battle ---------------------------------------------------------------------
    void Battle_End_Check();
    void Get_Exp();
    void Drop_Roll();
    void Battle_End_Deta_Set();
    void Lvup_Check();
    void Death_Retuen();
    void Battle_Retuen();
    void Select_Return_Map();

    float effect_interval() const;
    float message_interval() const;

    // BattleHooks: what the rules ask of the screen.
    void mes_wait() override { MesWait(); }
    void battle_end_check() override { Battle_End_Check(); }
    void se(const std::string& name) override;
    void member_down(int slot) override;
    void member_revived(int slot) override;
    void enemy_fade_out(int slot) override;
    void enemy_hide(int slot) override;
    void enemy_revived(int slot) override;
    void critical_picture(int slot) override;
    void weapon_animation(int slot) override;
    void spell_animation(int slot) override;
    void support_animation(int slot) override;
    void enemy_hit_animation(int slot) override;
    void enemy_support_animation(int spell) override;
    void poison_shown() override;

private:
    // Animation channels and the critical picture.
    int ef_cnt = 0, ef_frame = 0, ef_no = 0, ef_kind = 0;
    int ef2_cnt = 0, ef2_frame = 0, ef2_no = 0;
    int critical_cnt = 0, critical_frame = 0, critical_pc = 0;
    int damage_anime = 0;

    BattleView* view_;
    Common common_;
    Common::Pickup drop_;  // the battle's drop, stored with the rewards, told after the levels

    void Waku_Select();
    void Coma_True_Flase(bool show);
    void open_list(bool spells);
    void close_list();
    void complete_command();
    void end_of_turn();
    void show_enemy_markers();
    void hide_markers(int from, int to);
    void Repeat();
    void Run();
    void End_Step();
    void story_return(const StoryReturn& r);

    // Member actions after their effect started.
    void member_damage_result();
    void Player_Death_Check();
    void Player_Death_Check_All();
    void Enemy_Death_Check();
    void Enemy_Death_Check_All();

    // Call-backs after a message's fade-in.
    void member_effect();
    void enemy_single_hit();
    void enemy_multi_hit2();
    void enemy_multi_hit3();
    void enemy_spell_hit();

    // Enemy routines.
    void Enemy_Normal_Attack();
    void Enemy_Multi_Attack(int hits);
    void Enemy_Mahou_Attack();
    void enemy_hit(int hits);

    void fade_in_then(void (BattleEngine::*fn)());
    bool member_in_range(int actor, int m) const;
    bool enemy_in_range(int actor, int e) const;
    bool party_can_fight() const;
    int party_count() const { return b.pc_max - 1; }
    int default_enemy() const;
    bool enemy_reflected() const;
    bool member_reflected() const;
    void rise(int slot, bool& rose);

    // The phases of the effect tick.
    bool critical_tick();
    void enemy_effect_tick(int actor);
    void enemy_effect_end(int actor);
    void enemy_effect_frame(int actor);
    void damage_blink(int actor);
    void member_effect_tick(int actor);
    void member_effect_end(int actor);
    void member_effect_frame(int actor);
    bool revive_spell(int actor) const;
    bool enemy_support_target(int actor, int e) const;
    bool member_target(int actor, int m, bool any) const;

    BattleView& v();
};

}  // namespace ril::battle
