#include "game/battle/Battle.hpp"

#include "engine/actions.hpp"
#include "engine/render.hpp"
#include "game/battle/rules/Rules.hpp"
#include "game/core/Keys.hpp"
#include "game/scenes/registry/SceneRegistry.hpp"

namespace ril {

Battlecls bc;

namespace {

using engine::Vec2;
namespace b = ril::battle;

const char* const kFont = "Verdana-Bold";
constexpr engine::Color4 kWhite{255, 255, 255, 255};
constexpr engine::Color4 kDarkRed{204, 0, 0, 255};
constexpr engine::Color4 kGreen{0, 255, 0, 255};
constexpr engine::Color4 kCyan{0, 255, 255, 255};
constexpr engine::Color4 kBlack{0, 0, 0, 255};

// Party panel spots, slots 1-4 (2 × 2: top left, top right, bottom left, bottom right).
const Vec2 kWaku[] = {{}, {160, 450}, {480, 450}, {160, 230}, {480, 230}};
const Vec2 kPcImg[] = {{}, {80, 450}, {400, 450}, {80, 230}, {400, 230}};
const Vec2 kName[] = {{}, {151, 480}, {470, 480}, {151, 260}, {470, 260}};
const Vec2 kLv[] = {{}, {260, 480}, {580, 480}, {260, 260}, {580, 260}};
const Vec2 kHp[] = {{}, {151, 450}, {470, 450}, {151, 230}, {470, 230}};
const Vec2 kHpBar[] = {{}, {151, 445}, {470, 445}, {151, 225}, {470, 225}};
const Vec2 kMp[] = {{}, {151, 415}, {470, 415}, {151, 195}, {470, 195}};
const Vec2 kMpBar[] = {{}, {151, 410}, {470, 410}, {151, 190}, {470, 190}};
const Vec2 kKoudouWaku[] = {{}, {160, 360}, {480, 360}, {160, 140}, {480, 140}};
const Vec2 kKoudou[] = {{}, {20, 350}, {340, 350}, {20, 130}, {340, 130}};
const Vec2 kSankaku[] = {{}, {160, 540}, {480, 540}, {160, 320}, {480, 320}};
constexpr float kRowY[] = {615, 535, 455, 375, 295};
constexpr float kRowTextY[] = {600, 520, 440, 360, 280};

engine::Label* label(const std::string& text, float size, engine::Color4 c) {
    engine::Label* l = engine::Label::create(text, kFont, size);
    l->set_color(c);
    l->set_anchor({0, 0});
    return l;
}

template <class T>
engine::MenuItemImage* button(const std::string& pic, Battle* layer, void (Battle::*fn)(engine::Node*), int tag) {
    engine::MenuItemImage* item = engine::MenuItemImage::create(pic, pic, layer, fn);
    item->set_tag(tag);
    return item;
}

// A one-button menu at `at`.
engine::Menu* one_button(engine::MenuItemImage* item, Vec2 at) {
    engine::Menu* m = engine::Menu::create({item});
    item->set_position(0, 0);
    m->set_position(at);
    return m;
}

std::string speed_picture(bool pushed) {
    bool en = get_int("english") != 0;
    std::string p = en ? "battle_speed3_eng" : "battle_speed3";
    return p + (pushed ? "_pushed.png" : ".png");
}

template <class N>
void show(N* n, bool v) {
    if (n) n->set_visible(v);
}

void set_text(engine::Label* l, const std::string& t) {
    if (l && l->text() != t) l->set_text(t);
}

void set_picture(engine::Sprite* s, const std::string& p) {
    if (s && s->picture() != p) s->set_texture(p);
}

void set_button_picture(engine::MenuItemImage* btn, const std::string& p) {
    if (btn && btn->picture() != p) {
        btn->set_normal_image(p);
        btn->set_pressed_image(p);
    }
}

}  // namespace

Battle::Battle() = default;

Battle::~Battle() {
    if (bc.layer == this) {
        bc.layer = nullptr;
        bc.scene = nullptr;
    }
}

engine::Scene* Battle::createScene() {
    bc = Battlecls();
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
    engine_.init();
    const b::BattleScreen& sc = engine_.screen;

    bc.back_img = engine::Sprite::create("area1.jpg");
    bc.back_img->set_position(320, 936);
    add_child(bc.back_img);
    set_picture(bc.back_img, sc.back_pic);

    std::vector<engine::MenuItemImage*> top;
    const char* pics[] = {"com_tt.png", "com_nige.png", "com_auto.png"};
    for (int t = 1; t <= 3; ++t) top.push_back(button<Battle>(pics[t - 1], this, &Battle::PushMenu, t));
    bc.com_menu = engine::Menu::create(top);
    bc.com_menu->align_items_horizontally(20);
    bc.com_menu->set_position(320, 650);
    bc.com_menu->set_visible(false);
    add_child(bc.com_menu, 5);

    for (int s = b::kFirstEnemy; s <= b::kLastEnemy; ++s)
        if (engine_.b.enemy_no[static_cast<size_t>(s)] != 0) Enemy_Posision_Set2(s, engine_.b.enemy_x[static_cast<size_t>(s)]);
    for (int s = 1; s < engine_.b.pc_max; ++s) build_panel(s);
    build_shared();

    schedule(&Battle::effect_anime, engine_.effect_interval());
    sync();
    return true;
}

void Battle::Enemy_Posision_Set2(int s, int x) {
    auto i = static_cast<size_t>(s);
    auto fx = static_cast<float>(x);
    bc.enemy_btn[i] = button<Battle>("enemy1.png", this, &Battle::PushEnemy, s);
    set_button_picture(bc.enemy_btn[i], battle::format("enemy%d.png", engine_.b.enemy_img[i]));
    bc.enemy_menu[i] = one_button(bc.enemy_btn[i], {fx, 910});
    add_child(bc.enemy_menu[i], 2);
    bc.sankaku[i] = engine::Sprite::create("sankaku.png");
    bc.sankaku[i]->set_position(fx, 1080);
    bc.sankaku[i]->set_visible(false);
    add_child(bc.sankaku[i], 2);
    bc.damage_label[i] = engine::Label::create("0", kFont, 60);
    bc.damage_label[i]->set_color(kDarkRed);
    damage_base_[i] = {fx, 980};
    bc.damage_label[i]->set_position(damage_base_[i]);
    bc.damage_label[i]->set_visible(false);
    add_child(bc.damage_label[i], 2);
    bc.ef_img[i] = engine::Sprite::create("ef30_1.png");
    bc.ef_img[i]->set_position(fx, 880);
    bc.ef_img[i]->set_visible(false);
    add_child(bc.ef_img[i], 2);
}

void Battle::build_panel(int s) {
    auto i = static_cast<size_t>(s);
    const b::BattleState& st = engine_.b;
    bc.waku_btn[i] = button<Battle>("bc_waku.png", this, &Battle::PushPc, s);
    bc.waku_menu[i] = one_button(bc.waku_btn[i], kWaku[s]);
    add_child(bc.waku_menu[i]);
    int pic = (s == 3 && bc.common->crack_check() == 1) ? 10 : st.pc_no[i];
    bc.pc_img[i] = engine::Sprite::create(battle::format("bc_img%d.png", pic));
    bc.pc_img[i]->set_position(kPcImg[s]);
    add_child(bc.pc_img[i]);
    bc.ef_img[i] = engine::Sprite::create("ef100_1.png");
    bc.ef_img[i]->set_position(kPcImg[s]);
    bc.ef_img[i]->set_visible(false);
    add_child(bc.ef_img[i]);
    bc.ef2_img[i] = engine::Sprite::create("ef300_1.png");
    bc.ef2_img[i]->set_position(kPcImg[s]);
    bc.ef2_img[i]->set_visible(false);
    add_child(bc.ef2_img[i]);
    bc.name_label[i] = label(st.name[i], 22, kWhite);
    bc.name_label[i]->set_position(kName[s]);
    add_child(bc.name_label[i]);
    bc.lv_label[i] = label(battle::format("LV %i", st.lv[i]), 16, kWhite);
    bc.lv_label[i]->set_position(kLv[s]);
    add_child(bc.lv_label[i]);
    bc.hp_label[i] = label("", 22, kGreen);
    bc.hp_label[i]->set_position(kHp[s]);
    add_child(bc.hp_label[i]);
    bc.waku_select[i] = engine::Sprite::create("waku_select.png");
    bc.waku_select[i]->set_position(kWaku[s]);
    bc.waku_select[i]->set_visible(false);
    add_child(bc.waku_select[i]);
    bc.hp_bar[i] = engine::ProgressTimer::create("hpba.png");
    bc.hp_bar[i]->set_anchor({0, 0});
    bc.hp_bar[i]->set_position(kHpBar[s]);
    add_child(bc.hp_bar[i]);
    bc.mp_label[i] = label("", 22, kCyan);
    bc.mp_label[i]->set_position(kMp[s]);
    add_child(bc.mp_label[i]);
    bc.mp_bar[i] = engine::ProgressTimer::create("mpba.png");
    bc.mp_bar[i]->set_anchor({0, 0});
    bc.mp_bar[i]->set_position(kMpBar[s]);
    add_child(bc.mp_bar[i]);
    bc.damage_label[i] = engine::Label::create("0", kFont, 70);
    bc.damage_label[i]->set_color(kDarkRed);
    damage_base_[i] = kPcImg[s];
    bc.damage_label[i]->set_position(kPcImg[s]);
    bc.damage_label[i]->set_visible(false);
    add_child(bc.damage_label[i]);
    for (int k = 1; k <= 8; ++k) {
        engine::Sprite* m = engine::Sprite::create(battle::format("st%i.png", k));
        float x = ((s == 1 || s == 3) ? 160.0f : 480.0f) + 20.0f * static_cast<float>(k - 1);
        m->set_position(x, s <= 2 ? 390.0f : 170.0f);
        m->set_visible(false);
        add_child(m);
        bc.st_img[i][static_cast<size_t>(k)] = m;
    }
    bc.koudou_waku[i] = engine::Sprite::create("koudou_waku.png");
    bc.koudou_waku[i]->set_position(kKoudouWaku[s]);
    add_child(bc.koudou_waku[i]);
    bc.koudou_label[i] = label("", 16, kWhite);
    bc.koudou_label[i]->set_position(kKoudou[s]);
    bc.koudou_label[i]->set_visible(false);
    add_child(bc.koudou_label[i]);
    bc.sankaku[i] = engine::Sprite::create("sankaku.png");
    bc.sankaku[i]->set_position(kSankaku[s]);
    bc.sankaku[i]->set_visible(false);
    add_child(bc.sankaku[i]);

    auto command = [&](engine::Menu*& menu, engine::MenuItemImage*& btn, const char* pic,
                       void (Battle::*fn)(engine::Node*), Vec2 at) {
        btn = button<Battle>(pic, this, fn, s);
        menu = one_button(btn, at);
        menu->set_visible(false);
        add_child(menu, 3);
    };
    command(bc.at_menu[i], bc.at_btn[i], "c_at.png", &Battle::PushComa1, {335, 450});
    command(bc.magic_menu[i], bc.magic_btn[i], "c_magic.png", &Battle::PushComa2, {203, 350});
    command(bc.item_menu[i], bc.item_btn[i], "c_item.png", &Battle::PushComa3, {417, 350});
    command(bc.df_menu[i], bc.df_btn[i], "c_df.png", &Battle::PushComa4, {305, 240});
}

void Battle::build_shared() {
    bool en = get_int("english") != 0;
    bc.critical_img = engine::Sprite::create("critical2.png");
    bc.critical_img->set_position(320, 936);
    bc.critical_img->set_visible(false);
    add_child(bc.critical_img, 3);
    bc.dougu_back = engine::Sprite::create("shop_back2.png");
    bc.dougu_back->set_position(320, 568);
    bc.dougu_back->set_visible(false);
    add_child(bc.dougu_back, 4);
    bc.dougu_waku = engine::Sprite::create("bdougu_waku.png");
    bc.dougu_waku->set_position(320, 700);
    bc.dougu_waku->set_visible(false);
    add_child(bc.dougu_waku, 4);
    bc.dougu_mes = label("", 22, kWhite);
    bc.dougu_mes->set_position(30, 680);
    bc.dougu_mes->set_visible(false);
    add_child(bc.dougu_mes, 4);
    auto msize = static_cast<float>(get_int("msize"));
    for (int r = 0; r < 5; ++r) {
        auto ri = static_cast<size_t>(r);
        bc.list_btn[ri] = button<Battle>("item_btn.png", this, &Battle::SelectItem, r);
        bc.list_menu[ri] = one_button(bc.list_btn[ri], {320, kRowY[r]});
        bc.list_menu[ri]->set_visible(false);
        add_child(bc.list_menu[ri], 5);
        bc.list_text[ri] = label(en ? "Item" : "アイテム", msize, kBlack);
        bc.list_text[ri]->set_position(180, kRowTextY[r]);
        bc.list_text[ri]->set_visible(false);
        add_child(bc.list_text[ri], 5);
    }
    bc.mae_btn = button<Battle>("mae.png", this, &Battle::PushNext, 0);
    bc.mae_menu = one_button(bc.mae_btn, {220, 190});
    bc.mae_menu->set_visible(false);
    add_child(bc.mae_menu, 5);
    bc.next_btn = button<Battle>("next.png", this, &Battle::PushNext, 1);
    bc.next_menu = one_button(bc.next_btn, {420, 190});
    bc.next_menu->set_visible(false);
    add_child(bc.next_menu, 5);
    bc.modoru_btn = button<Battle>("modoru.png", this, &Battle::PushReturn, 0);
    bc.modoru_menu = one_button(bc.modoru_btn, {320, 60});
    bc.modoru_menu->set_visible(false);
    add_child(bc.modoru_menu, 4);
    bc.speed_btn = button<Battle>(speed_picture(engine_.screen.speed_pushed), this, &Battle::PushSpeed, 0);
    bc.speed_menu = one_button(bc.speed_btn, {320, 60});
    add_child(bc.speed_menu, 4);
    bc.mes_window = engine::Sprite::create("bmes_window2.png");
    bc.mes_window->set_position(320, 650);
    add_child(bc.mes_window);
    bc.mes_label = label(engine_.b.mes, 28, kWhite);
    add_child(bc.mes_label);
    Set_Mes_Pos();
}

// ------------------------------------------------------------------------------------------

void Battle::Set_Mes_Pos() {
    set_text(bc.mes_label, engine_.b.mes);
    bc.mes_label->set_position(40, static_cast<float>(battle::mes_pos_y(engine_.b.mes)));
}

void Battle::HpMpba_Set(engine::ProgressTimer* bar, int value, int maximum) {
    if (!bar) return;
    // A maximum of 0 shows an empty bar rather than dividing by it.
    float p = (value == 0 || maximum <= 0) ? 0.0f : static_cast<float>(value) / static_cast<float>(maximum) * 100.0f;
    bar->set_percentage(p);
}

void Battle::sync() {
    const b::BattleState& st = engine_.b;
    const b::BattleScreen& sc = engine_.screen;
    Set_Mes_Pos();
    show(bc.mes_label, sc.mes_label);
    show(bc.mes_window, sc.mes_window);
    show(bc.com_menu, sc.com_menu);
    show(bc.speed_menu, sc.speed_btn);
    set_button_picture(bc.speed_btn, speed_picture(sc.speed_pushed));
    show(bc.modoru_menu, sc.modoru);
    set_picture(bc.critical_img, sc.critical_pic);
    show(bc.critical_img, sc.critical_visible);

    for (int s = 1; s < st.pc_max; ++s) {
        auto i = static_cast<size_t>(s);
        set_text(bc.lv_label[i], battle::format("LV %i", st.lv[i]));
        set_text(bc.hp_label[i], battle::format("HP %i/%i", st.now_hp[i], st.max_hp[i]));
        set_text(bc.mp_label[i], battle::format("MP %i/%i", st.now_mp[i], st.max_mp[i]));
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
        const int entry[] = {0, 23, 20, 22, 29, 24, 28, 30, 27};
        for (int k = 1; k <= 8; ++k) show(bc.st_img[i][static_cast<size_t>(k)], t[static_cast<size_t>(entry[k])] > 0);
        const char* icon = t[26] >= 1 ? "ef300_1.png" : t[31] >= 1 ? "ef301_1.png" : t[25] >= 1 ? "ef302_1.png" : nullptr;
        show(bc.ef2_img[i], icon != nullptr && st.now_hp[i] > 0);
        if (icon) set_picture(bc.ef2_img[i], icon);
    }
    for (int s = 1; s <= b::kLastEnemy; ++s) {
        auto i = static_cast<size_t>(s);
        if (!bc.ef_img[i]) continue;
        if (!sc.ef_pic[i].empty()) set_picture(bc.ef_img[i], sc.ef_pic[i]);
        show(bc.ef_img[i], sc.ef_visible[i]);
        show(bc.sankaku[i], sc.sankaku[i]);
        if (engine::Label* d = bc.damage_label[i]) {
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
        bool on = sc.list_open && sc.row_visible[r];
        show(bc.list_menu[r], on);
        show(bc.list_text[r], on);
        set_text(bc.list_text[r], sc.row_text[r]);
        set_button_picture(bc.list_btn[r], sc.row_pushed[r] ? "item_btn_pushed.png" : "item_btn.png");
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
    bc.mes_label->stop_all_actions();
    bc.mes_label->set_opacity(0);
    bc.mes_label->run_action(engine::sequence(engine::fade_in(seconds), engine::call_func([this, then] {
        then();
        sync();
    })));
}

void Battle::mes_wait_timer(float seconds) { schedule_once(&Battle::auto_mes2, seconds); }
void Battle::start_auto_mes(float interval) { schedule(&Battle::auto_mes, interval); }
void Battle::stop_auto_mes() { unschedule(&Battle::auto_mes); }
void Battle::set_effect_interval(float interval) { schedule(&Battle::effect_anime, interval); }

void Battle::rise_number(int slot) {
    engine::Label* d = bc.damage_label[static_cast<size_t>(slot)];
    if (!d) {
        engine_.Damage_Anime_End();
        return;
    }
    d->stop_all_actions();
    d->set_position(damage_base_[static_cast<size_t>(slot)]);
    d->set_visible(true);
    d->run_action(engine::sequence(engine::move_by(get_float("at_wait"), {0, 30}), engine::call_func([this] {
        engine_.Damage_Anime_End();
        sync();
    })));
}

void Battle::enemy_fade_out(int slot) {
    if (engine::MenuItemImage* e = bc.enemy_btn[static_cast<size_t>(slot)]) e->run_action(engine::fade_out(1.0));
}

void Battle::enemy_show(int slot) {
    if (engine::MenuItemImage* e = bc.enemy_btn[static_cast<size_t>(slot)]) {
        e->stop_all_actions();
        e->set_opacity(255);
    }
}

void Battle::enemy_motion(int slot, battle::EnemyMotion m) {
    engine::MenuItemImage* e = bc.enemy_btn[static_cast<size_t>(slot)];
    if (!e) return;
    using battle::EnemyMotion;
    switch (m) {
        case EnemyMotion::Critical:
            e->run_action(engine::sequence(engine::scale_by(0.2, 1.5f), engine::fade_in(0.5), engine::scale_by(0.2, 0.67f)));
            break;
        case EnemyMotion::Normal:
            e->run_action(engine::sequence(engine::scale_by(0.2, 1.25f), engine::fade_in(0.5), engine::scale_by(0.2, 0.8f)));
            break;
        case EnemyMotion::Grow: e->run_action(engine::scale_by(0.2, 1.25f)); break;
        case EnemyMotion::Settle: e->run_action(engine::sequence(engine::fade_in(0.5), engine::scale_by(0.2, 0.8f))); break;
        case EnemyMotion::Shrink: e->run_action(engine::scale_by(0.2, 0.8f)); break;
    }
}

void Battle::drop_unused_textures() { engine::TextureCache::instance().remove_unused(); }

void register_battle_scene() {
    register_scene("Battle", [](int) { return Battle::createScene(); });
}

}  // namespace ril
