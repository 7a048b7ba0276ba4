/*
 * Builds the nodes of the battle screen and keeps them in step with the turn engine. createScene
 * resets the shared record bc, and init starts the engine before it builds nodes from the engine's
 * state. Touches, buttons and repeating timers go through run, which calls the engine and then
 * sync, so the engine changes only its own data and sync copies that onto the nodes. In the other
 * direction the engine calls the BattleView methods for fades, timers and rising numbers. Their
 * closing callbacks fire outside run and therefore call sync themselves.
 */
#include "game/battle/Battle.hpp"

#include "engine/actions.hpp"
#include "engine/render.hpp"
#include "game/battle/rules/Rules.hpp"
#include "game/battle/view/EnemySlotView.hpp"
#include "game/battle/view/MessagePlacement.hpp"
#include "game/battle/view/Nodes.hpp"
#include "game/battle/view/PartyPanel.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/core/registry/SceneRegistry.hpp"

namespace ril {

// The node pointers in this record own nothing. They belong to the screen that is now in bc.layer,
// so they are good only as long as that screen lives.
Battlecls bc;

namespace {

using engine::Vec2;
namespace b = ril::battle;
namespace view = ril::battle::view;
using view::kBlack;
using view::kCyan;
using view::kDarkRed;
using view::kGreen;
using view::kWhite;
using view::show;

// Rows go down in steps of 80, and each text sits 15 below its button: row 0 is at 615 with its
// text at 600.
constexpr float kRowY[] = {615, 535, 455, 375, 295};
constexpr float kRowTextY[] = {600, 520, 440, 360, 280};

// Language and pressed state both go into the file name: English and pushed gives
// battle_speed3_eng_pushed.png.
std::string speed_picture(bool pushed) {
    bool en = ril::english();
    std::string p = en ? "battle_speed3_eng" : "battle_speed3";
    return p + (pushed ? "_pushed.png" : ".png");
}

// sync runs after each input and tick, so a label that already has the text is left alone. A null
// label is skipped.
void set_text(engine::Label* l, const std::string& t) {
    if (l && l->text() != t) l->set_text(t);
}

// The same guard for pictures: the texture is set only when its name differs from the one shown.
void set_picture(engine::Sprite* s, const std::string& p) {
    if (s && s->picture() != p) s->set_texture(p);
}

}  // namespace

Battle::Battle() = default;

// The test matters when a newer createScene has already stored its own layer: an older screen that
// dies afterwards must not clear the newer one's handles.
Battle::~Battle() {
    if (bc.layer == this) {
        bc.layer = nullptr;
        bc.scene = nullptr;
    }
}

engine::Scene* Battle::createScene() {
    // A fresh record drops the handles of an earlier battle. Slots that this battle leaves unbuilt
    // then read as null, and sync and the view methods test for that.
    bc = Battlecls();
    // Needed before Battle::create, because init reaches build_panel, which calls bc.common.
    bc.common = std::make_unique<Common>();
    bc.battle_sub = std::make_unique<Battle_sub>();
    bc.scene = engine::Scene::create();
    bc.layer = Battle::create();
    if (bc.layer) bc.scene->add_child(bc.layer);
    return bc.scene;
}

Battle* Battle::create() {
    Battle* layer = engine::make<Battle>();
    if (!layer->init()) return nullptr;
    return layer;
}

bool Battle::init() {
    engine::TouchListener l;
    l.swallow = true;
    l.began = [this](const engine::Touch& t) { return touch_began(&t); };
    add_touch_listener(std::move(l));

    bc.store = &engine::store();
    bc.color = {0, 0, 0, 255};
    // The engine has to be initialised before any node is built: the background, enemies, panels
    // and first message below are all read from its state.
    engine_.init();
    const b::BattleScreen& sc = engine_.screen;

    // area1.jpg is only the starting picture; set_picture swaps it when the engine names another
    // one.
    bc.back_img = engine::Sprite::create("area1.jpg");
    bc.back_img->set_position(320, 936);
    add_child(bc.back_img);
    set_picture(bc.back_img, sc.back_pic);

    std::vector<engine::MenuItemImage*> top;
    const char* pics[] = {"com_tt.png", "com_nige.png", "com_auto.png"};
    for (int t = 1; t <= 3; ++t) {
        top.push_back(engine::MenuItemImage::create(pics[t - 1], pics[t - 1], this, &Battle::PushMenu));
        // PushMenu hands this tag, 1 to 3, to the engine as the choice made.
        top.back()->set_tag(t);
    }
    bc.com_menu = engine::Menu::create(top);
    bc.com_menu->align_items_horizontally(20);
    bc.com_menu->set_position(320, 650);
    bc.com_menu->set_visible(false);
    add_child(bc.com_menu, 5);

    // An enemy number of 0 means an empty slot. It gets no nodes, so its handles stay null.
    for (int s = b::kFirstEnemy; s <= b::kLastEnemy; ++s)
        if (engine_.b.enemy_no[static_cast<size_t>(s)] != 0) Enemy_Posision_Set2(s, engine_.b.enemy_x[static_cast<size_t>(s)]);
    // pc_max is one past the last party slot: a value of 3 builds panels 1 and 2.
    for (int s = 1; s < engine_.b.pc_max; ++s) build_panel(s);
    build_shared();

    schedule(&Battle::effect_anime, engine_.effect_interval());
    // The nodes above are built with provisional visibility; this first sync applies the engine's
    // flags before the screen is seen.
    sync();
    return true;
}

void Battle::Enemy_Posision_Set2(int s, int x) {
    auto i = static_cast<size_t>(s);
    view::EnemySlotView v =
        view::build_enemy_slot(this, s, static_cast<float>(x), [this](engine::Node* n) { PushEnemy(n); });
    bc.enemy_menu[i] = v.enemy_menu;
    bc.enemy_btn[i] = v.enemy_btn;
    bc.sankaku[i] = v.sankaku;
    bc.damage_label[i] = v.damage_label;
    bc.ef_img[i] = v.ef_img;
    // The picture number comes from enemy_img, while enemy_no only tells init whether the slot is
    // filled.
    view::set_button_picture(bc.enemy_btn[i], battle::format("enemy%d.png", engine_.b.enemy_img[i]));
    // Kept because the number moves when it rises; rise_number and sync both put the label back
    // here.
    damage_base_[i] = v.damage_label->position();
}

void Battle::build_panel(int s) {
    auto i = static_cast<size_t>(s);
    const b::BattleState& st = engine_.b;
    view::PanelMember m;
    m.slot = s;
    // Slot 3 shows bc_img10.png while crack_check returns 1. Otherwise the member number picks the
    // portrait, so pc_no 2 gives bc_img2.png.
    m.portrait = battle::format("bc_img%d.png", (s == 3 && bc.common->crack_check() == 1) ? 10 : st.pc_no[i]);
    m.name = st.name[i];
    m.lv = st.lv[i];
    m.now_hp = st.now_hp[i];
    m.max_hp = st.max_hp[i];
    m.now_mp = st.now_mp[i];
    m.max_mp = st.max_mp[i];
    view::PanelStyle style;
    style.status_icon = true;
    style.select_below_bars = true;
    view::PartyPanel p = view::build_party_panel(this, m, [this](engine::Node* n) { PushPc(n); }, style);
    bc.waku_menu[i] = p.waku_menu;
    bc.waku_btn[i] = p.waku_btn;
    bc.pc_img[i] = p.pc_img;
    bc.ef_img[i] = p.ef_img;
    bc.ef2_img[i] = p.ef2_img;
    bc.name_label[i] = p.name_label;
    bc.lv_label[i] = p.lv_label;
    bc.hp_label[i] = p.hp_label;
    bc.hp_bar[i] = p.hp_bar;
    bc.mp_label[i] = p.mp_label;
    bc.mp_bar[i] = p.mp_bar;
    bc.damage_label[i] = p.damage_label;
    bc.waku_select[i] = p.waku_select;
    // Marks are numbered from 1 to 8, with the slot as the first index; entries 0 and 9 stay null.
    for (size_t k = 1; k <= 8; ++k) bc.st_img[i][k] = p.st_img[k];
    bc.koudou_waku[i] = p.koudou_waku;
    bc.koudou_label[i] = p.koudou_label;
    bc.sankaku[i] = p.sankaku;
    damage_base_[i] = p.damage_label->position();

    // Takes the handles by reference so that one helper fills both bc arrays. It hides the menu,
    // not the button, and sync later shows that same menu.
    auto command = [&](engine::Menu*& menu, engine::MenuItemImage*& btn, const char* pic,
                       void (Battle::*fn)(engine::Node*), Vec2 at) {
        btn = view::add_one_button(this, menu, pic, at, 3, s, this, fn);
        menu->set_visible(false);
    };
    // These four follow the order of sc.coma[i][0] to [3], which sync uses to show them.
    command(bc.at_menu[i], bc.at_btn[i], "c_at.png", &Battle::PushComa1, {335, 450});
    command(bc.magic_menu[i], bc.magic_btn[i], "c_magic.png", &Battle::PushComa2, {203, 350});
    command(bc.item_menu[i], bc.item_btn[i], "c_item.png", &Battle::PushComa3, {417, 350});
    command(bc.df_menu[i], bc.df_btn[i], "c_df.png", &Battle::PushComa4, {305, 240});
}

void Battle::build_shared() {
    bool en = ril::english();
    bc.critical_img = view::add_sprite(this, "critical2.png", {320, 936}, false, 3);
    bc.dougu_back = view::add_sprite(this, "shop_back2.png", {320, 568}, false, 4);
    bc.dougu_waku = view::add_sprite(this, "bdougu_waku.png", {320, 700}, false, 4);
    bc.dougu_mes = view::add_description_label(this);
    bc.dougu_mes->set_visible(false);
    auto msize = static_cast<float>(text_size());
    for (int r = 0; r < 5; ++r) {
        auto ri = static_cast<size_t>(r);
        // The row number is the tag that SelectItem passes to the engine. The arrays have six
        // places but five rows are built, so index 5 stays null.
        bc.list_btn[ri] = view::add_one_button(this, bc.list_menu[ri], "item_btn.png", {320, kRowY[r]}, 5, r, this,
                                               &Battle::SelectItem);
        bc.list_menu[ri]->set_visible(false);
        bc.list_text[ri] =
            view::add_corner_label(this, en ? "Item" : "アイテム", msize, kBlack, {180, kRowTextY[r]}, 5);
        bc.list_text[ri]->set_visible(false);
    }
    // Both page buttons share PushNext, which tells them apart by comparing the sender with
    // bc.next_btn, not by tag.
    bc.mae_btn = view::add_one_button(this, bc.mae_menu, "mae.png", {220, 190}, 5, 0, this, &Battle::PushNext);
    bc.mae_menu->set_visible(false);
    bc.next_btn = view::add_one_button(this, bc.next_menu, "next.png", {420, 190}, 5, 1, this, &Battle::PushNext);
    bc.next_menu->set_visible(false);
    bc.modoru_btn =
        view::add_one_button(this, bc.modoru_menu, "modoru.png", {320, 60}, 4, 0, this, &Battle::PushReturn);
    bc.modoru_menu->set_visible(false);
    // Sits at the same point as the modoru button, so the engine's two flags, applied in sync,
    // decide which of them is seen.
    bc.speed_btn = view::add_one_button(this, bc.speed_menu, speed_picture(engine_.screen.speed_pushed), {320, 60}, 4,
                                        0, this, &Battle::PushSpeed);
    bc.mes_window = view::add_sprite(this, "bmes_window2.png", {320, 650}, true);
    bc.mes_label = view::add_message_label(this, engine_.b.mes, {0, 0});
    Set_Mes_Pos();
}

// ------------------------------------------------------------------------------------------

void Battle::Set_Mes_Pos() {
    set_text(bc.mes_label, engine_.b.mes);
    // The height depends on the text, so it is worked out again each time the message is set.
    bc.mes_label->set_position(view::kMessageX, static_cast<float>(battle::mes_pos_y(engine_.b.mes)));
}

void Battle::HpMpba_Set(engine::ProgressTimer* bar, int value, int maximum) { view::set_bar(bar, value, maximum); }

// A complete copy from engine to nodes, with no record of what changed. It can be called at any
// time after init, and calling it twice in a row gives the same screen.
void Battle::sync() {
    const b::BattleState& st = engine_.b;
    const b::BattleScreen& sc = engine_.screen;
    Set_Mes_Pos();
    show(bc.mes_label, sc.mes_label);
    show(bc.mes_window, sc.mes_window);
    show(bc.com_menu, sc.com_menu);
    show(bc.speed_menu, sc.speed_btn);
    view::set_button_picture(bc.speed_btn, speed_picture(sc.speed_pushed));
    show(bc.modoru_menu, sc.modoru);
    set_picture(bc.critical_img, sc.critical_pic);
    show(bc.critical_img, sc.critical_visible);

    for (int s = 1; s < st.pc_max; ++s) {
        auto i = static_cast<size_t>(s);
        set_text(bc.lv_label[i], view::lv_text(st.lv[i]));
        set_text(bc.hp_label[i], view::hp_text(st.now_hp[i], st.max_hp[i]));
        set_text(bc.mp_label[i], view::mp_text(st.now_mp[i], st.max_mp[i]));
        HpMpba_Set(bc.hp_bar[i], st.now_hp[i], st.max_hp[i]);
        HpMpba_Set(bc.mp_bar[i], st.now_mp[i], st.max_mp[i]);
        show(bc.at_menu[i], sc.coma[i][0]);
        show(bc.magic_menu[i], sc.coma[i][1]);
        show(bc.item_menu[i], sc.coma[i][2]);
        show(bc.df_menu[i], sc.coma[i][3]);
        set_text(bc.koudou_label[i], st.koudou[i]);
        show(bc.koudou_label[i], sc.koudou_visible[i]);
        show(bc.waku_select[i], sc.waku_sel[i] != 0);
        if (sc.waku_sel[i] != 0)
            set_picture(bc.waku_select[i], sc.waku_sel[i] == 1 ? "waku_select.png" : "waku_select2.png");
        // Status marks and the status icon follow the counters.
        const auto& t = st.taisei[i];
        // Maps mark k to its counter in taisei: mark 1 shows while t[23] is above 0, mark 5 while
        // t[29] is. Entry 0 is a filler, as marks start at 1.
        const int entry[] = {0, 23, 20, 22, 29, 24, 28, 30, 27};
        for (int k = 1; k <= 8; ++k) show(bc.st_img[i][static_cast<size_t>(k)], t[static_cast<size_t>(entry[k])] > 0);
        // One icon at a time, with counter 26 before 31 before 25: if 31 and 25 both run,
        // ef301_1.png is shown. A member with no HP left shows none.
        const char* icon = t[26] >= 1 ? "ef300_1.png" : t[31] >= 1 ? "ef301_1.png" : t[25] >= 1 ? "ef302_1.png" : nullptr;
        show(bc.ef2_img[i], icon != nullptr && st.now_hp[i] > 0);
        if (icon) set_picture(bc.ef2_img[i], icon);
    }
    for (int s = 1; s <= b::kLastEnemy; ++s) {
        auto i = static_cast<size_t>(s);
        // Runs over party and enemy slots alike; a slot without an effect sprite was never built
        // and is passed over.
        if (!bc.ef_img[i]) continue;
        // An empty name keeps the last picture, so an effect can be hidden without losing its
        // texture.
        if (!sc.ef_pic[i].empty()) set_picture(bc.ef_img[i], sc.ef_pic[i]);
        show(bc.ef_img[i], sc.ef_visible[i]);
        show(bc.sankaku[i], sc.sankaku[i]);
        if (engine::Label* d = bc.damage_label[i]) {
            // The label is reset only when it goes from shown to hidden. Resetting it on each pass
            // would pull a number back while it is still rising.
            if (sc.num_visible[i] != d->visible()) {
                if (!sc.num_visible[i]) {
                    d->stop_all_actions();
                    d->set_position(damage_base_[i]);
                }
                d->set_visible(sc.num_visible[i]);
            }
            set_text(d, battle::format("%i", st.damage[i]));
            switch (st.num_color[i]) {
                case b::NumColor::Cyan: d->set_color(kCyan); break;
                case b::NumColor::Green: d->set_color(kGreen); break;
                default: d->set_color(kDarkRed); break;
            }
        }
        if (s >= b::kFirstEnemy) show(bc.enemy_menu[i], sc.enemy_visible[i]);
    }
    set_picture(bc.dougu_waku, sc.list_frame);
    show(bc.dougu_back, sc.list_open);
    show(bc.dougu_waku, sc.list_open);
    show(bc.dougu_mes, sc.list_open);
    set_text(bc.dougu_mes, sc.dougu_mes);
    for (size_t r = 0; r < 5; ++r) {
        // A row needs both flags, so closing the list hides its rows even if their own flags are
        // still set.
        bool on = sc.list_open && sc.row_visible[r];
        show(bc.list_menu[r], on);
        show(bc.list_text[r], on);
        set_text(bc.list_text[r], sc.row_text[r]);
        view::set_button_picture(bc.list_btn[r], sc.row_pushed[r] ? "item_btn_pushed.png" : "item_btn.png");
    }
    show(bc.mae_menu, sc.list_open && sc.mae);
    show(bc.next_menu, sc.list_open && sc.next);
}

// ------------------------------------------------------------------------------------------
// Touches, buttons and timers

bool Battle::touch_began(const engine::Touch*) {
    run([&] { engine_.touch_began(); });
    return true;
}

void Battle::effect_anime(float) { run([&] { engine_.effect_anime(); }); }
void Battle::auto_mes(float) { run([&] { engine_.auto_mes(); }); }
void Battle::auto_mes2(float) { run([&] { engine_.auto_mes2(); }); }

void Battle::PushPc(engine::Node* s) { run([&] { engine_.PushPc(s->tag()); }); }
void Battle::PushEnemy(engine::Node* s) { run([&] { engine_.PushEnemy(s->tag()); }); }
void Battle::PushMenu(engine::Node* s) { run([&] { engine_.PushMenu(s->tag()); }); }
void Battle::PushComa1(engine::Node*) { run([&] { engine_.PushComa1(); }); }
void Battle::PushComa2(engine::Node*) { run([&] { engine_.PushComa2(); }); }
void Battle::PushComa3(engine::Node*) { run([&] { engine_.PushComa3(); }); }
void Battle::PushComa4(engine::Node*) { run([&] { engine_.PushComa4(); }); }
void Battle::SelectItem(engine::Node* s) { run([&] { engine_.SelectItem(s->tag()); }); }
void Battle::PushNext(engine::Node* s) { run([&] { engine_.PushNext(s == bc.next_btn); }); }
void Battle::PushReturn(engine::Node*) { run([&] { engine_.PushReturn(); }); }
void Battle::PushSpeed(engine::Node*) { run([&] { engine_.PushSpeed(); }); }

void Battle::fade_in_message(float seconds, std::function<void()> then) {
    // Stopping the old actions first also drops the callback of a fade that has not finished, so
    // only the newest one runs.
    bc.mes_label->stop_all_actions();
    bc.mes_label->set_opacity(0);
    bc.mes_label->run_action(engine::sequence(engine::fade_in(seconds), engine::call_func([this, then] {
        then();
        sync();
    })));
}

// A one-shot timer, unlike auto_mes, which repeats until stop_auto_mes.
void Battle::mes_wait_timer(float seconds) { schedule_once(&Battle::auto_mes2, seconds); }
void Battle::start_auto_mes(float interval) { schedule(&Battle::auto_mes, interval); }
void Battle::stop_auto_mes() { unschedule(&Battle::auto_mes); }
// Schedules the method that init already started, this time with the new interval.
void Battle::set_effect_interval(float interval) { schedule(&Battle::effect_anime, interval); }

void Battle::rise_number(int slot) {
    engine::Label* d = bc.damage_label[static_cast<size_t>(slot)];
    // The engine is told of the end at once when the slot has no label; otherwise it would get no
    // Damage_Anime_End for this number.
    if (!d) {
        engine_.Damage_Anime_End();
        return;
    }
    d->stop_all_actions();
    // move_by is relative, so each rise must begin at the base: from y 500 it ends at 530, and
    // without this the next would end at 560.
    d->set_position(damage_base_[static_cast<size_t>(slot)]);
    d->set_visible(true);
    d->run_action(engine::sequence(engine::move_by(ril::at_wait(), {0, 30}), engine::call_func([this] {
        engine_.Damage_Anime_End();
        sync();
    })));
}

void Battle::enemy_fade_out(int slot) {
    // Fades only the button, over one second; the node stays in place so that enemy_show can bring
    // it back.
    if (engine::MenuItemImage* e = bc.enemy_btn[static_cast<size_t>(slot)]) e->run_action(engine::fade_out(1.0));
}

void Battle::enemy_show(int slot) {
    if (engine::MenuItemImage* e = bc.enemy_btn[static_cast<size_t>(slot)]) {
        // A fade still running would go on lowering the opacity, so it is stopped before full
        // opacity is set.
        e->stop_all_actions();
        e->set_opacity(255);
    }
}

void Battle::enemy_motion(int slot, battle::EnemyMotion m) {
    view::play_enemy_motion(bc.enemy_btn[static_cast<size_t>(slot)], m);
}

void Battle::drop_unused_textures() { engine::TextureCache::instance().remove_unused(); }

void register_battle_scene() {
    register_scene("Battle", &Battle::createScene);
}

}  // namespace ril
