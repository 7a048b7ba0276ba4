/*
 * Runs a scripted battle, with the fight's state in the layer and the node handles in the shared
 * record bc2. Two values steer it: phase says what a press means, and script_step says which press
 * the tutorial accepts. A command goes from PushMenu to PushPc, then to one of the PushComa
 * methods and, where needed, to a target; the action is stored per slot and Koudou_End_Check
 * follows. In phase 100, touches and the auto_mes timer move the turn on through Player_Attack or
 * Enemy_Attack. When story_no is kAutoFight, touches are ignored and the auto_battle timer is used
 * instead.
 */
#include "game/battle/Battle2.hpp"

#include "game/battle/Battle2Shared.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "game/battle/rules/Rules.hpp"
#include "game/battle/scripted/TutorialScript.hpp"
#include "game/battle/view/EnemySlotView.hpp"
#include "game/battle/view/MessagePlacement.hpp"
#include "game/battle/view/PartyPanel.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/core/registry/SceneRegistry.hpp"

namespace ril {

// Holds the handles of one screen at a time. Handlers test live() before using them, since a newer
// screen may have replaced the record.
Battlecls2 bc2;

using namespace battle2;

namespace {

using battle::view::add_description_label;
using battle::view::add_message_label;
using battle::view::add_one_button;
using battle::view::set_button_picture;

// Enemy number 55 gives enemy55.png.
std::string enemy_picture(int id) { return battle::format("enemy%d.png", id); }

}  // namespace

// ---- creation ------------------------------------------------------------------------------

engine::Scene* Battle2::createScene() {
    bc2 = Battlecls2{};
    // Made before the layer because init uses it at once for the music. init makes one itself if
    // create is called without createScene.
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

// False as soon as another Battle2 has taken the record: the handles in bc2 are then that
// screen's, and this one must not touch them.
bool Battle2::live() const { return bc2.layer == this; }

bool Battle2::init() {
    // Claimed before anything else, so that live() holds for the rest of init and create can
    // withdraw the claim if init fails.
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
    // Phase 0 is the only one in which PushMenu takes a press, and step 0 is the first line that
    // kaiwa_select asks for.
    phase = 0;
    script_step = 0;

    story_no = get_int(stored::story_flg);
    // With story_no 0, four fixed item ids and their count replace whatever the store held under
    // these names, and are flushed at once.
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
    // All four member numbers are read, but the next loop fills only slots below pc_max: a party
    // of two makes pc_max 3, so slots 1 and 2 get names and stats.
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
        // Fixed for each member rather than read from the store. PushEnemy copies buki_syurui into
        // khani when an attack is chosen.
        buki_syurui[k] = 3;
        buki_ef[k] = 1;
    }

    bc2.back_img = engine::Sprite::create(story_no != 0 ? "area2.jpg" : "area8.jpg");
    bc2.back_img->set_position(320, 936);
    add_child(bc2.back_img);
    // The extra picture exists only with a non-zero story_no; otherwise bc2.area_img is not set
    // here.
    if (story_no != 0) {
        bc2.area_img = engine::Sprite::create("area19.png");
        bc2.area_img->set_position(320, 568);
        add_child(bc2.area_img);
    }

    const char* com_pictures[] = {"com_tt.png", "com_nige.png", "com_auto.png"};
    std::vector<engine::MenuItemImage*> com;
    for (int i = 0; i < 3; ++i) {
        auto* b = engine::MenuItemImage::create(com_pictures[i], com_pictures[i], this, &Battle2::PushMenu);
        // The tags 1 to 3 are the cases that PushMenu switches on.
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
    // Has to come after Window_Set, which creates the message label.
    bc2.mes_label->set_text(pick(text::kAppeared));

    schedule(&Battle2::effect_anime, 0.05f);
    // One of two timers is started, never both: auto_battle every 3 seconds, or auto_mes every 2
    // seconds, which acts only in phases 100 and 900.
    if (story_no == kAutoFight)
        schedule(&Battle2::auto_battle, 3.0f);
    else
        schedule(&Battle2::auto_mes, 2.0f);
    return true;
}

void Battle2::Enemy_Select() {
    bc2.common->bgm_select("bgm_d2.mp3");
    // A non-zero story_no gives three enemies of number 55 in slots 5 to 7, listed in egr for
    // their letters. Otherwise a single enemy of number 1 stands in slot 5 and egr stays at zeros.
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
    // The upward order matters: slot 5 sets enemy_x_left and enemy_x_right, which slots 6 and 7
    // are placed from.
    for (int s = scripted::kFirstEnemy; s <= scripted::kLastEnemy; ++s) {
        if (enemy_no[s] == 0) continue;
        engine::log("eno %d %d", enemy_no[s], get_int(stored::english));
        Enemy_Data_Set(s);
        Enemy_Posision_Set(s);
        set_button_picture(bc2.enemy_btn[s], enemy_picture(enemy_no[s]));
    }
    // Added once the loop has set the plain names. Slots 5, 6 and 7 get A, B and C, which tells
    // three enemies of the same name apart.
    const char* suffix[] = {"%sA", "%sB", "%sC"};
    for (int i = 0; i < 3; ++i)
        if (enemy_slot(egr[i])) name[egr[i]] = battle::format(suffix[i], name[egr[i]].c_str());
}

void Battle2::Enemy_Data_Set(int s) {
    const scripted::EnemyRow* row = scripted::enemy_row(enemy_no[s]);
    // An unknown number leaves the slot's name and stats as they were.
    if (!row) return;
    // The English name is chosen by story_no, not by the slot's own number. This agrees with
    // Enemy_Select, which uses 55 for a non-zero story_no and 1 otherwise, and it needs both rows
    // in the table.
    if (ril::english_enemy_names())
        name[s] = story_no != 0 ? scripted::enemy_row(55)->name_en : scripted::enemy_row(1)->name_en;
    else
        name[s] = row->name_jp;
    e_hp[s] = row->hp;
    e_df[s] = row->df;
    e_sp[s] = row->sp;
}

void Battle2::Enemy_Posision_Set(int s) {
    // Enemy kind gives 0 or 1, and slots 6 and 7 add 3 or 6. Three enemies of number 55: slot 5
    // has code 1 and stands at 310 with edges 210 and 410; slot 6 has code 4 and goes to 210 - 100
    // = 110; slot 7 has code 7 and goes to 410 + 100 = 510.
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
    // The mark number is the first index here and the slot the second, the reverse of st_img in
    // bc.
    for (int i = 1; i <= 8; ++i) bc2.st_img[i][k] = p.st_img[i];
    bc2.koudou_waku[k] = p.koudou_waku;
    bc2.koudou_label[k] = p.koudou_label;
    bc2.sankaku[k] = p.sankaku;
    // HpMpba_Set finds the bars through bc2, so the handles must be stored first. Kind 1 is the HP
    // bar and 2 the MP bar.
    HpMpba_Set(k, now_hp[k], max_hp[k], 1);
    HpMpba_Set(k, now_mp[k], max_mp[k], 2);

    bc2.at_btn[k] = add_one_button(this, bc2.at_menu[k], "c_at.png", {335, 450}, 3, k, this, &Battle2::PushComa1);
    bc2.magic_btn[k] =
        add_one_button(this, bc2.magic_menu[k], "c_magic.png", {203, 350}, 3, k, this, &Battle2::PushComa2);
    bc2.item_btn[k] = add_one_button(this, bc2.item_menu[k], "c_item.png", {437, 350}, 3, k, this, &Battle2::PushComa3);
    bc2.df_btn[k] = add_one_button(this, bc2.df_menu[k], "c_df.png", {305, 240}, 3, k, this, &Battle2::PushComa4);
    // Visibility is switched on the buttons, not on their menus as in Battle. Coma_True_Flase and
    // the PushComa methods act on these same nodes, so hiding a menu instead would keep its button
    // from showing.
    for (auto* b : {bc2.at_btn[k], bc2.magic_btn[k], bc2.item_btn[k], bc2.df_btn[k]}) b->set_visible(false);
}

void Battle2::Window_Set() {
    using battle::view::add_corner_label;
    using battle::view::add_sprite;
    using battle::view::kBlack;
    bc2.critical_img = add_sprite(this, "critical2.png", {320, 936}, false);

    bc2.dougu_back = add_sprite(this, "shop_back2.png", {320, 568}, false, 4);
    bc2.dougu_waku = add_sprite(this, "bdougu_waku.png", {320, 700}, false, 4);
    bc2.dougu_mes = add_description_label(this);
    bc2.dougu_mes->set_visible(false);

    const float msize = static_cast<float>(text_size());
    for (int r = 0; r < 5; ++r) {
        // Rows start at 615 and step down by 80, with the text 15 lower: row 2 is at 455 and its
        // text at 440.
        const float y = 615.0f - 80.0f * r;
        bc2.list_btn[r] = add_one_button(this, bc2.list_menu[r], "item_btn.png", {320.0f, y}, 5, r, this,
                                         &Battle2::SelectItem);
        bc2.list_btn[r]->set_visible(false);
        bc2.list_text[r] = add_corner_label(this, pick(text::kItem), msize, kBlack, {180.0f, y - 15.0f}, 5);
        bc2.list_text[r]->set_visible(false);
    }
    constexpr int kNoTag = engine::kNoTag;
    // Neither page button needs a tag, because PushNext flips the page without looking at the
    // sender.
    bc2.mae_btn = add_one_button(this, bc2.mae_menu, "mae.png", {220, 190}, 0, kNoTag, this, &Battle2::PushNext);
    bc2.mae_btn->set_visible(false);
    bc2.next_btn = add_one_button(this, bc2.next_menu, "next.png", {420, 190}, 0, kNoTag, this, &Battle2::PushNext);
    bc2.next_btn->set_visible(false);
    bc2.modoru_btn =
        add_one_button(this, bc2.modoru_menu, "modoru.png", {320, 60}, 0, kNoTag, this, &Battle2::PushReturn);
    bc2.modoru_btn->set_visible(false);

    bc2.mes_window = add_sprite(this, "bmes_window2.png", {320, 650}, true);
    bc2.mes_label = add_message_label(this, "", {40, 677});
}

// ---- screen helpers --------------------------------------------------------------------------

void Battle2::Set_Mes_Pos(const std::string& t) {
    if (!bc2.mes_label) return;
    bc2.mes_label->set_text(t);
    // The height is worked out from the text, so both are always set together; a text set directly
    // on the label keeps the old position.
    bc2.mes_label->set_position(battle::view::kMessageX,
                                static_cast<float>(battle::view::message_y(t, battle::view::MessageHeights{})));
}

void Battle2::HpMpba_Set(int slot, int now, int max, int kind) {
    // Enemy slots have no bars, so a slot outside the party is ignored.
    if (!party_slot(slot)) return;
    battle::view::set_bar(kind == 1 ? bc2.hp_bar[slot] : bc2.mp_bar[slot], now, max);
}

// Counterpart of top_menu. The message window and the command menu share the position 320, 650, so
// one has to go when the other comes.
void Battle2::message_shown() {
    show(bc2.mes_label, true);
    show(bc2.mes_window, true);
}

void Battle2::top_menu() {
    show(bc2.com_menu, true);
    show(bc2.mes_label, false);
    show(bc2.mes_window, false);
    // Clears the old line, so that it does not reappear when the label is next shown.
    Set_Mes_Pos("");
}

// Acts on the member in now_pc, so callers set now_pc first. A value outside the current party
// changes nothing.
void Battle2::Coma_True_Flase(bool shown) {
    if (!party_slot(now_pc) || now_pc >= pc_max) return;
    for (auto* b : {bc2.at_btn[now_pc], bc2.magic_btn[now_pc], bc2.item_btn[now_pc], bc2.df_btn[now_pc]})
        show(b, shown);
}

// ---- touches and the tutorial's lines -------------------------------------------------------

bool Battle2::touch_began(const engine::Touch*) {
    // The touch is claimed in every case, even when it is ignored because the fight runs by
    // itself, a message is waiting or an animation is playing.
    if (!live() || story_no == kAutoFight || mes_wait || anime_flg) return true;
    // In phase 100 now_pc is the slot whose turn it is, party or enemy, and picks the attack. In
    // other phases a touch asks the tutorial for its next line.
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
    // Acts as a touch would, with the same guards; null will do because touch_began never reads
    // its argument. Phase 900 is not 100, so it leads to kaiwa_select.
    if (phase == 100 || phase == 900) touch_began(nullptr);
}

void Battle2::kaiwa_select() {
    // Only a Line moves script_step on. The other kinds leave it as it is, so further touches get
    // the same answer until a button changes the step.
    scripted::TutorialLine line = scripted::tutorial_line(script_step);
    switch (line.kind) {
        case scripted::LineKind::Line:
            Set_Mes_Pos(pick(line.text));
            script_step = line.next;
            break;
        case scripted::LineKind::TopMenu: top_menu(); break;
        case scripted::LineKind::TopMenuAtRest:
            // Outside phase 0 a command is already under way, and a touch must not bring the top
            // menu back over it.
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
            // At this step the praise replaces the prompt set just above, and the script jumps to
            // step 3.
            if (script_step == scripted::kStepFight) {
                script_step = 3;
                Set_Mes_Pos(pick(text::kGood));
            }
            break;
        // Choices 2 and 3 only change the message. Phase stays 0, so PushMenu still accepts a
        // press once the menu is shown again.
        case 2: Set_Mes_Pos(pick(text::kRunScold)); break;
        case 3: Set_Mes_Pos(pick(text::kRepeatScold)); break;
        default: break;
    }
}

void Battle2::PushPc(engine::Node* sender) {
    if (!live() || story_no == kAutoFight || !sender) return;
    const int s = sender->tag();
    if (!party_slot(s) || s >= pc_max) return;
    // A panel press has two meanings: in phase 10 it picks the member to command, in phase 42 the
    // member who receives the item.
    if (phase == 10) {
        if (!scripted::panel_step(script_step)) return;
        // Set before Coma_True_Flase, which shows the buttons of whoever is in now_pc.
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
        // From here a is the member who acts and s the one who receives: the label reads as the
        // item's name, an arrow and the receiver's name.
        const int a = now_pc;
        if (bc2.koudou_label[a])
            bc2.koudou_label[a]->set_text(
                battle::format("%s→%s", get_string(keys::item(dougu_no[a])).c_str(), name[s].c_str()));
        // The stored action type: 3 is an item, while PushEnemy stores 1 for an attack and
        // PushComa4 stores 4 for defence.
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
    // Only filled slots whose enemy still has HP are marked as targets.
    for (int s = scripted::kFirstEnemy; s <= scripted::kLastEnemy; ++s)
        if (enemy_no[s] != 0 && e_hp[s] > 0) show(bc2.sankaku[s], true);
    // The attack button is left showing as the chosen command; PushEnemy hides it along with the
    // rest through Coma_True_Flase.
    if (party_slot(now_pc)) {
        show(bc2.magic_btn[now_pc], false);
        show(bc2.item_btn[now_pc], false);
        show(bc2.df_btn[now_pc], false);
    }
}

// The magic button appears with the other commands, but pressing it moves neither phase nor
// script_step.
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
    // Back in phase 10, a second press on an enemy fails the phase 20 test above and cannot store
    // the action twice.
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
    // Defence needs no target, so khani and ktaisyou are not written here.
    ktype[now_pc] = 4;
    Coma_True_Flase(false);
    Koudou_End_Check();
}

void Battle2::PushComa3(engine::Node*) {
    if (!live() || story_no == kAutoFight || script_step != scripted::kStepItem || !party_slot(now_pc)) return;
    se("command3.mp3");
    // Phase 40 means the list is open; PushNext and SelectItem refuse to work without it. PushNext
    // also comes back through this method to redraw the list.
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
    // A fresh opening starts at the first page with nothing selected. A page holds five entries,
    // so the next button shows from the sixth item on.
    if (!list_keep) {
        list_page = 0;
        list_sel_row = -1;
        show(bc2.mae_btn, false);
        if (bc2.dougu_mes) bc2.dougu_mes->set_text("");
        show(bc2.next_btn, count >= 6);
    }
    // Good for one redraw only: PushNext sets it again for each page turn, and any other opening
    // starts afresh.
    list_keep = 0;
    for (int r = 0; r < 5; ++r) {
        show(bc2.list_btn[r], false);
        show(bc2.list_text[r], false);
        set_button_picture(bc2.list_btn[r], "item_btn.png");
    }
    // The highlight is restored only on the page where the row was picked, not on the same row of
    // the other page.
    if (list_sel_row >= 0 && list_sel_row < 5 && list_sel_page == list_page)
        set_button_picture(bc2.list_btn[list_sel_row], "item_btn_pushed.png");
    for (int r = 0; r < 5; ++r) {
        // Entries count from 1: row 1 on page 1 is 1 + 1 + 5 = 7. With 7 items, rows 0 and 1 of
        // that page show and the other three stay hidden.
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
    // Flips between pages 0 and 1, which together cover entries 1 to 10.
    list_page = list_page == 0 ? 1 : 0;
    show(bc2.next_btn, list_page == 0);
    show(bc2.mae_btn, list_page == 1);
    // Must be set before PushComa3, or Item_List_Draw would go back to page 0.
    list_keep = 1;
    PushComa3(sender);
}

void Battle2::SelectItem(engine::Node* sender) {
    if (!live() || phase != 40 || !sender || !party_slot(now_pc)) return;
    const int row = sender->tag();
    if (row < 0 || row >= 5) return;
    list_sel = row;
    const int c = pc_no[now_pc];
    // An item takes two presses. The first on a row selects it and shows its description; a second
    // on the same row and page goes on to use it.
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
    // Refused items return with phase still 40 and the list open, so another row can be chosen.
    if (k.syurui == 3 || k.syurui == 4) {
        if (bc2.dougu_mes) bc2.dougu_mes->set_text(pick(k.syurui == 3 ? text::kNotInBattle : text::kCanNotUse));
        return;
    }
    Set_Mes_Pos(pick(text::kChooseTarget));
    dougu_pos[a] = row;
    // The casts give the braced list a single element type, since sprites, labels and buttons are
    // mixed in it.
    for (engine::Node* n : {static_cast<engine::Node*>(bc2.dougu_back), static_cast<engine::Node*>(bc2.dougu_waku),
                            static_cast<engine::Node*>(bc2.dougu_mes), static_cast<engine::Node*>(bc2.mae_btn),
                            static_cast<engine::Node*>(bc2.next_btn)})
        show(n, false);
    for (int r = 0; r < 5; ++r) {
        show(bc2.list_btn[r], false);
        show(bc2.list_text[r], false);
    }
    // Kind 8 is aimed at a party member: phase 42 lets PushPc take the receiver. Members with no
    // HP are marked only for item 10.
    if (k.kind == 8) {
        phase = 42;
        sel_pc = 0;
        for (int s = 1; s < pc_max; ++s)
            if (now_hp[s] != 0 || sel_item == 10) show(bc2.sankaku[s], true);
    }
    // The item button is not touched here; PushPc hides it through Coma_True_Flase once the
    // receiver is chosen.
    show(bc2.at_btn[a], false);
    show(bc2.magic_btn[a], false);
    show(bc2.df_btn[a], false);
}

void register_battle2_scene() {
    register_scene("Battle2", &Battle2::createScene);
}

}  // namespace ril
