#include "game/battle/Battle2.hpp"

#include <algorithm>

#include "engine/actions.hpp"
#include "engine/log.hpp"
#include "game/battle/rules/Rules.hpp"
#include "game/battle/scripted/Battle2Texts.hpp"
#include "game/battle/scripted/ScriptedRules.hpp"
#include "game/battle/scripted/TutorialScript.hpp"
#include "game/battle/view/EnemySlotView.hpp"
#include "game/battle/view/MessagePlacement.hpp"
#include "game/battle/view/Nodes.hpp"
#include "game/battle/view/PartyPanel.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/core/registry/SceneRegistry.hpp"

namespace ril {

Battlecls2 bc2;

namespace {

using scripted::pick;
namespace text = scripted::text;

using battle::view::add_one_button;
using battle::view::kGreen;
using battle::view::set_button_picture;
using battle::view::show;
using battle::view::kDarkRed;
constexpr float kLeaveFade = 3.0f;
constexpr float kNumberRise = 30.0f;
constexpr int kAutoFight = 8;

// The auto-played fight's spell.
constexpr int kSpellEffect = 45;
constexpr int kSpellPower = 275;

void se(const std::string& file) {
    if (bc2.common) bc2.common->se_select(file);
}

bool party_slot(int s) { return s >= 1 && s <= 4; }
bool enemy_slot(int s) { return s >= scripted::kFirstEnemy && s <= scripted::kLastEnemy; }

std::string enemy_picture(int id) { return battle::format("enemy%d.png", id); }

}  // namespace

// ---- creation ------------------------------------------------------------------------------

engine::Scene* Battle2::createScene() {
    bc2 = Battlecls2{};
    bc2.common = std::make_unique<Common>();
    bc2.scene = engine::Scene::create();
    bc2.layer = Battle2::create();
    if (bc2.layer) bc2.scene->add_child(bc2.layer);
    return bc2.scene;
}

Battle2* Battle2::create() {
    auto* layer = engine::make<Battle2>();
    if (!layer->init()) {
        // Still pooled and parentless: the end-of-frame sweep frees it.
        if (bc2.layer == layer) bc2.layer = nullptr;
        return nullptr;
    }
    return layer;
}

Battle2::~Battle2() {
    // The record's handles die with this screen; a newer screen keeps its own.
    if (bc2.layer == this) bc2 = Battlecls2{};
}

bool Battle2::live() const { return bc2.layer == this; }

bool Battle2::init() {
    bc2.layer = this;
    if (!bc2.common) bc2.common = std::make_unique<Common>();

    engine::TouchListener listener;
    listener.swallow = true;
    listener.began = [this](const engine::Touch& t) { return touch_began(&t); };
    add_touch_listener(std::move(listener));
    bc2.common->bgm_select("0");
    bc2.store = &engine::store();
    bc2.color = {0, 0, 0, 255};

    anime_flg = false;
    mes_wait = false;
    phase = 0;
    script_step = 0;

    story_no = get_int(stored::story_flg);
    if (story_no == 0) {
        set_int("pc1_opitem1", 102);
        set_int("pc1_opitem2", 202);
        set_int("pc1_opitem3", 1);
        set_int("pc1_opitem4", 1);
        set_int("pc1_opitem_cnt", 4);
        flush();
    }

    // A damaged "member" must not reach past the four party slots.
    pc_max = party_size() + 1;
    for (int k = 1; k <= 4; ++k) pc_no[k] = party_member(k);
    for (int k = 1; k < pc_max; ++k) {
        int c = pc_no[k];
        name[k] = get_string(keys::pcname(c));
        lv[k] = get_int(keys::lv(c));
        now_hp[k] = hp_now(c);
        max_hp[k] = hp_bound(c);
        now_mp[k] = mp_now(c);
        max_mp[k] = mp_bound(c);
        at[k] = get_int(keys::at(c));
        df[k] = get_int(keys::df(c));
        sp[k] = get_int(keys::sp(c));
        buki_syurui[k] = 3;
        buki_ef[k] = 1;
    }

    bc2.back_img = engine::Sprite::create(story_no != 0 ? "area2.jpg" : "area8.jpg");
    bc2.back_img->set_position(320, 936);
    add_child(bc2.back_img);
    if (story_no != 0) {
        bc2.area_img = engine::Sprite::create("area19.png");
        bc2.area_img->set_position(320, 568);
        add_child(bc2.area_img);
    }

    const char* com_pictures[] = {"com_tt.png", "com_nige.png", "com_auto.png"};
    std::vector<engine::MenuItemImage*> com;
    for (int i = 0; i < 3; ++i) {
        auto* b = engine::MenuItemImage::create(com_pictures[i], com_pictures[i], this, &Battle2::PushMenu);
        b->set_tag(i + 1);
        com.push_back(b);
    }
    bc2.com_menu = engine::Menu::create(com);
    bc2.com_menu->align_items_horizontally(20);
    bc2.com_menu->set_position(320, 650);
    bc2.com_menu->set_visible(false);
    add_child(bc2.com_menu, 5);

    Enemy_Select();
    for (int k = 1; k < pc_max; ++k) Member_Panel_Set(k);
    Window_Set();
    bc2.mes_label->set_text(pick(text::kAppeared));

    schedule(&Battle2::effect_anime, 0.05f);
    if (story_no == kAutoFight)
        schedule(&Battle2::auto_battle, 3.0f);
    else
        schedule(&Battle2::auto_mes, 2.0f);
    return true;
}

void Battle2::Enemy_Select() {
    bc2.common->bgm_select("bgm_d2.mp3");
    if (story_no != 0) {
        enemy_no[5] = enemy_no[6] = enemy_no[7] = 55;
        egr = {5, 6, 7};
        enemy_cnt = 3;
    } else {
        enemy_no[5] = 1;
        enemy_no[6] = enemy_no[7] = 0;
        egr = {0, 0, 0};
        enemy_cnt = 1;
    }
    for (int s = scripted::kFirstEnemy; s <= scripted::kLastEnemy; ++s) {
        if (enemy_no[s] == 0) continue;
        engine::log("enemy %d in slot %d", enemy_no[s], s);
        Enemy_Data_Set(s);
        Enemy_Posision_Set(s);
        set_button_picture(bc2.enemy_btn[s], enemy_picture(enemy_no[s]));
    }
    const char* suffix[] = {"%sA", "%sB", "%sC"};
    for (int i = 0; i < 3; ++i)
        if (enemy_slot(egr[i])) name[egr[i]] = battle::format(suffix[i], name[egr[i]].c_str());
}

void Battle2::Enemy_Data_Set(int s) {
    const scripted::EnemyRow* row = scripted::enemy_row(enemy_no[s]);
    if (!row) return;
    if (ril::english())
        name[s] = story_no != 0 ? scripted::enemy_row(55)->name_en : scripted::enemy_row(1)->name_en;
    else
        name[s] = row->name_jp;
    e_hp[s] = row->hp;
    e_df[s] = row->df;
    e_sp[s] = row->sp;
}

void Battle2::Enemy_Posision_Set(int s) {
    int code = enemy_no[s] == 55 ? 1 : 0;
    if (s == 6) code += 3;
    if (s == 7) code += 6;
    switch (code) {
        case 0: enemy_x_left = 260; enemy_x_right = 380; Enemy_Posision_Set2(s, 310); break;
        case 1: enemy_x_left = 210; enemy_x_right = 410; Enemy_Posision_Set2(s, 310); break;
        case 2: enemy_x_left = 200; enemy_x_right = 440; Enemy_Posision_Set2(s, 310); break;
        case 3: case 4: case 5: Enemy_Posision_Set2(s, enemy_x_left - 100); break;
        default: Enemy_Posision_Set2(s, enemy_x_right + 100); break;
    }
}

void Battle2::Enemy_Posision_Set2(int s, int x) {
    battle::view::EnemySlotView v = battle::view::build_enemy_slot(
        this, s, static_cast<float>(x), [this](engine::Node* b) { PushEnemy(b); });
    bc2.enemy_menu[s] = v.enemy_menu;
    bc2.enemy_btn[s] = v.enemy_btn;
    bc2.sankaku[s] = v.sankaku;
    bc2.damage_label[s] = v.damage_label;
    bc2.ef_img[s] = v.ef_img;
}

void Battle2::Member_Panel_Set(int k) {
    battle::view::PanelMember m;
    m.slot = k;
    m.portrait = battle::format("bc_img%d.png", pc_no[k]);
    m.name = name[k];
    m.lv = lv[k];
    m.now_hp = now_hp[k];
    m.max_hp = max_hp[k];
    m.now_mp = now_mp[k];
    m.max_mp = max_mp[k];
    battle::view::PartyPanel p =
        battle::view::build_party_panel(this, m, [this](engine::Node* b) { PushPc(b); });
    bc2.waku_menu[k] = p.waku_menu;
    bc2.waku_btn[k] = p.waku_btn;
    bc2.pc_img[k] = p.pc_img;
    bc2.ef_img[k] = p.ef_img;
    bc2.name_label[k] = p.name_label;
    bc2.lv_label[k] = p.lv_label;
    bc2.hp_label[k] = p.hp_label;
    bc2.hp_bar[k] = p.hp_bar;
    bc2.mp_label[k] = p.mp_label;
    bc2.mp_bar[k] = p.mp_bar;
    bc2.damage_label[k] = p.damage_label;
    bc2.waku_select[k] = p.waku_select;
    for (int i = 1; i <= 8; ++i) bc2.st_img[i][k] = p.st_img[i];
    bc2.koudou_waku[k] = p.koudou_waku;
    bc2.koudou_label[k] = p.koudou_label;
    bc2.sankaku[k] = p.sankaku;
    HpMpba_Set(k, now_hp[k], max_hp[k], 1);
    HpMpba_Set(k, now_mp[k], max_mp[k], 2);

    bc2.at_btn[k] = add_one_button(this, bc2.at_menu[k], "c_at.png", {335, 450}, 3, k, this, &Battle2::PushComa1);
    bc2.magic_btn[k] =
        add_one_button(this, bc2.magic_menu[k], "c_magic.png", {203, 350}, 3, k, this, &Battle2::PushComa2);
    bc2.item_btn[k] = add_one_button(this, bc2.item_menu[k], "c_item.png", {437, 350}, 3, k, this, &Battle2::PushComa3);
    bc2.df_btn[k] = add_one_button(this, bc2.df_menu[k], "c_df.png", {305, 240}, 3, k, this, &Battle2::PushComa4);
    for (auto* b : {bc2.at_btn[k], bc2.magic_btn[k], bc2.item_btn[k], bc2.df_btn[k]}) b->set_visible(false);
}

void Battle2::Window_Set() {
    using battle::view::add_corner_label;
    using battle::view::add_sprite;
    using battle::view::kBlack;
    using battle::view::kWhite;
    bc2.critical_img = add_sprite(this, "critical2.png", {320, 936}, false);

    bc2.dougu_back = add_sprite(this, "shop_back2.png", {320, 568}, false, 4);
    bc2.dougu_waku = add_sprite(this, "bdougu_waku.png", {320, 700}, false, 4);
    bc2.dougu_mes = add_corner_label(this, "", 22, kWhite, {30, 680}, 4);
    bc2.dougu_mes->set_visible(false);

    const float msize = static_cast<float>(text_size());
    for (int r = 0; r < 5; ++r) {
        const float y = 615.0f - 80.0f * r;
        bc2.list_btn[r] = add_one_button(this, bc2.list_menu[r], "item_btn.png", {320.0f, y}, 5, r, this,
                                         &Battle2::SelectItem);
        bc2.list_btn[r]->set_visible(false);
        bc2.list_text[r] = add_corner_label(this, pick(text::kItem), msize, kBlack, {180.0f, y - 15.0f}, 5);
        bc2.list_text[r]->set_visible(false);
    }
    constexpr int kNoTag = engine::kNoTag;
    bc2.mae_btn = add_one_button(this, bc2.mae_menu, "mae.png", {220, 190}, 0, kNoTag, this, &Battle2::PushNext);
    bc2.mae_btn->set_visible(false);
    bc2.next_btn = add_one_button(this, bc2.next_menu, "next.png", {420, 190}, 0, kNoTag, this, &Battle2::PushNext);
    bc2.next_btn->set_visible(false);
    bc2.modoru_btn =
        add_one_button(this, bc2.modoru_menu, "modoru.png", {320, 60}, 0, kNoTag, this, &Battle2::PushReturn);
    bc2.modoru_btn->set_visible(false);

    bc2.mes_window = add_sprite(this, "bmes_window2.png", {320, 650}, true);
    bc2.mes_label = add_corner_label(this, "", 28, kWhite, {40, 677});
}

// ---- screen helpers --------------------------------------------------------------------------

void Battle2::Set_Mes_Pos(const std::string& t) {
    if (!bc2.mes_label) return;
    bc2.mes_label->set_text(t);
    bc2.mes_label->set_position(battle::view::kMessageX,
                                static_cast<float>(battle::view::message_y(t, battle::view::MessageHeights{})));
}

void Battle2::HpMpba_Set(int slot, int now, int max, int kind) {
    if (!party_slot(slot)) return;
    battle::view::set_bar(kind == 1 ? bc2.hp_bar[slot] : bc2.mp_bar[slot], now, max);
}

void Battle2::message_shown() {
    show(bc2.mes_label, true);
    show(bc2.mes_window, true);
}

void Battle2::top_menu() {
    show(bc2.com_menu, true);
    show(bc2.mes_label, false);
    show(bc2.mes_window, false);
    Set_Mes_Pos("");
}

void Battle2::Coma_True_Flase(bool shown) {
    if (!party_slot(now_pc) || now_pc >= pc_max) return;
    for (auto* b : {bc2.at_btn[now_pc], bc2.magic_btn[now_pc], bc2.item_btn[now_pc], bc2.df_btn[now_pc]})
        show(b, shown);
}

// ---- touches and the tutorial's lines -------------------------------------------------------

bool Battle2::touch_began(const engine::Touch*) {
    if (!live() || story_no == kAutoFight || mes_wait || anime_flg) return true;
    if (phase != 100)
        kaiwa_select();
    else if (party_slot(now_pc))
        Player_Attack();
    else if (enemy_slot(now_pc))
        Enemy_Attack();
    return true;
}

void Battle2::auto_mes(float) {
    if (!live()) return;
    if (phase == 100 || phase == 900) touch_began(nullptr);
}

void Battle2::kaiwa_select() {
    scripted::TutorialLine line = scripted::tutorial_line(script_step);
    switch (line.kind) {
        case scripted::LineKind::Line:
            Set_Mes_Pos(pick(line.text));
            script_step = line.next;
            break;
        case scripted::LineKind::TopMenu: top_menu(); break;
        case scripted::LineKind::TopMenuAtRest:
            if (phase == 0) top_menu();
            break;
        case scripted::LineKind::Nothing: break;
    }
}

// ---- commands ------------------------------------------------------------------------------

void Battle2::PushMenu(engine::Node* sender) {
    if (!live() || story_no == kAutoFight || phase != 0 || !sender) return;
    show(bc2.com_menu, false);
    message_shown();
    switch (sender->tag()) {
        case 1:
            se("se_btn2.mp3");
            phase = 10;
            Set_Mes_Pos(pick(text::kChooseCharacter));
            show(bc2.koudou_label[1], true);
            Koudou_End_Check();
            if (script_step == scripted::kStepFight) {
                script_step = 3;
                Set_Mes_Pos(pick(text::kGood));
            }
            break;
        case 2: Set_Mes_Pos(pick(text::kRunScold)); break;
        case 3: Set_Mes_Pos(pick(text::kRepeatScold)); break;
        default: break;
    }
}

void Battle2::PushPc(engine::Node* sender) {
    if (!live() || story_no == kAutoFight || !sender) return;
    const int s = sender->tag();
    if (!party_slot(s) || s >= pc_max) return;
    if (phase == 10) {
        if (!scripted::panel_step(script_step)) return;
        now_pc = s;
        Coma_True_Flase(true);
        se("se_btn2.mp3");
        Set_Mes_Pos(pick(text::kChooseAction));
        if (bc2.waku_select[s]) {
            bc2.waku_select[s]->set_texture("waku_select.png");
            bc2.waku_select[s]->set_visible(true);
        }
    } else if (phase == 42) {
        sel_pc = s;
        show(bc2.sankaku[s], false);
        const int a = now_pc;
        if (bc2.koudou_label[a])
            bc2.koudou_label[a]->set_text(
                battle::format("%s→%s", get_string(keys::item(dougu_no[a])).c_str(), name[s].c_str()));
        ktype[a] = 3;
        khani[a] = dougu_kind[a];
        ktaisyou[a] = s;
        phase = 10;
        Coma_True_Flase(false);
        Koudou_End_Check();
    }
}

void Battle2::PushComa1(engine::Node*) {
    if (!live() || story_no == kAutoFight || script_step != scripted::kStepAttack) return;
    se("command1.mp3");
    script_step = 10;
    Set_Mes_Pos(pick(text::kGood));
    phase = 20;
    sel_target = 0;
    for (int s = scripted::kFirstEnemy; s <= scripted::kLastEnemy; ++s)
        if (enemy_no[s] != 0 && e_hp[s] > 0) show(bc2.sankaku[s], true);
    if (party_slot(now_pc)) {
        show(bc2.magic_btn[now_pc], false);
        show(bc2.item_btn[now_pc], false);
        show(bc2.df_btn[now_pc], false);
    }
}

void Battle2::PushComa2(engine::Node*) {}

void Battle2::PushReturn(engine::Node*) {}

void Battle2::PushEnemy(engine::Node* sender) {
    // Only while a target is being chosen: a press during the turn would start it over.
    if (!live() || script_step != scripted::kStepTarget || phase != 20 || !sender) return;
    const int t = sender->tag();
    if (!enemy_slot(t) || !party_slot(now_pc)) return;
    sel_target = t;
    ktype[now_pc] = 1;
    khani[now_pc] = buki_syurui[now_pc];
    ktaisyou[now_pc] = t;
    if (bc2.koudou_label[now_pc])
        bc2.koudou_label[now_pc]->set_text(battle::format(pick(text::kAttackOn), name[t].c_str()));
    phase = 10;
    for (int s = scripted::kFirstEnemy; s <= scripted::kLastEnemy; ++s) {
        if (enemy_no[s] == 0) continue;
        set_button_picture(bc2.enemy_btn[s], enemy_picture(enemy_no[s]));
        show(bc2.sankaku[s], false);
    }
    Coma_True_Flase(false);
    Koudou_End_Check();
}

void Battle2::PushComa4(engine::Node*) {
    if (!live() || story_no == kAutoFight || script_step != scripted::kStepDefend || !party_slot(now_pc)) return;
    se("command4.mp3");
    phase = 10;
    if (bc2.koudou_label[now_pc]) {
        bc2.koudou_label[now_pc]->set_text(pick(text::kDefense));
        bc2.koudou_label[now_pc]->set_visible(true);
    }
    ktype[now_pc] = 4;
    Coma_True_Flase(false);
    Koudou_End_Check();
}

void Battle2::PushComa3(engine::Node*) {
    if (!live() || story_no == kAutoFight || script_step != scripted::kStepItem || !party_slot(now_pc)) return;
    se("command3.mp3");
    phase = 40;
    show(bc2.at_btn[now_pc], false);
    show(bc2.magic_btn[now_pc], false);
    show(bc2.df_btn[now_pc], false);
    show(bc2.dougu_back, true);
    show(bc2.dougu_waku, true);
    show(bc2.dougu_mes, true);
    for (int s = 1; s < pc_max; ++s) show(bc2.sankaku[s], false);
    for (int s = scripted::kFirstEnemy; s <= scripted::kLastEnemy; ++s)
        if (enemy_no[s] != 0) show(bc2.sankaku[s], false);
    Item_List_Draw();
}

void Battle2::Item_List_Draw() {
    const int c = pc_no[now_pc];
    const int count = get_int(keys::pc_opitem_cnt(c));
    if (!list_keep) {
        list_page = 0;
        list_sel_row = -1;
        show(bc2.mae_btn, false);
        if (bc2.dougu_mes) bc2.dougu_mes->set_text("");
        show(bc2.next_btn, count >= 6);
    }
    list_keep = 0;
    for (int r = 0; r < 5; ++r) {
        show(bc2.list_btn[r], false);
        show(bc2.list_text[r], false);
        set_button_picture(bc2.list_btn[r], "item_btn.png");
    }
    if (list_sel_row >= 0 && list_sel_row < 5 && list_sel_page == list_page)
        set_button_picture(bc2.list_btn[list_sel_row], "item_btn_pushed.png");
    for (int r = 0; r < 5; ++r) {
        const int entry = r + 1 + 5 * list_page;
        if (entry > count) continue;
        show(bc2.list_btn[r], true);
        if (bc2.list_text[r]) {
            bc2.list_text[r]->set_text(get_string(keys::item(get_int(keys::pc_opitem(c, entry)))));
            bc2.list_text[r]->set_visible(true);
        }
    }
}

void Battle2::PushNext(engine::Node* sender) {
    if (!live() || phase != 40) return;
    list_page = list_page == 0 ? 1 : 0;
    show(bc2.next_btn, list_page == 0);
    show(bc2.mae_btn, list_page == 1);
    list_keep = 1;
    PushComa3(sender);
}

void Battle2::SelectItem(engine::Node* sender) {
    if (!live() || phase != 40 || !sender || !party_slot(now_pc)) return;
    const int row = sender->tag();
    if (row < 0 || row >= 5) return;
    list_sel = row;
    const int c = pc_no[now_pc];
    if (row != list_sel_row || list_page != list_sel_page) {
        se("se_select.mp3");
        list_sel_row = row;
        list_sel_page = list_page;
        for (int r = 0; r < 5; ++r) set_button_picture(bc2.list_btn[r], "item_btn.png");
        set_button_picture(bc2.list_btn[row], "item_btn_pushed.png");
        sel_item = get_int(keys::pc_opitem(c, row + 1 + 5 * list_page));
        if (bc2.dougu_mes) bc2.dougu_mes->set_text(get_string(keys::item_data(sel_item)));
        return;
    }
    se("se_btn2.mp3");
    const scripted::ItemClass k = scripted::Dougu_Syurui(sel_item);
    const int a = now_pc;
    dougu_no[a] = sel_item;
    dougu_syurui[a] = k.syurui;
    dougu_kind[a] = k.kind;
    mahou_no[a] = k.effect;
    if (k.syurui == 3 || k.syurui == 4) {
        if (bc2.dougu_mes) bc2.dougu_mes->set_text(pick(k.syurui == 3 ? text::kNotInBattle : text::kCanNotUse));
        return;
    }
    Set_Mes_Pos(pick(text::kChooseTarget));
    dougu_pos[a] = row;
    for (engine::Node* n : {static_cast<engine::Node*>(bc2.dougu_back), static_cast<engine::Node*>(bc2.dougu_waku),
                            static_cast<engine::Node*>(bc2.dougu_mes), static_cast<engine::Node*>(bc2.mae_btn),
                            static_cast<engine::Node*>(bc2.next_btn)})
        show(n, false);
    for (int r = 0; r < 5; ++r) {
        show(bc2.list_btn[r], false);
        show(bc2.list_text[r], false);
    }
    if (k.kind == 8) {
        phase = 42;
        sel_pc = 0;
        for (int s = 1; s < pc_max; ++s)
            if (now_hp[s] != 0 || sel_item == 10) show(bc2.sankaku[s], true);
    }
    show(bc2.at_btn[a], false);
    show(bc2.magic_btn[a], false);
    show(bc2.df_btn[a], false);
}

// ---- the turn -------------------------------------------------------------------------------

void Battle2::Koudou_End_Check() {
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
    for (int s = scripted::kFirstEnemy; s <= scripted::kLastEnemy; ++s) {
        speed[s] = e_sp[s];
        present[s] = enemy_no[s] != 0;
    }
    std::vector<int> order = scripted::acting_order(speed, present);
    junban.fill(0);
    std::copy(order.begin(), order.end(), junban.begin());
    acting_count_ = static_cast<int>(order.size());
    junban_no = -1;
    Next_Koudou();
}

void Battle2::Next_Koudou() {
    for (;;) {
        if (junban_no >= acting_count_ - 1) {
            Turn_End();
            return;
        }
        ++junban_no;
        now_pc = junban[junban_no];
        mes_step = 0;
        if (party_slot(now_pc)) {
            se("se_player_turn.mp3");
            Player_Attack();
            return;
        }
        if (e_hp[now_pc] != 0) {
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
    for (int s = 1; s <= 4; ++s) ktype[s] = 0;

    if (script_step == scripted::kStepTarget || script_step == scripted::kStepDefend) {
        const bool first = script_step == scripted::kStepTarget;
        script_step = first ? 13 : 18;
        Set_Mes_Pos(pick(first ? text::kFirstTurnDone : text::kSecondTurnDone));
        show(bc2.com_menu, false);
        message_shown();
    } else if (script_step == scripted::kStepItem) {
        anime_flg = true;
        set_int(stored::start_pos, 9);
        set_int(stored::eventstop, 0);
        flush();
        open_scene("Map2_1", 9, kLeaveFade);
    }
}

void Battle2::Player_Attack() {
    if (anime_flg) return;
    ++mes_step;
    const int a = now_pc;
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
        damage[t] = 0;
        if (e_hp[t] != 0) Enemy_Damage_Calculation(t, a);
    }
    mes_step = 2;
    anime_flg = true;
    ef_no = 90 + buki_ef[a];
    ef_frame = 1;
    ef_last = 10;
    ef_kind = 1;
}

void Battle2::heal_event() {
    mes_wait = false;
    const int a = now_pc;
    const int t = ktaisyou[a];
    if (party_slot(t)) {
        damage[t] = 0;
        if (t < pc_max && now_hp[t] != 0) Player_kaihuku_Calculation(t);
    }
    mes_step = 2;
    anime_flg = true;
    ef2_no = 99;
    ef2_frame = 1;
    ef2_last = 3;
    se("efse99.mp3");
}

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
    const int amount = mahou_no[now_pc] == 1 ? scripted::Random_damage_Plus(45) : 0;
    damage[t] = amount;
    if (bc2.damage_label[t]) {
        bc2.damage_label[t]->set_text(std::to_string(amount));
        bc2.damage_label[t]->set_color(kGreen);
    }
}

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
    if (!enemy_slot(s) || enemy_no[s] == 0 || e_hp[s] == 0) return false;
    if (!party_slot(now_pc)) return true;
    switch (khani[now_pc]) {
        case 2: return std::find(group_target[now_pc].begin() + 1, group_target[now_pc].end(), s) !=
                       group_target[now_pc].end();
        case 3: return s == ktaisyou[now_pc];
        default: return true;
    }
}

bool Battle2::member_in_range(int m) const {
    if (!party_slot(m) || m >= pc_max) return false;
    if (enemy_slot(now_pc)) return now_hp[m] != 0 && (khani[now_pc] != 3 || m == ktaisyou[now_pc]);
    if (!party_slot(now_pc)) return false;
    const bool any_hp = dougu_no[now_pc] == 10;
    if (now_hp[m] == 0 && !any_hp) return false;
    return khani[now_pc] != 8 || m == ktaisyou[now_pc];
}

bool Battle2::members_hit() const { return enemy_slot(now_pc) || (party_slot(now_pc) && ktype[now_pc] == 3); }

void Battle2::rise_number(int slot) {
    engine::Label* l = bc2.damage_label[slot];
    if (!l) return;
    l->set_visible(true);
    l->run_action(engine::sequence(engine::move_by(0.8, {0, kNumberRise}), engine::call_func([this] { Damage_Anime_End(); })));
}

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
                if (heal && damage[m] <= 0) continue;
                rise_number(m);
                rose = true;
            }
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
            if (l->position().y >= rest + kNumberRise - 0.5f) l->set_position_y(rest);
        }
    } else {
        for (int s = scripted::kFirstEnemy; s <= scripted::kLastEnemy; ++s) {
            engine::Label* l = bc2.damage_label[s];
            if (!l || enemy_no[s] == 0) continue;
            l->set_visible(false);
            if (l->position().y >= battle::view::kEnemyNumberY + kNumberRise - 0.5f)
                l->set_position_y(battle::view::kEnemyNumberY);
            if (damage_anime != 0 && enemy_in_range(s)) show(bc2.enemy_btn[s], true);
        }
    }
    damage_anime = 0;
    anime_flg = false;
}

// ---- the auto-played fight ------------------------------------------------------------------

void Battle2::auto_battle(float) {
    if (!live() || story_no != kAutoFight) return;
    const int step = script_step++;
    switch (step) {
        case 0: top_menu(); break;
        case 1:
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
                e_hp[s] -= damage[s];
                if (e_hp[s] < 1) {
                    e_hp[s] = 0;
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
            flush();
            open_scene("Map9_1", 6, kLeaveFade);
            break;
        default: break;
    }
}

void register_battle2_scene() {
    register_scene("Battle2", &Battle2::createScene);
}

}  // namespace ril
