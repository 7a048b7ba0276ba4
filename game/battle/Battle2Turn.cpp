// The tutorial fight's turn: who acts, the damage and healing, the effects on screen, and the
// rounds that play themselves.
#include "engine/actions.hpp"
#include "game/battle/Battle2.hpp"
#include "game/battle/Battle2Shared.hpp"
#include "game/battle/rules/Rules.hpp"
#include "game/battle/scripted/TutorialScript.hpp"
#include "game/battle/view/EnemySlotView.hpp"
#include "game/battle/view/PartyPanel.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/core/registry/SceneRegistry.hpp"

namespace ril {

using namespace battle2;

namespace {

using battle::view::kDarkRed;
using battle::view::kGreen;
constexpr float kLeaveFade = 3.0f;
// Both the height a number climbs and the test in Damage_Anime_End for a finished climb use this
// value, so the two stay in step when it changes.
constexpr float kNumberRise = 30.0f;

// The auto-played fight's spell.
constexpr int kSpellEffect = 45;
// Base amount for the roll in auto_battle; one roll serves every enemy slot.
constexpr int kSpellPower = 275;

}  // namespace

// ---- the turn -------------------------------------------------------------------------------

void Battle2::Koudou_End_Check() {
    // Slot 0 is unused and pc_max is one past the last member, so two members give pc_max 3 and
    // slots 1 and 2. A ktype of 0 means no command yet, and a single such member stops the turn
    // from starting.
    for (int s = 1; s < pc_max; ++s)
        if (ktype[s] == 0) return;
    phase = 100;
    if (bc2.modoru_menu) bc2.modoru_menu->set_visible(false);
    show(bc2.waku_select[1], false);

    std::array<int, scripted::kSlots> speed{};
    std::array<bool, scripted::kSlots> present{};
    for (int s = 1; s < pc_max; ++s) {
        speed[s] = sp[s];
        present[s] = true;
    }
    // Presence follows enemy_no and not HP, so beaten enemies still get a place in the order;
    // Next_Koudou passes over them when their place comes.
    for (int s = scripted::kFirstEnemy; s <= scripted::kLastEnemy; ++s) {
        speed[s] = e_sp[s];
        present[s] = enemy_no[s] != 0;
    }
    std::vector<int> order = scripted::acting_order(speed, present);
    junban.fill(0);
    // junban holds seven entries, so the order must never be longer than that. The fill above
    // clears places left from a longer earlier turn.
    std::copy(order.begin(), order.end(), junban.begin());
    acting_count_ = static_cast<int>(order.size());
    // Next_Koudou steps forward before it reads junban, so -1 makes entry 0 the first actor.
    junban_no = -1;
    Next_Koudou();
}

// Hands control to the next actor able to act and returns once that actor has started; the loop
// only goes round again for an enemy with no HP or no target. Members are not tested for HP here.
void Battle2::Next_Koudou() {
    for (;;) {
        // With three actors the places are 0 to 2, so the turn ends when this is reached at place
        // 2. An empty order has -1 on both sides and ends at once.
        if (junban_no >= acting_count_ - 1) {
            Turn_End();
            return;
        }
        ++junban_no;
        now_pc = junban[junban_no];
        // Player_Attack and Enemy_Attack count up before they look at the step, so each new actor
        // must start from 0 to have its first line shown.
        mes_step = 0;
        if (party_slot(now_pc)) {
            se("se_player_turn.mp3");
            Player_Attack();
            return;
        }
        if (e_hp[now_pc] != 0) {
            // The first argument is the number of members, one less than pc_max. A result of 0
            // means nobody to hit, and the enemy loses its action.
            const int t = scripted::enemy_target(pc_max - 1, now_hp);
            if (t != 0) {
                ktaisyou[now_pc] = t;
                se("se_enemy_turn.mp3");
                Enemy_Attack();
                return;
            }
        }
    }
}

void Battle2::Turn_End() {
    show(bc2.com_menu, true);
    show(bc2.mes_label, false);
    show(bc2.mes_window, false);
    phase = 0;
    Set_Mes_Pos("");
    for (int s = 1; s < pc_max; ++s)
        if (bc2.koudou_label[s]) bc2.koudou_label[s]->set_text("");
    // Clearing the commands makes Koudou_End_Check wait for a fresh choice from each member in the
    // next round.
    for (int s = 1; s <= 4; ++s) ktype[s] = 0;

    // The script step reached during the round decides what follows: the target step goes on to
    // 13, the defend step to 18, each with its line and the command menu hidden again. The item
    // step leaves the battle, and other steps just return to the menu.
    if (script_step == scripted::kStepTarget || script_step == scripted::kStepDefend) {
        const bool first = script_step == scripted::kStepTarget;
        script_step = first ? 13 : 18;
        Set_Mes_Pos(pick(first ? text::kFirstTurnDone : text::kSecondTurnDone));
        show(bc2.com_menu, false);
        message_shown();
    } else if (script_step == scripted::kStepItem) {
        // Keeps Player_Attack and Enemy_Attack from doing anything while the scene fades out.
        anime_flg = true;
        set_int(stored::start_pos, 9);
        set_int(stored::eventstop, 0);
        flush();
        open_scene("Map2_1", 9, kLeaveFade);
    }
}

// Called again and again for the same member, moving one step per call. For an attack, step 1
// shows the line and starts a wait, the event then sets step 2 and plays the effect, and the next
// accepted call makes it 3 and passes the turn on. Calls made while anime_flg is set do not count.
void Battle2::Player_Attack() {
    if (anime_flg) return;
    ++mes_step;
    const int a = now_pc;
    // The fade on the message label serves as a timer: the event runs when it ends, and mes_wait
    // is true for just that time.
    auto wait_then = [this](void (Battle2::*event)()) {
        mes_wait = true;
        bc2.mes_label->run_action(
            engine::sequence(engine::fade_in(ril::at_wait()), engine::call_func([this, event] { (this->*event)(); })));
    };
    switch (ktype[a]) {
        case 1:
            if (mes_step == 1) {
                Set_Mes_Pos(battle::format(pick(text::kAttack), name[a].c_str()));
                wait_then(&Battle2::attack_event);
            } else if (mes_step == 3) {
                show(bc2.koudou_label[a], false);
                // The target and the remaining HP are taken before Next_Koudou, because that call
                // changes now_pc and may start another actor.
                const int t = ktaisyou[a];
                // Stored only once the next actor has started: an enemy brought to 0 still acts.
                const int left = e_hp[t] - damage[t];
                Next_Koudou();
                e_hp[t] = left;
            }
            break;
        case 3:
            if (mes_step == 1) {
                Set_Mes_Pos(battle::format(pick(text::kUsed), name[a].c_str(),
                                           get_string(keys::item(dougu_no[a])).c_str()));
                wait_then(&Battle2::heal_event);
            } else if (mes_step == 3) {
                show(bc2.koudou_label[a], false);
                Next_Koudou();
            }
            break;
        case 4:
            // Defending has no event and no effect, so the second call already ends it, where
            // attack and item need step 3.
            if (mes_step == 1) {
                Set_Mes_Pos(battle::format(pick(text::kDefending), name[a].c_str()));
            } else if (mes_step == 2) {
                show(bc2.koudou_label[a], false);
                Next_Koudou();
            }
            break;
        default: Next_Koudou(); break;
    }
}

void Battle2::attack_event() {
    mes_wait = false;
    const int a = now_pc;
    const int t = ktaisyou[a];
    if (enemy_slot(t)) {
        // Zeroed first so that hitting an enemy already at 0 HP does not subtract an older amount
        // in step 3 of Player_Attack.
        damage[t] = 0;
        if (e_hp[t] != 0) Enemy_Damage_Calculation(t, a);
    }
    mes_step = 2;
    anime_flg = true;
    // The weapon's value picks the pictures and the sound: a buki_ef of 2 gives effect 92, hence
    // efse92.mp3 and ef92_1.png onwards.
    ef_no = 90 + buki_ef[a];
    ef_frame = 1;
    // This is the frame on which the effect ends, not one that is drawn, so 10 shows pictures 1 to
    // 9.
    ef_last = 10;
    ef_kind = 1;
}

void Battle2::heal_event() {
    mes_wait = false;
    const int a = now_pc;
    const int t = ktaisyou[a];
    if (party_slot(t)) {
        damage[t] = 0;
        // A target at 0 HP keeps the zero amount set above, so this item cannot bring a member
        // back.
        if (t < pc_max && now_hp[t] != 0) Player_kaihuku_Calculation(t);
    }
    mes_step = 2;
    anime_flg = true;
    ef2_no = 99;
    ef2_frame = 1;
    ef2_last = 3;
    se("efse99.mp3");
}

// The enemy's version of Player_Attack with one step fewer: enemy_event leaves mes_step at 1, so
// the next accepted call goes to the next actor. A call during mes_wait would pass the turn on
// before the blow, so callers have to hold back until it clears.
void Battle2::Enemy_Attack() {
    if (anime_flg) return;
    ++mes_step;
    if (mes_step == 1) {
        Set_Mes_Pos(battle::format(pick(text::kAttack), name[now_pc].c_str()));
        mes_wait = true;
        bc2.mes_label->run_action(
            engine::sequence(engine::fade_in(ril::at_wait()), engine::call_func([this] { enemy_event(); })));
    } else if (mes_step == 2) {
        Next_Koudou();
    }
}

void Battle2::enemy_event() {
    mes_wait = false;
    const int e = now_pc;
    ktype[e] = 1;
    // For an enemy, range 3 limits member_in_range to the one member in ktaisyou.
    khani[e] = 3;
    Player_Damage_Calculation(ktaisyou[e]);
    se("efse100.mp3");
    anime_flg = true;
    ef2_no = 100;
    ef2_frame = 1;
    ef2_last = 4;
    battle::view::play_enemy_motion(bc2.enemy_btn[e], battle::EnemyMotion::Normal);
}

// ---- rules ---------------------------------------------------------------------------------

void Battle2::Enemy_Damage_Calculation(int t, int a) {
    const int amount = scripted::Random_damage_Plus(scripted::attack_base(at[a], e_df[t]));
    // The text already on the label is passed in as the first argument, so the result joins the
    // attack line. HP stays untouched here; Player_Attack subtracts the amount after the effect.
    Set_Mes_Pos(battle::format(pick(text::kGave), bc2.mes_label->text().c_str(), name[t].c_str(), amount));
    damage[t] = amount;
    if (bc2.damage_label[t]) {
        bc2.damage_label[t]->set_text(std::to_string(amount));
        bc2.damage_label[t]->set_color(kDarkRed);
    }
}

void Battle2::Player_Damage_Calculation(int t) {
    if (!party_slot(t)) return;
    Set_Mes_Pos(battle::format(pick(text::kReceived), bc2.mes_label->text().c_str(), name[t].c_str(), 0));
    damage[t] = 0;
    if (bc2.damage_label[t]) {
        bc2.damage_label[t]->set_text("0");
        bc2.damage_label[t]->set_color(kDarkRed);
    }
}

void Battle2::Player_kaihuku_Calculation(int t) {
    // Only an item whose mahou_no is 1 heals, by a roll based on 45. Others give 0, which
    // effect_anime shows without a number.
    const int amount = mahou_no[now_pc] == 1 ? scripted::Random_damage_Plus(45) : 0;
    damage[t] = amount;
    if (bc2.damage_label[t]) {
        bc2.damage_label[t]->set_text(std::to_string(amount));
        bc2.damage_label[t]->set_color(kGreen);
    }
}

// Applies the amount rolled earlier once the heal effect has ended, then caps and redraws every
// member. now_pc must still be the member who used the item. A heal of 45 on 80 of 100 HP makes
// 125, which the cap brings down to 100.
void Battle2::Player_kaihuku_End() {
    const int a = now_pc;
    if (party_slot(a) && ktype[a] == 3 && dougu_no[a] == 1) {
        const int t = ktaisyou[a];
        if (party_slot(t) && now_hp[t] != 0) now_hp[t] += damage[t];
    }
    for (int s = 1; s < pc_max; ++s) {
        now_hp[s] = std::min(now_hp[s], max_hp[s]);
        now_mp[s] = std::min(now_mp[s], max_mp[s]);
        if (bc2.hp_label[s]) bc2.hp_label[s]->set_text(battle::view::hp_text(now_hp[s], max_hp[s]));
        if (bc2.mp_label[s]) bc2.mp_label[s]->set_text(battle::view::mp_text(now_mp[s], max_mp[s]));
        HpMpba_Set(s, now_hp[s], max_hp[s], 1);
        HpMpba_Set(s, now_mp[s], max_mp[s], 2);
    }
}

// ---- animation -----------------------------------------------------------------------------

bool Battle2::enemy_in_range(int s) const {
    // Relies on HP being subtracted after the effect: an enemy felled by this blow still counts as
    // hit while it blinks and its number rises.
    if (!enemy_slot(s) || enemy_no[s] == 0 || e_hp[s] == 0) return false;
    if (!party_slot(now_pc)) return true;
    switch (khani[now_pc]) {
        // Range 2 reads the targets from entries 1 to 3 of the group; entry 0 is skipped. Range 3
        // is the single target, and other values take in all enemies with HP.
        case 2: return std::find(group_target[now_pc].begin() + 1, group_target[now_pc].end(), s) !=
                       group_target[now_pc].end();
        case 3: return s == ktaisyou[now_pc];
        default: return true;
    }
}

bool Battle2::member_in_range(int m) const {
    if (!party_slot(m) || m >= pc_max) return false;
    // The single-target code differs by side: 3 for an acting enemy, 8 for an acting member.
    if (enemy_slot(now_pc)) return now_hp[m] != 0 && (khani[now_pc] != 3 || m == ktaisyou[now_pc]);
    if (!party_slot(now_pc)) return false;
    // Item 10 is the one case that takes in members at 0 HP.
    const bool any_hp = dougu_no[now_pc] == 10;
    if (now_hp[m] == 0 && !any_hp) return false;
    return khani[now_pc] != 8 || m == ktaisyou[now_pc];
}

bool Battle2::members_hit() const { return enemy_slot(now_pc) || (party_slot(now_pc) && ktype[now_pc] == 3); }

void Battle2::rise_number(int slot) {
    engine::Label* l = bc2.damage_label[slot];
    if (!l) return;
    l->set_visible(true);
    // The move is relative, so Damage_Anime_End must put the label back or the next number would
    // start 30 higher. With several numbers rising, each one's end calls that method.
    l->run_action(engine::sequence(engine::move_by(0.8, {0, kNumberRise}), engine::call_func([this] { Damage_Anime_End(); })));
}

// Advances both effect channels and the blink by one frame per call. A channel runs while its
// number is not 0. When it ends, the damage numbers take over, and the last stage clears anime_flg
// so that the turn can go on.
void Battle2::effect_anime(float) {
    if (!live()) return;
    // Channel 1: a member's action on the enemies, and the auto-played spell.
    if (ef_no != 0) {
        if (ef_frame == 1 && damage_anime == 0) damage_anime = 1;
        if (ef_frame >= ef_last) {
            ef_no = 0;
            bool rose = false;
            for (int s = scripted::kFirstEnemy; s <= scripted::kLastEnemy; ++s) {
                if (!enemy_in_range(s)) continue;
                show(bc2.ef_img[s], false);
                show(bc2.critical_img, false);
                rise_number(s);
                rose = true;
            }
            // No number to wait for (the target had no HP left): the action goes on at once.
            if (!rose) Damage_Anime_End();
        } else {
            if (ef_frame == 1) se(battle::format("efse%d.mp3", ef_no));
            const std::string pic = battle::format("ef%d_%d.png", ef_no, ef_frame);
            for (int s = scripted::kFirstEnemy; s <= scripted::kLastEnemy; ++s) {
                if (!enemy_in_range(s)) continue;
                // Kind 2 draws on one shared sprite however many enemies are hit; other kinds use
                // a sprite per enemy.
                engine::Sprite* sprite = ef_kind == 2 ? bc2.critical_img : bc2.ef_img[s];
                if (!sprite) continue;
                sprite->set_texture(pic);
                sprite->set_visible(true);
            }
            ++ef_frame;
        }
    }
    // Blink of the enemies that are hit.
    if (damage_anime == 1 || damage_anime == 2) {
        // Flips between 1, shown, and 2, hidden. As the effect's first frame sets 1 just above,
        // the enemies vanish in that same call, and they go on blinking until the numbers have
        // risen.
        damage_anime = damage_anime == 1 ? 2 : 1;
        for (int s = scripted::kFirstEnemy; s <= scripted::kLastEnemy; ++s)
            if (enemy_in_range(s)) show(bc2.enemy_btn[s], damage_anime == 1);
    }
    // Channel 2: an enemy's attack and a member's heal, over the members.
    if (ef2_no != 0) {
        if (ef2_frame >= ef2_last) {
            ef2_no = 0;
            bool rose = false;
            const bool heal = !enemy_slot(now_pc);
            for (int m = 1; m < pc_max; ++m) {
                if (!member_in_range(m)) continue;
                show(bc2.ef_img[m], false);
                // A heal of nothing still has its effect picture hidden above, but no number
                // rises.
                if (heal && damage[m] <= 0) continue;
                rise_number(m);
                rose = true;
            }
            // Without a number there is no later call to Damage_Anime_End, so the lock is released
            // here or the turn would stop.
            if (!rose) anime_flg = false;
            if (heal) Player_kaihuku_End();
        } else {
            const std::string pic = battle::format("ef%d_%d.png", ef2_no, ef2_frame);
            for (int m = 1; m < pc_max; ++m) {
                if (!member_in_range(m) || !bc2.ef_img[m]) continue;
                bc2.ef_img[m]->set_texture(pic);
                bc2.ef_img[m]->set_visible(true);
            }
            ++ef2_frame;
        }
    }
}

void Battle2::Damage_Anime_End() {
    if (!live()) return;
    if (members_hit()) {
        for (int m = 1; m < pc_max; ++m) {
            engine::Label* l = bc2.damage_label[m];
            if (!l) continue;
            l->set_visible(false);
            const float rest = battle::view::panel_number_y(m);
            // Only a label that has finished its climb goes back. From a rest height of 100 the
            // limit is 129.5, so one still at 115 is left for its own callback; the half unit
            // allows for rounding.
            if (l->position().y >= rest + kNumberRise - 0.5f) l->set_position_y(rest);
        }
    } else {
        for (int s = scripted::kFirstEnemy; s <= scripted::kLastEnemy; ++s) {
            engine::Label* l = bc2.damage_label[s];
            if (!l || enemy_no[s] == 0) continue;
            l->set_visible(false);
            if (l->position().y >= battle::view::kEnemyNumberY + kNumberRise - 0.5f)
                l->set_position_y(battle::view::kEnemyNumberY);
            // The blink may have stopped on its hidden half, so the enemies hit are made visible
            // again before damage_anime is cleared.
            if (damage_anime != 0 && enemy_in_range(s)) show(bc2.enemy_btn[s], true);
        }
    }
    damage_anime = 0;
    anime_flg = false;
}

// ---- the auto-played fight ------------------------------------------------------------------

void Battle2::auto_battle(float) {
    if (!live() || story_no != kAutoFight) return;
    // Each call plays one step and moves on even if that step does nothing; after step 6 further
    // calls have no effect.
    const int step = script_step++;
    switch (step) {
        case 0: top_menu(); break;
        case 1:
            // The effect and blink code ask now_pc who is acting, so it has to name a member
            // before the spell starts.
            now_pc = 1;
            Coma_True_Flase(true);
            show(bc2.com_menu, false);
            message_shown();
            break;
        case 2:
            if (pc_max > 1) {
                show(bc2.at_btn[1], false);
                show(bc2.item_btn[1], false);
                show(bc2.df_btn[1], false);
            }
            break;
        case 3: {
            Set_Mes_Pos(pick(text::kGrandNova));
            // Rolled once outside the loop, so all enemies take the same amount. It is kept in
            // damage until step 5 subtracts it.
            const int d = scripted::Random_damage_Plus(kSpellPower);
            for (int s = scripted::kFirstEnemy; s <= scripted::kLastEnemy; ++s) {
                damage[s] = d;
                if (bc2.damage_label[s]) {
                    bc2.damage_label[s]->set_text(std::to_string(d));
                    bc2.damage_label[s]->set_color(kDarkRed);
                }
            }
            break;
        }
        case 4:
            dougu_kind[1] = 1;
            ef_no = kSpellEffect;
            ef_frame = 1;
            ef_last = 10;
            ef_kind = 2;
            break;
        case 5: {
            Set_Mes_Pos("");
            std::string m;
            for (int s = scripted::kFirstEnemy; s <= scripted::kLastEnemy; ++s) {
                if (enemy_no[s] == 0) continue;
                // Must follow the effect, since enemies at 0 HP drop out of enemy_in_range and
                // would get no blink or number. A hit of 275 on 200 HP gives -75, which is raised
                // to 0.
                e_hp[s] -= damage[s];
                if (e_hp[s] < 1) {
                    e_hp[s] = 0;
                    // Each pass feeds the text so far back in, building one message that names all
                    // the defeated; a line break left at the end is removed after the loop.
                    m = battle::format(pick(text::kDefeated), m.c_str(), name[s].c_str());
                    if (bc2.enemy_btn[s]) bc2.enemy_btn[s]->run_action(engine::fade_out(1.0));
                }
            }
            if (!m.empty() && m.back() == '\n') m.pop_back();
            Set_Mes_Pos(m);
            break;
        }
        case 6:
            set_int(stored::start_pos, 6);
            set_int(stored::map9flg2, 3);
            // The start position and map flag are flushed before the next scene is opened.
            flush();
            open_scene("Map9_1", 6, kLeaveFade);
            break;
        default: break;
    }
}

}  // namespace ril
