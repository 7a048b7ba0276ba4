#include "game/battle/engine/BattleEngine.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/log.hpp"
#include "engine/random.hpp"
#include "game/battle/rules/Behaviour.hpp"
#include "game/battle/rules/Growth.hpp"
#include "game/battle/rules/Lists.hpp"
#include "game/battle/rules/Rules.hpp"
#include "game/battle/rules/Setup.hpp"
#include "game/battle/view/MessagePlacement.hpp"
#include "game/core/Continue.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/scenes/registry/PlaceCatalogue.hpp"
#include "game/scenes/registry/SceneRegistry.hpp"

namespace ril::battle {

namespace {

std::uint32_t rnd() { return engine::random_u32(); }

const char* tr(const char* ja, const char* en) { return english() ? en : ja; }

bool in(int v, std::initializer_list<int> l) { return std::find(l.begin(), l.end(), v) != l.end(); }

// Runs the continuation at once; used when no screen is attached.
struct ImmediateView final : BattleView {
    void fade_in_message(float, std::function<void()> then) override { then(); }
    void mes_wait_timer(float) override {}
    void start_auto_mes(float) override {}
    void stop_auto_mes() override {}
    void set_effect_interval(float) override {}
    void rise_number(int) override {}
    void enemy_fade_out(int) override {}
    void enemy_show(int) override {}
    void enemy_motion(int, EnemyMotion) override {}
};

constexpr float kReturnFade = 1.0f;
constexpr float kStoryFade = 3.0f;

struct StoryReturn {
    const char* cls;
    int entry;
    float fade;
};

void open(const StoryReturn& r) {
    flush();
    open_scene(r.cls, r.entry, r.fade);
}

}  // namespace

int mes_pos_y(const std::string& text) { return view::message_y(text, view::stored_message_heights()); }

std::string prompt_text(int n) {
    switch (n) {
        case 1: return tr("キャラクターを選択！", "Choose the character!");
        case 2: return tr("対象のキャラクターを選択！", "Choose the target character!");
        case 3: return tr("攻撃対象を選択！", "Choose the target of the attack!");
        case 4: return tr("行動を選択！", "Choose your action!");
        case 5: return tr("効果がなかった", "There was no effect.");
        default: return {};
    }
}

BattleEngine::BattleEngine(BattleView* view) : view_(view) { b.hooks = this; }

BattleView& BattleEngine::v() {
    static ImmediateView none;
    return view_ ? *view_ : none;
}

float BattleEngine::effect_interval() const { return get_int(stored::battle_speed) != 0 ? 0.01f : 0.05f; }
float BattleEngine::message_interval() const { return get_int(stored::battle_speed) == 1 ? 0.3f : 1.0f; }

// ------------------------------------------------------------------------------------------
// Set-up

void BattleEngine::init() {
    common_.bgm_select("0");
    std::string music = Battle_Setup(b);
    screen.back_pic = Battle_Area_Select();
    screen.com_menu = false;
    common_.bgm_select(music);

    for (int s = kFirstEnemy; s <= kLastEnemy; ++s) {
        auto i = static_cast<size_t>(s);
        screen.ef_pic[i] = "ef30_1.png";
        screen.enemy_visible[i] = b.enemy_no[i] != 0;
    }
    for (int s = 1; s < b.pc_max; ++s) {
        auto i = static_cast<size_t>(s);
        bool down = b.ktype[i] == -1;
        screen.ef_pic[i] = down ? "ef303_1.png" : "ef100_1.png";
        if (down) screen.ef_visible[i] = true;
    }
    b.mes = tr("敵があらわれた！", "Enemy are appeared!!");
    screen.mes_window = screen.mes_label = true;
    screen.speed_btn = true;
    screen.speed_pushed = get_int(stored::battle_speed) != 0;
}

// ------------------------------------------------------------------------------------------
// Messages and pacing

void BattleEngine::Set_Mes_Pos(const std::string& text) { b.mes = text; }
void BattleEngine::Set_Mes_Pos(int prompt) { b.mes = prompt_text(prompt); }

void BattleEngine::MesWait() {
    b.mes_wait = true;
    v().mes_wait_timer(message_interval());
}

void BattleEngine::auto_mes() {
    if (b.phase == 100 || b.phase == 900) touch_began();
}

void BattleEngine::auto_mes2() {
    if (b.phase == 100 || b.phase == 900) b.mes_wait = false;
}

void BattleEngine::se_end() { b.mes_wait = false; }

void BattleEngine::se(const std::string& name) { common_.se_select(name); }

void BattleEngine::fade_in_then(void (BattleEngine::*fn)()) {
    b.mes_wait = true;
    v().fade_in_message(ril::at_wait(), [this, fn] { (this->*fn)(); });
}

// ------------------------------------------------------------------------------------------
// Touches

bool BattleEngine::party_can_fight() const {
    for (int s = 1; s < b.pc_max; ++s)
        if (b.now_hp[static_cast<size_t>(s)] > 0) return true;
    return false;
}

void BattleEngine::touch_began() {
    if (b.phase == 0) {
        b.mes_wait = false;
        b.anime_flg = false;
    }
    if (b.mes_wait) return;
    if (b.end_kind > 0) {
        b.anime_flg = true;
        End_Step();
        return;
    }
    if (b.anime_flg) return;
    switch (b.phase) {
        case 900: Run(); break;
        case 100:
            if (b.now_pc > 4)
                Enemy_Attack();
            else
                Player_Attack();
            break;
        case 0:
            // A party with nobody left standing cannot give a command: the battle is lost.
            if (!party_can_fight()) {
                Battle_End_Check();
                return;
            }
            b.mes.clear();
            screen.com_menu = screen.speed_btn = true;
            screen.mes_label = screen.mes_window = false;
            break;
        default: break;
    }
}

void BattleEngine::Run() {
    if (b.end_step == 0 && rnd() % 100u <= 49u) {
        b.mes_wait = true;
        Battle_End_Deta_Set();
        Battle_Retuen();
        return;
    }
    b.end_step += 1;
    if (b.end_step == 1) {
        Set_Mes_Pos(tr("しかし逃げ切れない", "But Sid couldn't escape."));
    } else if (b.end_step == 2) {
        for (int s = 1; s < b.pc_max; ++s) b.ktype[static_cast<size_t>(s)] = -1;
        b.end_step = 3;
        Koudou_End_Check();
    }
}

// ------------------------------------------------------------------------------------------
// Commands

void BattleEngine::Waku_Select() {
    for (int s = 1; s < b.pc_max; ++s) {
        int k = b.ktype[static_cast<size_t>(s)];
        if (k == 0)
            screen.waku_sel[static_cast<size_t>(s)] = 0;
        else if (k >= 1 && k <= 4)
            screen.waku_sel[static_cast<size_t>(s)] = 2;
    }
}

void BattleEngine::Coma_True_Flase(bool show) {
    if (b.now_pc >= 1 && b.now_pc <= 4) screen.coma[static_cast<size_t>(b.now_pc)].fill(show);
}

void BattleEngine::show_enemy_markers() {
    for (int s = kFirstEnemy; s <= kLastEnemy; ++s)
        if (b.enemy_no[static_cast<size_t>(s)] != 0 && b.e_hp[static_cast<size_t>(s)] > 0)
            screen.sankaku[static_cast<size_t>(s)] = true;
}

void BattleEngine::hide_markers(int from, int to) {
    for (int s = from; s <= to; ++s) screen.sankaku[static_cast<size_t>(s)] = false;
}

void BattleEngine::complete_command() {
    Set_Mes_Pos(1);
    Waku_Select();
    b.phase = 10;
    Coma_True_Flase(false);
    Koudou_End_Check();
}

void BattleEngine::PushMenu(int tag) {
    if (b.phase != 0) return;
    screen.com_menu = screen.speed_btn = false;
    screen.mes_window = screen.mes_label = true;
    switch (tag) {
        case 1:
            b.phase = 10;
            se("se_btn2.mp3");
            Set_Mes_Pos(1);
            screen.modoru = true;
            for (int s = 1; s < b.pc_max; ++s) screen.koudou_visible[static_cast<size_t>(s)] = true;
            Waku_Select();
            break;
        case 2:
            if (get_int(stored::event_battle) == 1 || get_int(stored::takara_battle) == 1) {
                Set_Mes_Pos(tr("この戦いは逃げられない！", "You can't escape from this fight!"));
                break;
            }
            se("battle_nigeru.mp3");
            b.phase = 900;
            b.end_step = 0;
            if (common_.story_flg_check() == 1)
                Set_Mes_Pos(tr("ロビカは逃げ出した！", "Zuzize has escaped!"));
            else
                Set_Mes_Pos(tr("シドは逃げ出した！", "Sid has escaped!"));
            break;
        case 3: Repeat(); break;
        default: break;
    }
}

void BattleEngine::PushPc(int slot) {
    if (slot < 1 || slot >= b.pc_max) return;
    auto i = static_cast<size_t>(slot);
    if (b.phase == 10) {
        se("se_btn2.mp3");
        b.now_pc = slot;
        if (b.now_hp[i] <= 0) {
            b.ktype[i] = -1;
            return;
        }
        if (b.taisei[i][25] > 0 || b.taisei[i][26] > 0 || b.taisei[i][31] > 0) return;
        Set_Mes_Pos(4);
        for (auto& c : screen.coma) c.fill(false);
        screen.coma[i].fill(true);
        Waku_Select();
        screen.waku_sel[i] = 1;
        return;
    }
    if (b.phase != 32 && b.phase != 42) return;
    b.sel_pc = slot;
    if (b.now_hp[i] == 0) {
        bool revives = b.phase == 32 ? in(b.sel_mahou, {9, 10, 11}) : in(b.sel_mahou, {10, 130});
        if (!revives) return;
    }
    auto a = static_cast<size_t>(b.now_pc);
    se("se_btn2.mp3");
    hide_markers(1, 4);
    if (b.phase == 32) {
        b.mahou_no[a] = b.sel_mahou;
        b.ktype[a] = 2;
        b.koudou[a] = format("%s→%s", get_string(key("mahou%i", b.sel_mahou)).c_str(), b.name[i].c_str());
    } else {
        b.ktype[a] = 3;
        b.koudou[a] = format("%s→%s", get_string(key("item%i", b.sel_mahou)).c_str(), b.name[i].c_str());
    }
    b.khani[a] = b.dougu_kind[a];
    b.ktaisyou[a] = b.sel_pc;
    complete_command();
}

void BattleEngine::PushComa1() {
    auto a = static_cast<size_t>(b.now_pc);
    if (!b.is_member(b.now_pc)) return;
    se("command1.mp3");
    if (b.buki_syurui[a] == 1) {
        b.ktype[a] = 1;
        b.khani[a] = 1;
        b.koudou[a] = tr("攻撃→全体", "Attack→ALL");
        Waku_Select();
        Coma_True_Flase(false);
        Koudou_End_Check();
        return;
    }
    Set_Mes_Pos(3);
    b.phase = 20;
    b.sel_target = 0;
    show_enemy_markers();
    screen.coma[a][1] = screen.coma[a][2] = screen.coma[a][3] = false;
}

void BattleEngine::PushComa2() {
    auto a = static_cast<size_t>(b.now_pc);
    if (!b.is_member(b.now_pc)) return;
    if (b.taisei[a][27] > 0) {
        Set_Mes_Pos(format(tr("%sは魔法を封じられている！", "%s's magic has been sealed!"), b.name[a].c_str()));
        return;
    }
    se("command2.mp3");
    b.phase = 30;
    screen.coma[a][0] = screen.coma[a][2] = screen.coma[a][3] = false;
    open_list(true);
}

void BattleEngine::PushComa3() {
    auto a = static_cast<size_t>(b.now_pc);
    if (!b.is_member(b.now_pc)) return;
    se("command3.mp3");
    b.phase = 40;
    screen.coma[a][0] = screen.coma[a][1] = screen.coma[a][3] = false;
    open_list(false);
}

void BattleEngine::PushComa4() {
    auto a = static_cast<size_t>(b.now_pc);
    if (!b.is_member(b.now_pc)) return;
    se("command4.mp3");
    Set_Mes_Pos(1);
    b.phase = 10;
    b.koudou[a] = tr("防御", "Defense");
    screen.koudou_visible[a] = true;
    b.ktype[a] = 4;
    Waku_Select();
    Coma_True_Flase(false);
    Koudou_End_Check();
}

void BattleEngine::PushEnemy(int slot) {
    if (!b.is_enemy(slot)) return;
    if (b.phase != 20 && b.phase != 31 && b.phase != 41) return;
    auto t = static_cast<size_t>(slot);
    b.sel_target = slot;
    if (b.e_hp[t] == 0) return;
    auto a = static_cast<size_t>(b.now_pc);
    int kind = b.dougu_kind[a];
    switch (b.phase) {
        case 20:
            b.ktype[a] = 1;
            b.khani[a] = b.buki_syurui[a];
            b.ktaisyou[a] = slot;
            b.koudou[a] = format(tr("攻撃→%s", "Attack→%s"), b.name[t].c_str());
            break;
        case 31:
            b.ktype[a] = 2;
            b.khani[a] = kind < 4 ? kind : kind - 3;
            b.ktaisyou[a] = slot;
            b.mahou_no[a] = b.sel_mahou;
            b.koudou[a] = format("%s→%s", get_string(key("mahou%i", b.sel_mahou)).c_str(), b.name[t].c_str());
            break;
        case 41:
            b.ktype[a] = 3;
            b.khani[a] = kind < 4 ? kind : kind - 3;
            b.ktaisyou[a] = slot;
            b.koudou[a] = format("%s→%s", get_string(key("item%i", b.sel_mahou)).c_str(), b.name[t].c_str());
            break;
        default: break;
    }
    se("se_btn2.mp3");
    hide_markers(kFirstEnemy, kLastEnemy);
    complete_command();
}

void BattleEngine::PushReturn() {
    se("battle_return.mp3");
    switch (b.phase) {
        case 10:
            for (int s = 1; s <= 4; ++s) {
                auto i = static_cast<size_t>(s);
                screen.coma[i].fill(false);
                screen.koudou_visible[i] = false;
                screen.waku_sel[i] = 0;
            }
            screen.com_menu = screen.speed_btn = true;
            screen.mes_label = screen.mes_window = screen.modoru = false;
            b.phase = 0;
            break;
        case 20:
        case 31:
        case 41:
            Set_Mes_Pos(4);
            b.phase = 10;
            hide_markers(kFirstEnemy, kLastEnemy);
            Coma_True_Flase(true);
            break;
        case 30:
        case 40:
            Set_Mes_Pos(4);
            b.phase = 10;
            Coma_True_Flase(true);
            close_list();
            break;
        case 32:
        case 42:
            Set_Mes_Pos(4);
            b.phase = 10;
            Coma_True_Flase(true);
            hide_markers(1, 4);
            break;
        default: break;
    }
}

void BattleEngine::PushSpeed() {
    if (get_int(stored::battle_speed) == 1) {
        set_int(stored::battle_speed, 0);
        set_float(stored::at_wait, 0.8f);
        screen.speed_pushed = false;
    } else {
        set_int(stored::battle_speed, 1);
        set_float(stored::at_wait, 0.3f);
        screen.speed_pushed = true;
    }
    v().set_effect_interval(effect_interval());
    flush();
}

int BattleEngine::default_enemy() const {
    if (b.e_hp[6] != 0) return 6;
    if (b.e_hp[5] != 0) return 5;
    return 7;
}

void BattleEngine::Repeat() {
    se("se_btn2.mp3");
    int def = default_enemy();
    auto living_enemy = [&](int t) { return b.is_enemy(t) && b.e_hp[static_cast<size_t>(t)] != 0; };
    for (int s = 1; s < b.pc_max; ++s) {
        auto i = static_cast<size_t>(s);
        if (b.now_hp[i] <= 0) {
            b.ktype[i] = -1;
            continue;
        }
        if (b.ktype[i] != 0) continue;
        int k = get_int(key("ktype_auto%d", s));
        if (k < 1 || k > 4) k = 1;
        b.ktype[i] = k;
        auto attack = [&](int target) {
            b.ktype[i] = 1;
            b.khani[i] = b.buki_syurui[i];
            if (b.khani[i] == 1) {
                b.koudou[i] = tr("攻撃→全体", "Attack→ALL");
            } else {
                b.ktaisyou[i] = target;
                b.koudou[i] = format(tr("攻撃→%s", "Attack→%s"), b.name[static_cast<size_t>(target)].c_str());
            }
        };
        // A remembered target: enemy slots must still stand, member slots are kept.
        auto remembered = [&](bool members_kept) {
            int t = get_int(key("ktaisyou_auto%d", s));
            if (members_kept && t >= 1 && t <= 4) return t;
            return living_enemy(t) ? t : def;
        };
        auto aimed = [&](const std::string& what) {
            b.khani[i] = get_int(key("khani_auto%d", s));
            if (b.khani[i] == 1) {
                b.koudou[i] = format(tr("%s→全体", "%s→ALL"), what.c_str());
            } else {
                b.ktaisyou[i] = remembered(true);
                b.koudou[i] = format("%s→%s", what.c_str(), b.name[static_cast<size_t>(b.ktaisyou[i])].c_str());
            }
        };
        switch (k) {
            case 1: attack(remembered(false)); break;
            case 2: {
                b.now_pc = s;
                b.mahou_no[i] = get_int(key("mahou_no_auto%d", s));
                Mahou_Syurui(b, b.mahou_no[i]);
                b.sel_mp = Syouhi_Mp_Check(b, b.mahou_no[i], s);
                if (b.now_mp[i] < b.sel_mp)
                    attack(def);
                else
                    aimed(get_string(key("mahou%i", b.mahou_no[i])));
                break;
            }
            case 3: {
                b.now_pc = s;
                int id = get_int(key("dougu_no_auto%d", s));
                Dougu_Syurui(b, id);
                int c = b.pc_no[i];
                int n = bag_count(c);
                bool held = false;
                for (int p = 1; p <= n && !held; ++p) held = get_int(key("pc%d_item%d", c, p)) == id;
                if (!held || (id <= 100 && id != 21))
                    attack(def);
                else
                    aimed(get_string(key("item%i", id)));
                break;
            }
            case 4: b.koudou[i] = tr("防御", "Defense"); break;
            default: break;
        }
    }
    for (int s = 1; s < b.pc_max; ++s)
        if (b.now_hp[static_cast<size_t>(s)] > 0) screen.koudou_visible[static_cast<size_t>(s)] = true;
    Koudou_End_Check();
}

// ------------------------------------------------------------------------------------------
// The list window

void BattleEngine::open_list(bool spells) {
    screen.list_open = true;
    hide_markers(1, kLastEnemy);
    int n;
    if (spells) {
        Mahou_Set(b);
        n = b.mahou_cnt;
    } else {
        n = bag_count_bk(b.pc_no[static_cast<size_t>(b.now_pc)]);
        b.list_page_max = list_page_max_of(n);
    }
    if (!b.list_keep) {
        b.list_page = 0;
        b.list_sel_row = -1;
        screen.dougu_mes.clear();
        screen.mae = false;
        screen.next = n >= 6;
    }
    b.list_keep = 0;
    screen.list_frame = spells ? "bmagic_waku.png" : "bdougu_waku.png";
    for (int r = 0; r < 5; ++r) {
        auto ri = static_cast<size_t>(r);
        screen.row_visible[ri] = false;
        screen.row_pushed[ri] = b.list_sel_row == r && b.list_sel_page == b.list_page;
        int pos = b.list_page * 5 + r + 1;
        if (pos > n) continue;
        screen.row_visible[ri] = true;
        if (spells) {
            int s = pos < kMahouList ? b.mahou_list[static_cast<size_t>(pos)] : 0;
            screen.row_text[ri] = s == 0 ? "？？？" : get_string(key("mahou%i", s));
        } else {
            int c = b.pc_no[static_cast<size_t>(b.now_pc)];
            screen.row_text[ri] = get_string(key("item%i", get_int(key("pc%i_item%i_bk", c, pos))));
        }
    }
}

void BattleEngine::close_list() {
    screen.list_open = false;
    screen.mae = screen.next = false;
    screen.row_visible.fill(false);
}

void BattleEngine::PushNext(bool next_page) {
    if (b.phase != 30 && b.phase != 40) return;
    b.list_page += next_page ? 1 : -1;
    b.list_page = std::clamp(b.list_page, 0, std::max(0, b.list_page_max));
    screen.mae = b.list_page != 0;
    screen.next = b.list_page != b.list_page_max;
    b.list_keep = 1;
    if (b.phase == 30)
        PushComa2();
    else
        PushComa3();
}

void BattleEngine::SelectItem(int r) {
    if (r < 0 || r > 4) return;
    if (b.phase != 30 && b.phase != 40) return;
    auto a = static_cast<size_t>(b.now_pc);
    int pos = b.list_page * 5 + r + 1;
    bool second = r == b.list_sel_row && b.list_sel_page == b.list_page;
    auto push_row = [&] {
        screen.row_pushed.fill(false);
        screen.row_pushed[static_cast<size_t>(r)] = true;
    };
    if (b.phase == 30) {
        if (!second) {
            se("se_select.mp3");
            int s = pos < kMahouList ? b.mahou_list[static_cast<size_t>(pos)] : 0;
            if (s != 0) {
                b.list_sel_row = r;
                b.list_sel_page = b.list_page;
                b.sel_mahou = s;
                b.sel_mp = Syouhi_Mp_Check(b, s, b.now_pc);
                screen.dougu_mes = format(tr("%s  消費MP%i", "%s  MP%i"),
                                          get_string(key("mahou_data%i", s)).c_str(), b.sel_mp);
            } else {
                b.list_sel_row = -1;
                screen.dougu_mes = tr("未習得", "Not yet learned.");
            }
            push_row();
            return;
        }
        if (b.now_mp[a] < b.sel_mp) {
            screen.dougu_mes = tr("MPが足りません", "Not enough MP.");
            return;
        }
        se("se_btn2.mp3");
        close_list();
        Mahou_Syurui(b, b.sel_mahou);
        int kind = b.dougu_kind[a];
        if (kind == 1 || kind == 4 || kind == 7) {
            b.ktype[a] = 2;
            b.khani[a] = 1;
            b.mahou_no[a] = b.sel_mahou;
            b.koudou[a] = format(tr("%s→全体", "%s→ALL"), get_string(key("mahou%i", b.sel_mahou)).c_str());
            complete_command();
        } else if (kind == 8) {
            b.phase = 32;
            Set_Mes_Pos(2);
            bool revive = in(b.sel_mahou, {9, 10, 11});
            for (int s = 1; s < b.pc_max; ++s)
                if (revive || b.now_hp[static_cast<size_t>(s)] > 0) screen.sankaku[static_cast<size_t>(s)] = true;
        } else {
            b.phase = 31;
            Set_Mes_Pos(3);
            show_enemy_markers();
        }
        return;
    }
    int c = b.pc_no[a];
    if (!second) {
        se("se_select.mp3");
        b.list_sel_row = r;
        b.list_sel_page = b.list_page;
        push_row();
        b.sel_mahou = get_int(key("pc%i_item%i_bk", c, pos));
        screen.dougu_mes = get_string(key("item_data%i", b.sel_mahou));
        return;
    }
    se("se_btn2.mp3");
    Dougu_Syurui(b, b.sel_mahou);
    if (b.dougu_syurui[a] == 3 || b.dougu_syurui[a] == 4) {
        screen.dougu_mes = item_refusal(b.dougu_syurui[a]);
        return;
    }
    b.dougu_pos[a] = b.list_page * 5 + r;
    close_list();
    int kind = b.dougu_kind[a];
    if (kind == 1 || kind == 4 || kind == 7) {
        b.ktype[a] = 3;
        b.khani[a] = 1;
        b.koudou[a] = format(tr("%s→全体", "%s→ALL"), get_string(key("item%i", b.sel_mahou)).c_str());
        complete_command();
    } else if (kind == 8) {
        b.phase = 42;
        Set_Mes_Pos(2);
        bool revive = b.sel_mahou == 10;
        for (int s = 1; s < b.pc_max; ++s)
            if (revive || b.now_hp[static_cast<size_t>(s)] > 0) screen.sankaku[static_cast<size_t>(s)] = true;
    } else {
        b.phase = 41;
        Set_Mes_Pos(3);
        show_enemy_markers();
    }
}

// ------------------------------------------------------------------------------------------
// The turn

void BattleEngine::Koudou_End_Check() {
    for (int s = 1; s < b.pc_max; ++s)
        if (b.ktype[static_cast<size_t>(s)] == 0) return;
    b.phase = 100;
    screen.modoru = false;
    for (int s = 1; s < b.pc_max; ++s) {
        auto i = static_cast<size_t>(s);
        set_int(key("ktype_auto%d", s), b.ktype[i]);
        set_int(key("khani_auto%d", s), b.khani[i]);
        set_int(key("ktaisyou_auto%d", s), b.ktaisyou[i]);
        set_int(key("mahou_no_auto%d", s), b.mahou_no[i]);
        set_int(key("dougu_no_auto%d", s), b.dougu_no[i]);
        screen.waku_sel[i] = 0;
    }
    flush();

    std::array<int, 8> speed{};
    for (int s = 1; s <= 7; ++s)
        speed[static_cast<size_t>(s)] = s <= 4 ? b.sp[static_cast<size_t>(s)] : b.e_sp[static_cast<size_t>(s)];
    std::array<int, 7> sorted{};
    for (int s = 1; s <= 7; ++s) sorted[static_cast<size_t>(s - 1)] = speed[static_cast<size_t>(s)];
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    std::array<bool, 8> placed{};
    for (size_t k = 0; k < 7; ++k) {
        for (int s = 1; s <= 7; ++s) {
            if (!placed[static_cast<size_t>(s)] && speed[static_cast<size_t>(s)] == sorted[k]) {
                placed[static_cast<size_t>(s)] = true;
                b.junban[k] = s;
                break;
            }
        }
    }
    v().start_auto_mes(message_interval());
    b.junban_no = -1;
    Next_Koudou();
}

void BattleEngine::Next_Koudou() {
    // Every skipped slot comes back here; a turn has seven places at most.
    for (int guard = 0; guard < 8; ++guard) {
        v().drop_unused_textures();
        if (b.end_kind == 1) {
            Set_Mes_Pos(tr("敵を倒した", "You defeated enemy."));
            return;
        }
        if (b.end_kind == 2) {
            Set_Mes_Pos(tr("全滅してしまった・・・", "We got wiped out..."));
            return;
        }
        if (b.junban_no >= b.pc_max + b.enemy_cnt - 2) {
            end_of_turn();
            return;
        }
        b.junban_no += 1;
        b.now_pc = b.junban[static_cast<size_t>(b.junban_no)];
        b.mes_step = 0;
        b.critical = 0;
        auto i = static_cast<size_t>(b.now_pc);
        if (b.is_enemy(b.now_pc)) {
            if (b.e_hp[i] <= 0) continue;
            // Nobody left to aim at: the battle is decided rather than drawing targets for ever.
            if (!party_can_fight()) {
                Battle_End_Check();
                Next_Koudou();
                return;
            }
            b.ai_roll = static_cast<int>(rnd() % 10u);
            int n = party_count();
            int t = 1;
            if (n > 1) {
                do {
                    std::uint32_t r = rnd();
                    if (n == 2)
                        t = static_cast<int>(r & 1u) + 1;
                    else if (n == 3)
                        t = static_cast<int>(r % 3u) + 1;
                    else
                        t = static_cast<int>(r & 3u) + 1;
                } while (b.now_hp[static_cast<size_t>(t)] == 0);
            }
            b.ktaisyou[i] = t;
            se("se_enemy_turn.mp3");
            Enemy_Attack();
            return;
        }
        if (b.now_pc < b.pc_max && b.ktype[i] != -1) {
            se("se_player_turn.mp3");
            Player_Attack();
            return;
        }
    }
    end_of_turn();
}

void BattleEngine::end_of_turn() {
    v().stop_auto_mes();
    screen.com_menu = screen.speed_btn = true;
    screen.mes_label = screen.mes_window = false;
    b.phase = 0;
    b.turn_cnt += 1;
    b.mes.clear();
    for (int s = 1; s <= 4; ++s) {
        b.koudou[static_cast<size_t>(s)].clear();
        screen.koudou_visible[static_cast<size_t>(s)] = false;
    }
    b.enemy_act_flg = false;
    b.e_attack_kind = 0;
    if (b.turn_cnt == 3 && b.story_no == 38 && get_int(stored::map10flg) == 1 && get_int(stored::event_battle) == 1) {
        set_int(stored::event_battle, 0);
        set_int(stored::start_pos, get_int(stored::map10flg));
        set_int(stored::area, 1);
        flush();
        b.return_flg = true;
        open_scene("Map10_1", 8, kStoryFade);
        return;
    }
    Turn_End_Status(b);
}

bool BattleEngine::enemy_in_range(int a, int e) const {
    auto ai = static_cast<size_t>(a);
    switch (b.khani[ai]) {
        case 2: {
            const auto& g = b.group_target[ai];
            return std::find(g.begin(), g.begin() + 3, e) != g.begin() + 3;
        }
        case 3: return b.ktaisyou[ai] == e;
        default: return true;
    }
}

bool BattleEngine::member_in_range(int a, int m) const {
    auto ai = static_cast<size_t>(a);
    int k = b.khani[ai];
    if (k == 3 || k == 8) return b.ktaisyou[ai] == m;
    return true;
}

bool BattleEngine::enemy_reflected() const {
    for (int e = kFirstEnemy; e <= kLastEnemy; ++e)
        if (b.hansya_mahou[static_cast<size_t>(e)] != 0) return true;
    return false;
}

bool BattleEngine::member_reflected() const {
    for (int m = 1; m <= 4; ++m)
        if (b.hansya_mahou[static_cast<size_t>(m)] != 0) return true;
    return false;
}

// ------------------------------------------------------------------------------------------
// A member's action

void BattleEngine::Player_Attack() {
    if (b.anime_flg) return;
    int a = b.now_pc;
    if (!b.is_member(a)) {
        Next_Koudou();
        return;
    }
    auto i = static_cast<size_t>(a);
    int s = b.mes_step++;
    const char* n = b.name[i].c_str();
    auto hide_and_next = [&] {
        screen.koudou_visible[i] = false;
        Next_Koudou();
    };
    switch (b.ktype[i]) {
        case -1: Next_Koudou(); return;
        case 1:
            if (s == 0) {
                b.dougu_kind[i] = 0;
                Set_Mes_Pos(format(tr("%sの攻撃", "%s attack!"), n));
                fade_in_then(&BattleEngine::member_effect);
            } else if (s == 2) {
                b.critical = 0;
                screen.koudou_visible[i] = false;
                if (b.khani[i] == 3)
                    Enemy_Death_Check();
                else
                    Enemy_Death_Check_All();
            } else if (s >= 3) {
                Next_Koudou();
            }
            return;
        case 4:
            if (s == 0) {
                MesWait();
                Set_Mes_Pos(format(tr("%sは身を守っている！", "%s is defensing!"), n));
            } else {
                hide_and_next();
            }
            return;
        case 5:
        case 6:
        case 7:
            if (s == 0) {
                MesWait();
                const char* ja[] = {"%sは混乱している！", "%sは眠っている！", "%sは麻痺している！"};
                const char* en[] = {"%s is confused!", "%s is asleep!", "%s is paralyzed!"};
                int k = b.ktype[i] - 5;
                Set_Mes_Pos(format(tr(ja[k], en[k]), n));
            } else {
                hide_and_next();
            }
            return;
        case 2:
            if (s == 0) {
                if (b.taisei[i][27] >= 1) {
                    MesWait();
                    Set_Mes_Pos(format(tr("%sは魔法を封じられている！", "%s's magic has been sealed!"), n));
                    return;
                }
                int cost = Syouhi_Mp_Check(b, b.mahou_no[i], a);
                std::string spell = get_string(key("mahou%i", b.mahou_no[i]));
                if (b.now_mp[i] >= cost) {
                    Mahou_Syurui(b, b.mahou_no[i]);
                    Set_Mes_Pos(format(tr("%sは%sを唱えた", "%s chanted %s."), n, spell.c_str()));
                    fade_in_then(&BattleEngine::member_effect);
                } else {
                    MesWait();
                    Set_Mes_Pos(format(tr("%sは%sを唱えた\nしかしMPが足りなかった！",
                                          "%s chanted %s.\nBut there was not enough MP!"),
                                       n, spell.c_str()));
                }
                return;
            }
            if (s == 1) {
                hide_and_next();
                return;
            }
            break;
        case 3:
            if (s == 0) {
                Dougu_Syurui(b, b.dougu_no[i]);
                Set_Mes_Pos(format(tr("%sは%sを使った", "%s used %s!"), n,
                                   get_string(key("item%i", b.dougu_no[i])).c_str()));
                fade_in_then(&BattleEngine::member_effect);
                return;
            }
            if (s == 1) {
                hide_and_next();
                return;
            }
            break;
        default: Next_Koudou(); return;
    }
    // Spells and items after their effect started.
    if (s >= 3) {
        Next_Koudou();
        return;
    }
    if (s != 2) return;
    int kind = b.dougu_kind[i];
    if (kind >= 1 && kind <= 3) {
        b.critical = 0;
        screen.koudou_visible[i] = false;
        member_damage_result();
    } else if (kind >= 4 && kind <= 6) {
        screen.koudou_visible[i] = false;
        if (b.ktype[i] == 2 && enemy_reflected()) {
            for (int e = kFirstEnemy; e <= kLastEnemy; ++e) b.hansya_mahou[static_cast<size_t>(e)] = 0;
            Player_Reflected_Status(b);
        }
        Enemy_Jammer_Check(b);
    } else {
        screen.koudou_visible[i] = false;
        if (b.ktype[i] == 3 && b.dougu_no[i] < 100 && b.dougu_no[i] != 21) Use_Up_Item(b, a);
        Next_Koudou();
    }
}

void BattleEngine::member_effect() {
    Player_event_set(b);
}

void BattleEngine::member_damage_result() {
    int a = b.now_pc;
    auto i = static_cast<size_t>(a);
    if (!enemy_reflected()) {
        if (b.khani[i] == 3)
            Enemy_Death_Check();
        else
            Enemy_Death_Check_All();
        return;
    }
    Enemy_Death_Check_All();
    for (int e = kFirstEnemy; e <= kLastEnemy; ++e) b.hansya_mahou[static_cast<size_t>(e)] = 0;
    b.damage[i] = b.hansya_damage[i];
    b.num_color[i] = NumColor::Red;
    b.now_hp[i] = std::max(0, b.now_hp[i] - b.damage[i]);
    if (b.now_hp[i] > 0) {
        if (b.enemy_safe_flg) Next_Koudou();
        return;
    }
    Death_St_Reset(b, a);
    const char* n = b.name[i].c_str();
    if (b.enemy_safe_flg)
        Set_Mes_Pos(format(tr("%sは戦闘不能になった！", "%s got knocked out!"), n));
    else
        Set_Mes_Pos(format(tr("%s\n%sは戦闘不能になった！", "%s\n%s got knocked out!"), b.mes.c_str(), n));
    b.anime_flg = false;
    Battle_End_Check();
}

void BattleEngine::Enemy_Death_Check() {
    int a = b.now_pc;
    int t = b.ktaisyou[static_cast<size_t>(a)];
    if (!b.is_enemy(t)) {
        Next_Koudou();
        return;
    }
    auto ti = static_cast<size_t>(t);
    int hp = b.e_hp[ti] - b.damage[ti];
    if (hp > 0) {
        b.e_hp[ti] = hp;
        Next_Koudou();
        return;
    }
    b.e_hp[ti] = 0;
    Set_Mes_Pos(format(tr("%sを倒した！", "defeated %s!"), b.name[ti].c_str()));
    v().enemy_fade_out(t);
    Battle_End_Check();
}

void BattleEngine::Enemy_Death_Check_All() {
    int a = b.now_pc;
    auto ai = static_cast<size_t>(a);
    b.enemy_safe_flg = true;
    b.mes.clear();
    bool spell = b.ktype[ai] == 2 && b.dougu_kind[ai] >= 1 && b.dougu_kind[ai] <= 3;
    for (int e = kFirstEnemy; e <= kLastEnemy; ++e) {
        auto i = static_cast<size_t>(e);
        if (b.e_hp[i] == 0 || !enemy_in_range(a, e)) continue;
        if (spell && b.taisei[i][22] != 0) {
            b.damage[i] = 0;
            b.taisei[i][22] = 0;
        } else {
            b.e_hp[i] -= b.damage[i];
        }
        if (b.e_hp[i] < 1) {
            b.enemy_safe_flg = false;
            b.e_hp[i] = 0;
            b.mes = format(tr("%s%sを倒した！\n", "%sdefeated %s！\n"), b.mes.c_str(), b.name[i].c_str());
            v().enemy_fade_out(e);
            Battle_End_Check();
        }
    }
    if (!b.enemy_safe_flg)
        strip_last_break(b.mes);
    else if (!enemy_reflected())
        Next_Koudou();
}

void BattleEngine::Player_Death_Check() {
    int e = b.now_pc;
    int t = b.ktaisyou[static_cast<size_t>(e)];
    if (t < 1 || t > 4) {
        Next_Koudou();
        return;
    }
    auto ti = static_cast<size_t>(t);
    b.now_hp[ti] = std::max(0, b.now_hp[ti] - b.damage[ti]);
    if (b.now_hp[ti] > 0) {
        Next_Koudou();
        return;
    }
    Death_St_Reset(b, t);
    Set_Mes_Pos(format(tr("%sは戦闘不能になった！", "%s got knocked out!"), b.name[ti].c_str()));
}

void BattleEngine::Player_Death_Check_All() {
    int e = b.now_pc;
    auto ei = static_cast<size_t>(e);
    b.pc_safe_flg = true;
    b.mes.clear();
    bool spell = b.ktype[ei] == 2 && b.dougu_kind[ei] >= 1 && b.dougu_kind[ei] <= 3 && b.mahou_no[ei] <= 199;
    for (int m = 1; m < b.pc_max; ++m) {
        auto i = static_cast<size_t>(m);
        if (b.now_hp[i] == 0) continue;
        if (b.khani[ei] == 3 && b.ktaisyou[ei] != m) continue;
        if (spell && b.taisei[i][22] != 0) {
            b.damage[i] = 0;
            b.taisei[i][22] = 0;
        } else {
            b.now_hp[i] -= b.damage[i];
        }
        if (b.now_hp[i] < 1) {
            b.pc_safe_flg = false;
            Death_St_Reset(b, m);
            b.now_hp[i] = 0;
            b.mes = format(tr("%s%sは戦闘不能になった！\n", "%s%s got knocked out!\n"), b.mes.c_str(),
                           b.name[i].c_str());
        }
    }
    if (!b.pc_safe_flg)
        strip_last_break(b.mes);
    else if (!member_reflected())
        Next_Koudou();
}

// ------------------------------------------------------------------------------------------
// An enemy's action

void BattleEngine::Enemy_Attack() {
    EnemyRoutine r = battle::Enemy_Attack(b);
    switch (r) {
        case EnemyRoutine::None: return;
        case EnemyRoutine::Confused:
        case EnemyRoutine::Asleep:
            if (b.mes_step != 1) Next_Koudou();
            return;
        case EnemyRoutine::Normal: Enemy_Normal_Attack(); return;
        case EnemyRoutine::Double: Enemy_Multi_Attack(2); return;
        case EnemyRoutine::Triple: Enemy_Multi_Attack(3); return;
        case EnemyRoutine::Defend:
            if (b.mes_step == 1)
                Enemy_bougyo(b);
            else
                Next_Koudou();
            return;
        case EnemyRoutine::Spell: Enemy_Mahou_Attack(); return;
    }
}

void BattleEngine::Enemy_Normal_Attack() {
    int s = b.now_pc;
    switch (b.mes_step) {
        case 1:
            Enemy_Normal_Attack_Message(b);
            fade_in_then(&BattleEngine::enemy_single_hit);
            return;
        case 3: {
            if (b.e_attack_kind == 4) {
                int t = b.ktaisyou[static_cast<size_t>(s)];
                if (t >= 1 && t <= 4) {
                    auto ti = static_cast<size_t>(t);
                    b.now_mp[ti] = std::max(0, b.now_mp[ti] - b.damage[ti]);
                }
                Next_Koudou();
            } else {
                Player_Death_Check();
            }
            return;
        }
        case 4: Next_Koudou(); return;
        default:
            if (b.mes_step > 4) Next_Koudou();
            return;
    }
}

void BattleEngine::enemy_single_hit() {
    int e = b.now_pc;
    Enemy_event_set(b);
    if (b.mes_step == 2) v().enemy_motion(e, b.critical == 1 ? EnemyMotion::Critical : EnemyMotion::Normal);
}

void BattleEngine::enemy_multi_hit2() { enemy_hit(2); }
void BattleEngine::enemy_multi_hit3() { enemy_hit(3); }

void BattleEngine::enemy_hit(int hits) {
    int e = b.now_pc;
    int before = b.mes_step;
    if (hits == 2)
        Enemy_event_set2(b);
    else
        Enemy_event_set3(b);
    if (before == 1)
        v().enemy_motion(e, EnemyMotion::Grow);
    else if (hits == 2 || before == 4)
        v().enemy_motion(e, EnemyMotion::Settle);
}

void BattleEngine::Enemy_Multi_Attack(int hits) {
    int s = b.now_pc;
    int step = b.mes_step;
    auto next_hit = [&] {
        fade_in_then(hits == 2 ? &BattleEngine::enemy_multi_hit2 : &BattleEngine::enemy_multi_hit3);
    };
    if (step == 1) {
        Enemy_Multi_Attack_Message(b, hits);
        next_hit();
        return;
    }
    int last = hits + 2;  // step of the last hit's result
    if (step >= 3 && step < last) {
        int t = b.ktaisyou[static_cast<size_t>(s)];
        if (t < 1 || t > 4) {
            Next_Koudou();
            return;
        }
        auto ti = static_cast<size_t>(t);
        int hp = b.now_hp[ti] - b.damage[ti];
        if (hp < 1) {
            Death_St_Reset(b, t);
            Set_Mes_Pos(format(tr("%sは戦闘不能になった！", "%s got knocked out!"), b.name[ti].c_str()));
            v().enemy_motion(s, EnemyMotion::Shrink);
            hp = 0;
        }
        b.now_hp[ti] = hp;
        if (hp == 0) {
            b.mes_step = last;
        } else {
            Enemy_Multi_Attack_Message(b, hits);
            next_hit();
        }
        return;
    }
    if (step == last) {
        Player_Death_Check();
        return;
    }
    if (step > last) Next_Koudou();
}

void BattleEngine::Enemy_Mahou_Attack() {
    int s = b.now_pc;
    auto si = static_cast<size_t>(s);
    int step = b.mes_step;
    if (b.taisei[si][27] >= 1) {
        if (step == 1)
            Enemy_Mahou_Message(b);
        else
            Next_Koudou();
        return;
    }
    int N = b.mahou_no[si];
    Mahou_Syurui(b, N);
    int kind = b.dougu_kind[si];
    if (step == 1) {
        Enemy_Mahou_Message(b);
        fade_in_then(&BattleEngine::enemy_spell_hit);
        return;
    }
    if (kind >= 1 && kind <= 3) {
        if (step == 3) {
            if (N < 200 && member_reflected()) {
                Player_Death_Check_All();
                for (int m = 1; m <= 4; ++m) b.hansya_mahou[static_cast<size_t>(m)] = 0;
                b.damage[si] = b.hansya_damage[si];
                b.num_color[si] = NumColor::Red;
                b.e_hp[si] = std::max(0, b.e_hp[si] - b.damage[si]);
                if (b.e_hp[si] == 0) {
                    const char* n = b.name[si].c_str();
                    if (b.pc_safe_flg)
                        Set_Mes_Pos(format(tr("%sを倒した！", "defeated %s!"), n));
                    else
                        Set_Mes_Pos(format(tr("%s\n%sを倒した！", "%s\ndefeated %s!"), b.mes.c_str(), n));
                    v().enemy_fade_out(s);
                    b.anime_flg = false;
                    Battle_End_Check();
                } else if (b.pc_safe_flg) {
                    Next_Koudou();
                }
            } else if (b.khani[si] == 3) {
                Player_Death_Check();
            } else {
                Player_Death_Check_All();
            }
        } else if (step >= 4) {
            Next_Koudou();
        }
        return;
    }
    if (kind >= 4 && kind <= 6) {
        if (step == 3) {
            if (b.ktype[si] == 2 && N < 200 && member_reflected()) {
                for (int m = 1; m <= 4; ++m) b.hansya_mahou[static_cast<size_t>(m)] = 0;
                Enemy_Reflected_Status(b);
            }
            Player_Jammer_Check(b);
            b.anime_flg = false;
        } else if (step >= 4) {
            Next_Koudou();
        }
        return;
    }
    if (step >= 3) Next_Koudou();
}

void BattleEngine::enemy_spell_hit() {
    int e = b.now_pc;
    Enemy_event_set4(b);
    int kind = b.dougu_kind[static_cast<size_t>(e)];
    if (kind >= 1 && kind <= 6) v().enemy_motion(e, EnemyMotion::Normal);
}

// ------------------------------------------------------------------------------------------
// Hooks from the rules

void BattleEngine::member_down(int slot) {
    if (slot < 1 || slot > 4) return;
    auto i = static_cast<size_t>(slot);
    screen.ef_pic[i] = "ef303_1.png";
    screen.ef_visible[i] = true;
    screen.koudou_visible[i] = false;
}

void BattleEngine::member_revived(int slot) {
    if (slot < 1 || slot > 4) return;
    screen.ef_visible[static_cast<size_t>(slot)] = false;
}

void BattleEngine::enemy_fade_out(int slot) { v().enemy_fade_out(slot); }

void BattleEngine::enemy_hide(int slot) {
    if (b.is_enemy(slot)) screen.enemy_visible[static_cast<size_t>(slot)] = false;
}

void BattleEngine::enemy_revived(int slot) {
    if (!b.is_enemy(slot)) return;
    auto i = static_cast<size_t>(slot);
    screen.ef_visible[i] = false;
    screen.enemy_visible[i] = true;
    v().enemy_show(slot);
}

void BattleEngine::poison_shown() {
    screen.com_menu = false;
    screen.mes_window = screen.mes_label = true;
}

void BattleEngine::critical_picture(int slot) {
    critical_pc = slot;
    critical_cnt = 20;
    critical_frame = 1;
}

void BattleEngine::weapon_animation(int slot) {
    struct W {
        int no, cnt, kind;
    };
    static const W table[] = {{91, 10, 1}, {91, 10, 1}, {92, 11, 1}, {93, 10, 2}, {94, 10, 2}, {95, 10, 1}};
    int ef = std::clamp(b.buki_ef[static_cast<size_t>(slot)], 1, 5);
    ef_no = table[ef].no;
    ef_cnt = table[ef].cnt;
    ef_kind = table[ef].kind;
    ef_frame = 1;
}

void BattleEngine::spell_animation(int slot) {
    int s = b.mahou_no[static_cast<size_t>(slot)];
    int no = 0, cnt = 0, kind = 1;
    if (in(s, {30, 33, 34, 36, 37, 40, 43, 44, 68})) {
        no = s;
        cnt = 9;
    } else if (in(s, {65, 69, 70, 72})) {
        no = s;
        cnt = 11;
    } else {
        switch (s) {
            case 31: no = 31, cnt = 8; break;
            case 32: no = 32, cnt = 10, kind = 2; break;
            case 35: no = 35, cnt = 9, kind = 2; break;
            case 38: no = 38, cnt = 6, kind = 2; break;
            case 39: no = 39, cnt = 7, kind = 2; break;
            case 41: no = 41, cnt = 11; break;
            case 42: no = 42, cnt = 10, kind = 2; break;
            case 45:
            case 46: no = 45, cnt = 11, kind = 2; break;
            case 66:
            case 67: no = 66, cnt = 11; break;
            case 71: no = 71, cnt = 9, kind = 2; break;
            default: break;
        }
    }
    if (no == 0) {
        // No pictures for this number: nothing would ever end the animation.
        b.anime_flg = false;
        return;
    }
    ef_no = no;
    ef_cnt = cnt;
    ef_kind = kind;
    ef_frame = 1;
}

void BattleEngine::support_animation(int) {
    ef2_no = 99;
    ef2_cnt = 3;
    ef2_frame = 1;
}

void BattleEngine::enemy_hit_animation(int) {
    ef2_no = 100;
    ef2_cnt = 4;
    ef2_frame = 1;
}

void BattleEngine::enemy_support_animation(int spell) {
    int no = 0;
    switch (spell) {
        case 1: no = 1; break;
        case 2:
        case 4: no = 2; break;
        case 3:
        case 5: no = 3; break;
        case 9: no = 9; break;
        case 10:
        case 11: no = 10; break;
        case 12:
        case 13:
        case 14:
        case 15: no = 12; break;
        case 60:
        case 61: no = 60; break;
        case 63: no = 63; break;
        case 64: no = 64; break;
        default: break;
    }
    if (no == 0) {
        // Without pictures the effect is applied at once.
        Enemy_kaihuku_End(b);
        b.anime_flg = false;
        return;
    }
    ef_no = no;
    ef_cnt = 11;
    ef_kind = 1;
    ef_frame = 1;
}

// ------------------------------------------------------------------------------------------
// The animation tick

void BattleEngine::rise(int slot, bool& rose) {
    auto i = static_cast<size_t>(slot);
    screen.num_visible[i] = true;
    rose = true;
    v().rise_number(slot);
}

void BattleEngine::effect_anime() {
    if (critical_pc != 0) {
        if (critical_frame == critical_cnt) {
            critical_pc = 0;
            screen.critical_visible = false;
            return;
        }
        if (critical_frame == 1) se("battle_critical1.mp3");
        int c = b.pc_no[static_cast<size_t>(critical_pc)];
        screen.critical_pic = (common_.crack_check() == 1 && c == 3) ? "critical10.png" : format("critical%d.png", c);
        screen.critical_visible = true;
        critical_frame += 1;
        return;
    }
    int a = b.now_pc;
    if (a < 0 || a >= kSlots) return;
    auto ai = static_cast<size_t>(a);
    bool member = a >= 1 && a <= 4;
    int kind = b.dougu_kind[ai];
    auto revive_spell = [&] {
        int s = b.mahou_no[ai];
        return (b.ktype[ai] == 2 && s >= 9 && s <= 11) || (b.ktype[ai] == 3 && b.dougu_no[ai] == 10);
    };

    if (ef_no != 0) {
        if (damage_anime == 0 && member) {
            bool reflecting = false;
            for (int e = kFirstEnemy; e <= kLastEnemy; ++e) reflecting |= b.taisei[static_cast<size_t>(e)][22] != 0;
            if (b.ktype[ai] == 1 || (b.ktype[ai] == 3 && kind >= 1 && kind <= 3) ||
                (b.ktype[ai] == 2 && kind >= 1 && kind <= 3 && !reflecting))
                damage_anime = 1;
        }
        // Targets of an enemy's support spell.
        auto enemy_support_target = [&](int e) {
            int s = b.mahou_no[ai];
            bool any = s >= 9 && s <= 11;
            if (!any && b.e_hp[static_cast<size_t>(e)] == 0) return false;
            if (any && b.enemy_no[static_cast<size_t>(e)] == 0) return false;
            if (b.khani[ai] == 8 && b.ktaisyou[ai] != e) return false;
            if (s == 11 && b.enemy_cnt <= 1 && e != kFirstEnemy) return false;
            return true;
        };
        if (ef_frame >= ef_cnt) {
            ef_no = 0;
            bool rose = false, cleared = false;
            if (member) {
                for (int e = kFirstEnemy; e <= kLastEnemy; ++e) {
                    auto i = static_cast<size_t>(e);
                    if (b.e_hp[i] == 0 || !enemy_in_range(a, e)) continue;
                    screen.ef_visible[i] = false;
                    screen.critical_visible = false;
                    if ((kind >= 4 && kind <= 6) || b.hansya_mahou[i] != 0) {
                        b.anime_flg = false;
                        cleared = true;
                    } else {
                        rise(e, rose);
                    }
                }
            } else {
                for (int e = kFirstEnemy; e <= kLastEnemy; ++e) {
                    if (!enemy_support_target(e)) continue;
                    auto i = static_cast<size_t>(e);
                    screen.ef_visible[i] = false;
                    if (b.damage[i] < 1)
                        b.anime_flg = false, cleared = true;
                    else
                        rise(e, rose);
                }
                Enemy_kaihuku_End(b);
            }
            // Nothing left to rise: the animation is over all the same.
            if (!rose && !cleared) b.anime_flg = false;
        } else {
            if (ef_frame == 1) se(member ? format("efse%d.mp3", ef_no) : std::string("efse99.mp3"));
            std::string pic = format("ef%d_%d.png", ef_no, ef_frame);
            if (member) {
                if (b.ktype[ai] == 2) Reflect_Scan(b);
                for (int e = kFirstEnemy; e <= kLastEnemy; ++e) {
                    auto i = static_cast<size_t>(e);
                    if (b.e_hp[i] == 0 || !enemy_in_range(a, e) || b.hansya_mahou[i] != 0) continue;
                    if (ef_kind == 2) {
                        screen.critical_pic = pic;
                        screen.critical_visible = true;
                    } else {
                        screen.ef_pic[i] = pic;
                        screen.ef_visible[i] = true;
                    }
                }
            } else {
                for (int e = kFirstEnemy; e <= kLastEnemy; ++e) {
                    if (!enemy_support_target(e)) continue;
                    screen.ef_pic[static_cast<size_t>(e)] = pic;
                    screen.ef_visible[static_cast<size_t>(e)] = true;
                }
            }
            ef_frame += 1;
        }
    }

    if (damage_anime > 0) {
        damage_anime = damage_anime == 1 ? 2 : 1;
        for (int e = kFirstEnemy; e <= kLastEnemy; ++e) {
            auto i = static_cast<size_t>(e);
            if (b.e_hp[i] != 0 && enemy_in_range(a, e)) screen.enemy_visible[i] = damage_anime == 1;
        }
    }

    if (ef2_no != 0) {
        auto member_target = [&](int m, bool any) {
            if (m >= b.pc_max) return false;
            if (!any && b.now_hp[static_cast<size_t>(m)] == 0) return false;
            return member_in_range(a, m);
        };
        if (ef2_frame >= ef2_cnt) {
            ef2_no = 0;
            bool rose = false, cleared = false;
            if (!member) {
                for (int m = 1; m <= 4; ++m) {
                    if (!member_target(m, false)) continue;
                    auto i = static_cast<size_t>(m);
                    screen.ef_visible[i] = false;
                    if ((b.ktype[ai] == 2 && kind > 3) || b.hansya_mahou[i] != 0) {
                        b.anime_flg = false;
                        cleared = true;
                    } else {
                        rise(m, rose);
                    }
                }
            } else {
                bool any = revive_spell();
                for (int m = 1; m <= 4; ++m) {
                    if (!member_target(m, any)) continue;
                    auto i = static_cast<size_t>(m);
                    // A knocked-out member gets its mark back until the revival hides it.
                    if (b.now_hp[i] > 0) {
                        screen.ef_visible[i] = false;
                    } else {
                        screen.ef_pic[i] = "ef303_1.png";
                        screen.ef_visible[i] = true;
                    }
                    if (b.damage[i] >= 1) rise(m, rose);
                }
                if (!rose) b.anime_flg = false;
                Player_kaihuku_End(b);
            }
            if (!rose && !cleared) b.anime_flg = false;
        } else {
            std::string pic = format("ef%d_%d.png", ef2_no, ef2_frame);
            bool any = member && revive_spell();
            if (!member && b.ktype[ai] == 2) Reflect_Scan(b);
            for (int m = 1; m <= 4; ++m) {
                if (!member_target(m, any)) continue;
                auto i = static_cast<size_t>(m);
                if (!member && b.hansya_mahou[i] != 0) continue;
                screen.ef_pic[i] = pic;
                screen.ef_visible[i] = true;
            }
            ef2_frame += 1;
        }
    }
}

void BattleEngine::Damage_Anime_End() {
    int a = b.now_pc;
    if (a >= 0 && a < kSlots) {
        for (int s = 1; s <= kLastEnemy; ++s) screen.num_visible[static_cast<size_t>(s)] = false;
        if (damage_anime != 0)
            for (int e = kFirstEnemy; e <= kLastEnemy; ++e)
                if (b.e_hp[static_cast<size_t>(e)] != 0) screen.enemy_visible[static_cast<size_t>(e)] = true;
    }
    damage_anime = 0;
    b.anime_flg = false;
}

// ------------------------------------------------------------------------------------------
// End of battle

void BattleEngine::Battle_End_Check() {
    engine::log("ehp[5] %d  :  ehp[6] %d  :  ehp[7] %d", b.e_hp[5], b.e_hp[6], b.e_hp[7]);
    if (b.e_hp[5] == 0 && b.e_hp[6] == 0 && b.e_hp[7] == 0) b.end_kind = 1;
    if (b.now_hp[1] == 0 && b.now_hp[2] == 0 && b.now_hp[3] == 0 && b.now_hp[4] == 0) b.end_kind = 2;
    if (b.end_kind > 0) {
        b.end_step = 1;
        Battle_End_Deta_Set();
    }
    MesWait();
}

void BattleEngine::End_Step() {
    bool won = b.end_kind == 1;
    switch (b.end_step) {
        case 1:
            set_int(stored::takara_battle, 0);
            flush();
            b.end_step = 2;
            if (won) {
                Get_Exp();
                Drop_Roll();
                b.mes_step = 1;
                b.lvup_pc = 1;
            } else {
                Set_Mes_Pos(tr("全滅してしまった・・・", "We got wiped out..."));
            }
            return;
        case 2:
            if (won)
                Lvup_Check();
            else
                Death_Retuen();
            return;
        default:
            if (won)
                Battle_Retuen();
            else
                Death_Retuen();
            return;
    }
}

void BattleEngine::Get_Exp() {
    int last = b.enemy_cnt == 1 ? 5 : b.enemy_cnt == 2 ? 6 : 7;
    long long exp_sum = 0, gold_sum = 0;
    for (int e = kFirstEnemy; e <= last; ++e) {
        exp_sum += b.e_exp[static_cast<size_t>(e)];
        gold_sum += b.e_gold[static_cast<size_t>(e)];
    }
    int members = party_count();
    double factor = b.story_no > 51 ? 1.2 : 1.5;
    int share = members > 0 ? static_cast<int>(static_cast<double>(exp_sum / members) * factor) : 0;
    long long money = static_cast<long long>(static_cast<double>(gold_sum) * factor);
    bool doubled = false;
    for (int s = 1; s <= members; ++s) {
        auto i = static_cast<size_t>(s);
        if (b.taisei[i][12] == 1 && !doubled) {
            money *= 2;
            doubled = true;
        }
        if (b.now_hp[i] != 0) {
            long long gain = b.taisei[i][14] == 1 ? share * 3LL : b.taisei[i][13] == 1 ? share * 2LL : share;
            b.exp[i] = static_cast<int>(std::min<long long>(b.exp[i] + gain, 0x7fffffff));
            set_int(key("exp%i", b.pc_no[i]), b.exp[i]);
            flush();
        }
    }
    const char* purse = common_.story_flg_check() == 1 ? "gold2" : "gold";
    long long total = std::min<long long>(get_int(purse) + money, 0x7fffffff);
    set_int(purse, static_cast<int>(total));
    flush();
    common_.max_lilcoin_check();
    Set_Mes_Pos(format(tr("敵を倒した！\n%iの経験値を手に入れた\n%iのリルを手に入れた",
                          "Enemy defeated!\nGained %i experience!\nGained %i Rils!"),
                       share, static_cast<int>(std::min<long long>(money, 0x7fffffff))));
    v().stop_auto_mes();
    b.mes_wait = true;
    common_.bgm_select("0");
    if (b.enemy_no[5] != 225 && get_int(stored::battle_end_se) == 0) {
        common_.se_select("battle_end.mp3");
        v().fade_in_message(3.0f, [this] { se_end(); });
    } else {
        b.mes_wait = false;
    }
}

void BattleEngine::Drop_Roll() {
    b.drop_item = 0;
    for (int e = kFirstEnemy; e <= 4 + b.enemy_cnt; ++e) {
        std::uint32_t roll = rnd() % 1000u;
        auto i = static_cast<size_t>(e);
        engine::log("per %d %d", static_cast<int>(roll), b.e_drop_rate[i]);
        if (static_cast<int>(roll) <= b.e_drop_rate[i]) b.drop_item = b.e_drop[i];
    }
}

void BattleEngine::Battle_End_Deta_Set() {
    for (int s = 1; s < b.pc_max; ++s) {
        auto i = static_cast<size_t>(s);
        int id = b.pc_no[i];
        // A slot that named no known character was never read: nothing goes back from it.
        if (id == 0) continue;
        set_int(key("now_hp%i", id), b.now_hp[i]);
        set_int(key("now_mp%i", id), b.now_mp[i]);
        int n = bag_count_bk(id);
        for (int j = 1; j <= n; ++j) set_int(key("pc%i_item%i", id, j), get_int(key("pc%i_item%i_bk", id, j)));
        for (const char* p : {"buki_pos%d", "yoroi_pos%d", "tate_pos%d", "kabuto_pos%d", "akuse_pos%d"}) {
            std::string bk = std::string(p) + "_bk";
            set_int(key(p, id), get_int(key(bk.c_str(), id)));
        }
        set_int(key("pc%i_item_cnt", id), n);
        flush();
    }
}

void BattleEngine::Lvup_Check() {
    int s = b.lvup_pc;
    auto i = static_cast<size_t>(std::clamp(s, 0, kSlots - 1));
    switch (b.mes_step) {
        case 1: {
            engine::log("%d %d %d %d", s, b.lv[i], b.exp[i], common_.lvup_exp_check(b.pc_no[i], b.lv[i]));
            std::string msg;
            if (Lvup_Gain(b, msg)) {
                b.mes_step = 2;
                Set_Mes_Pos(msg);
                b.mes_wait = true;
                common_.se_select("battle_lvup.mp3");
                v().fade_in_message(5.3f, [this] { se_end(); });
                return;
            }
            if (s >= b.pc_max - 1) {
                if (b.drop_item != 0) {
                    b.end_step = 3;
                    Set_Mes_Pos(common_.takarabako(b.drop_item));
                    flush();
                } else {
                    Battle_Retuen();
                }
                return;
            }
            b.mes_step = 1;
            b.lvup_pc = s + 1;
            Lvup_Check();
            return;
        }
        case 2:
            b.mes_step = 3;
            Set_Mes_Pos(Lvup_Apply(b));
            return;
        case 3:
            b.mes_step = 4;
            Set_Mes_Pos(Lvup_Stats_Message(b));
            return;
        case 4: {
            b.mes_step = 5;
            if (b.get_mahou1 == 0 && b.get_mahou2 == 0) {
                b.mes_step = 1;
                Lvup_Check();
                return;
            }
            if (b.get_mahou1 == 0) return;
            Set_Mes_Pos(Lvup_Learn(b));
            return;
        }
        default:
            b.mes_step = 1;
            Lvup_Check();
            return;
    }
}

void BattleEngine::Death_Retuen() {
    if (b.return_flg) return;
    b.return_flg = true;
    bool second = common_.story_flg_check() == 1;
    // The chapter's hero stands up again with the maximum the battle read for slot 1; when slot 1
    // held someone else (or no known character), with the hero's own stored maximum.
    const int hero = second ? 6 : 1;
    const bool hero_read = b.pc_max > 1 && b.pc_no[1] == hero;
    set_int(keys::now_hp(hero), hero_read ? b.max_hp[1] : get_int(keys::max_hp(hero)));
    set_int(keys::now_mp(hero), hero_read ? b.max_mp[1] : get_int(keys::max_mp(hero)));
    const char* purse = second ? "gold2" : "gold";
    set_int(purse, std::max(get_int(purse), 0) / 2);
    for (int s = 2; s < b.pc_max; ++s) {
        auto i = static_cast<size_t>(s);
        if (b.pc_no[i] == 0) continue;
        set_int(key("now_hp%d", b.pc_no[i]), 0);
        set_int(key("now_mp%d", b.pc_no[i]), b.now_mp[i]);
    }
    set_int(stored::eventstop, 0);
    set_int(stored::animestop, 0);
    set_int(stored::battle_flg, 0);
    flush();
    if (get_int(stored::event_battle) == 1) {
        set_int(stored::event_battle, 0);
        flush();
        int S = b.story_no;
        if (S == 8 && get_int(stored::map9flg2) == 1) {
            set_int(stored::start_pos, 6);
            set_int(stored::map9flg2, 2);
            open({"Map9_1", 6, kStoryFade});
            return;
        }
        if (S == 37 && get_int(stored::map24flg) > 6) {
            set_int(stored::start_pos, 1);
            open({"Map24_4", 1, kStoryFade});
            return;
        }
        if (S == 37 && get_int(stored::map24flg) >= 1 && get_int(stored::map24flg) <= 6) {
            set_int(stored::map24flg, 0);
            flush();
        }
        if (S == 38 && get_int(stored::map10flg) == 1) {
            set_int(stored::area, 1);
            set_int(stored::start_pos, get_int(stored::map10flg));
            open({"Map10_1", 8, kStoryFade});
            return;
        }
        // The temple's awakening is undone: in a new game plus it rewrote nothing (Crack's record
        // came along whole), so there is nothing to take back.
        if (S == 48 && get_int(stored::newgameplus) == 0) {
            if (!get_bool("jobchange3"))
                set_string("job3", !english() ? "大魔道士の弟" : "Brother of Grand Sorcerer");
            for (int k = 1; k <= 27; ++k) set_int(key("pc3_mahou%i", k), 0);
            set_int("now_mp3", 0);
            set_int("max_mp3", 0);
            // Its MP base too, or the next look at his equipment would give the MP back.
            set_int("old_mp3", 0);
            set_int("pc3_mahoucnt", 0);
            flush();
        }
    }
    open_revival_town(kReturnFade);
}

void BattleEngine::Battle_Retuen() {
    if (b.return_flg) return;
    b.return_flg = true;
    set_int(stored::eventstop, 0);
    set_int(stored::animestop, 0);
    set_int(stored::menu, 0);
    set_int(stored::mapchange, 1);
    flush();
    if (get_int(stored::f1event) == 0 && get_int(stored::story_flg) > 2) {
        set_int(stored::f1event, 1);
        flush();
    }
    if (get_int(stored::event_battle) == 1) {
        set_int(stored::event_battle, 0);
        flush();
        int s = b.story_no;
        int M = get_int(stored::lastmap);
        auto k = [](const char* name) { return get_int(name); };
        auto next_fight = [&](int map36) {
            set_int(stored::map36flg, map36);
            set_int(stored::event_battle, 1);
            open({"Battle", 0, kStoryFade});
        };
        if (s == 11 && k("map7flg") == 1) {
            set_int(stored::start_pos, 4), set_int(stored::map7flg, 2);
            return open({"Map7_1", 4, kStoryFade});
        }
        if (s == 8 && k("map9flg2") == 0) {
            set_int(stored::start_pos, 6), set_int(stored::map9flg2, 1);
            return open({"Map9_1", 6, kStoryFade});
        }
        if (s == 8 && k("map9flg2") == 1) {
            set_int(stored::start_pos, 6), set_int(stored::map9flg2, 2);
            return open({"Map9_1", 6, kStoryFade});
        }
        if (M == 531 && k("map113flg") == 1) {
            set_int(stored::start_pos, 62), set_int(stored::map113flg, 2);
            return open({"Map113_1", 62, kStoryFade});
        }
        if (s == 14) {
            set_int(stored::map113flg2, 1), set_int(stored::start_pos, 64);
            return open({"Map113_1", 64, kStoryFade});
        }
        if (s == 18 && k("map13flg") == 2) {
            set_int(stored::map13flg, 3), set_int(stored::start_pos, 17);
            return open({"Map13_1", 17, kStoryFade});
        }
        if (s == 21 && k("map15flg") == 1) {
            set_int(stored::map15flg, 2), set_int(stored::start_pos, 1);
            return open({"Map15_1", 1, kStoryFade});
        }
        if (s == 23 && k("map17flg") == 1) {
            set_int(stored::map17flg, 2), set_int(stored::start_pos, 6);
            return open({"Map17_1", 6, kStoryFade});
        }
        if (s == 34 && k("map20flg") == 1) {
            set_int(stored::map20flg, 2), set_int(stored::start_pos, 4);
            return open({"Map20_1", 4, kStoryFade});
        }
        if (s == 37 && k("map24flg") >= 2 && k("map24flg") <= 6) {
            set_int(stored::start_pos, 1);
            return open({"Map24_3", 1, kStoryFade});
        }
        if (s == 37 && k("map24flg") > 6) {
            set_int(stored::start_pos, 1), set_int(stored::map24flg, 8);
            return open({"Map24_4", 1, kStoryFade});
        }
        if (s == 38 && k("map10flg") > 0) {
            set_int(stored::area, 1);
            set_int(stored::start_pos, k("map10flg"));
            engine::log("battle %d", k("start_pos"));
            return open({"Map10_1", 8, kStoryFade});
        }
        if (s == 48) {
            set_int(stored::map28flg2, 1), set_int(stored::start_pos, 4);
            return open({"Map28_1", 4, 6.0f});
        }
        if (s == 54) {
            int f = k("map36flg");
            if (f <= 4 || (f >= 6 && f <= 9)) return next_fight(f + 1);
            if (f == 5) {
                set_int(stored::map36flg, 6), set_int(stored::start_pos, 6);
                return open({"Map36_1", 6, kStoryFade});
            }
            if (f == 10) {
                set_int(stored::map36flg, 11), set_int(stored::start_pos, 7);
                return open({"Map36_1", 7, kStoryFade});
            }
        }
        if (s == 68 && k("map48flg") == 0) {
            set_int(stored::map48flg, 1), set_int(stored::start_pos, 29);
            return open({"Map48_1", 29, kStoryFade});
        }
        if (s == 73) {
            set_int(stored::start_pos, 64);
            return open({"Map52_1", 64, kStoryFade});
        }
        if (s >= 77 && s <= 84 && k("map59flg") != 2) {
            set_int(stored::map59flg, 2), set_int(stored::start_pos, 0);
            return open({"Map59_1", 0, kStoryFade});
        }
        if (s == 96 && k("map68flg") == 1) {
            set_int(stored::map68flg, 2), set_int(stored::start_pos, 126);
            return open({"Map68_1", 126, kStoryFade});
        }
        if (M == 170) {
            set_int(stored::start_pos, 13);
            return open({"Map70_1", 13, kStoryFade});
        }
        if (M == 185) {
            set_int(stored::start_pos, 12), set_int(stored::map77flg, 1);
            return open({"Map77_1", 12, kStoryFade});
        }
        if (s == 104) {
            set_int(stored::start_pos, 2);
            return open({"Map75_1", 2, kStoryFade});
        }
        if (s == 115) {
            set_int(stored::start_pos, 33), set_int(stored::map80flg, 1);
            return open({"Map80_1", 33, kStoryFade});
        }
        if (s == 123) {
            set_int(stored::start_pos, 0), set_int(stored::story_flg, 124);
            return open({"Map88_1", 0, kStoryFade});
        }
        if (s == 128 && k("map111flg") == 2) {
            set_int(stored::start_pos, 39), set_int(stored::map111flg, 3);
            return open({"Map111_1", 39, kStoryFade});
        }
        if (s == 128 && k("map111flg") == 3) {
            set_int(stored::start_pos, 40), set_int(stored::map111flg, 4);
            return open({"Map111_1", 40, kStoryFade});
        }
    }
    Select_Return_Map();
}

const char* battle_return_class(int M) {
    const PlaceRow* row = place_of_map(M);
    return row && row->battle_return ? row->class_name : nullptr;
}

void BattleEngine::Select_Return_Map() {
    int M = get_int(stored::lastmap);
    if (const char* cls = battle_return_class(M)) {
        if (M >= 19 && M <= 23 && get_int(stored::map13flg) == 0) {
            set_int(stored::map13flg, 1);
            flush();
        }
        open_scene(cls, 0, kReturnFade);
        return;
    }
    // A place outside the table: back to the place itself where it is known, else to the
    // church town at its own entry, rather than leaving the battle screen up for good.
    if (auto t = map_target(M)) {
        open_scene(t->class_name, t->entry, kReturnFade);
        return;
    }
    open_revival_town(kReturnFade);
}

}  // namespace ril::battle
