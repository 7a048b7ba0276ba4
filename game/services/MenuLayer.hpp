#pragma once
// The party menu overlay of every place scene: the closed-menu button, and once opened the party
// windows, the five commands and their pages (items, spells and warps, status, equipment and
// abilities, settings) and the coupon book. Every node is built once in init; the pages only
// show, hide, move and relabel them. The place scene and the menu talk through stored keys only
// ("menu", "eventstop", "animestop", "gold_hidden", "ruura", "riremito", "move").
#include <array>
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "engine/net.hpp"
#include "engine/store.hpp"
#include "game/core/Common.hpp"
#include "game/core/Hooks.hpp"
#include "game/services/ServiceOverlay.hpp"
#include "game/services/rules/MenuParty.hpp"

namespace ril {

class MenuLayer;

// The menu's nodes and the state other screens reach while it lives. Node pointers are plain
// views into the live layer's tree; the record is cleared when that layer goes.
struct MenuLayercls {
    engine::Store* store = nullptr;
    engine::Menu* menu_btn_menu = nullptr;
    engine::MenuItemImage* menu_btn = nullptr;
    engine::Sprite* back_img = nullptr;
    engine::Sprite* face_img = nullptr;
    std::array<std::string, 5> pc_name;
    std::array<engine::Sprite*, 5> win_back{};
    std::array<engine::Menu*, 5> win_menu{};
    std::array<engine::MenuItemImage*, 5> win_btn{};
    std::array<engine::Label*, 5> hp_label{}, mp_label{}, lv_label{};
    std::array<engine::Menu*, 5> sc_menu{};
    std::array<engine::MenuItemImage*, 5> sc_btn{};
    std::array<engine::Sprite*, 5> bless_mark{}, dead_img{};
    std::array<engine::Sprite*, 6> com_img{};
    std::array<engine::Menu*, 6> com_menu{};
    std::array<engine::MenuItemImage*, 6> com_btn{};
    engine::Menu* back_menu = nullptr;
    engine::MenuItemImage* back_btn = nullptr;
    std::array<engine::Sprite*, 6> row_icon{};
    std::array<engine::Menu*, 6> row_menu{};
    std::array<engine::MenuItemImage*, 6> row_btn{};
    std::array<engine::Label*, 6> row_label{};
    std::array<engine::Sprite*, 6> row_emark{};
    engine::Menu *prev_menu = nullptr, *next_menu = nullptr;
    engine::MenuItemImage *prev_btn = nullptr, *next_btn = nullptr;
    engine::Menu *use_menu = nullptr, *give_menu = nullptr, *throw_menu = nullptr;
    engine::MenuItemImage *use_btn = nullptr, *give_btn = nullptr, *throw_btn = nullptr;
    engine::Menu *yes_menu = nullptr, *no_menu = nullptr;
    engine::MenuItemImage *yes_btn = nullptr, *no_btn = nullptr;
    engine::Label *st_names = nullptr, *eq_names = nullptr, *st_values = nullptr, *eq_values = nullptr,
                  *abi_text = nullptr, *spell_text1 = nullptr, *spell_text2 = nullptr, *job_label = nullptr,
                  *eq_heading = nullptr, *spell_heading = nullptr;
    std::array<engine::Menu*, 6> soubi_menu{};
    std::array<engine::MenuItemImage*, 6> soubi_btn{};
    std::array<engine::Label*, 6> soubi_label{};
    std::array<engine::Menu*, 6> abi_menu{};
    std::array<engine::MenuItemImage*, 6> abi_btn{};
    std::array<engine::Label*, 6> abi_label{};
    int soubi_kind = 0;
    std::array<engine::Menu*, 5> warp_menu{};
    std::array<engine::MenuItemImage*, 5> warp_btn{};
    std::array<engine::Label*, 5> warp_label{};
    engine::Menu *coupon_menu = nullptr, *cdel_menu = nullptr, *curl_menu = nullptr, *cmap_menu = nullptr;
    engine::MenuItemImage *coupon_btn = nullptr, *cdel_btn = nullptr, *curl_btn = nullptr, *cmap_btn = nullptr;
    std::array<engine::Menu*, 12> thumb_menu{};
    std::array<engine::MenuItemImage*, 12> thumb_btn{};
    engine::Sprite *coupon_img = nullptr, *chead_img = nullptr, *cfoot_img = nullptr;
    std::array<engine::Sprite*, 5> set_title{};
    std::array<engine::Menu*, 5> set_menu{};
    std::array<engine::MenuItemImage*, 5> set_btn{};
    engine::Sprite* info_window = nullptr;
    engine::Label* info_label = nullptr;
    engine::Sprite *confirm_window = nullptr, *confirm_back = nullptr;
    engine::Label* confirm_label = nullptr;
    engine::Label* title_label = nullptr;
    std::unique_ptr<Common> common;
    // The layer the nodes belong to; null when no menu lives.
    MenuLayer* layer = nullptr;
};
extern MenuLayercls ml;

// scene() builds a new scene node holding a new menu (the record reset first).
class MenuLayer : public ServiceOverlay<MenuLayer, MenuLayercls, ml, &Hooks::menu_set_hpmp> {
public:
    bool init();

    // --- refreshes other screens call (act only on a live menu and on the slots it built) ----
    static void Set_HPMP(int slot);
    void HPMP_Change(int slot);
    // The shared derived-value rule; needs no menu.
    static void Soubi_St_Set3(int character);

    // --- timer, touches, frame ---------------------------------------------------------------
    virtual void movecheck(float dt);
    virtual bool touch_began(const engine::Touch& touch);
    void PushMenu(engine::Node* sender);
    void Char_Window_Visible(bool flag);
    void Command_Visible(bool flag);
    void Mes_Window_Visible(bool flag);
    void TWS_Btn_Visible(bool flag);
    void Set_Mes_Pos(const std::string& text);
    void c_win_init();
    void back_pc_change(int slot);
    void Get_Max_Page(int count, int per_page);

    // --- modes (navigation) --------------------------------------------------------------------
    void PushCom(engine::Node* sender);
    void PushBack(engine::Node* sender);
    // The way back of each mode.
    void close_menu();
    // The live menu, open in any mode, back to its closed button ("menu" 0); nothing while none
    // is open.
    static void close_open_menu();
    void back_from_list();
    void back_to_bag();
    void back_to_item_actions();
    void back_to_spell_list();
    void back_from_spell_warp();
    void back_from_status();
    void back_from_equipment();
    void back_to_abilities();
    void back_from_settings();
    void back_from_coupons();
    void back_to_coupons();
    void PushYesNo(engine::Node* sender);
    void PushPc(engine::Node* sender);
    void PushPc2(engine::Node* sender);
    void SelectItem(engine::Node* sender);
    void PushNext(engine::Node* sender);

    // --- items ---------------------------------------------------------------------------------
    void PushCom2(engine::Node* sender);
    bool Menu_Soubi_Check();
    void item_delete();

    // --- spells and warps ------------------------------------------------------------------------
    void Mahou_Set();
    void Ruura_Set();
    void SelectRuura(engine::Node* sender);
    int dungeon_check();

    // --- equipment and abilities -----------------------------------------------------------------
    void SelectSoubi(engine::Node* sender);
    void SelectAbi(engine::Node* sender);
    void Soubi_St_Set2();
    void Mp_Abi_Check();
    void Abi_Cnt_Check();

    // --- status and settings ---------------------------------------------------------------------
    void Status_Visible(int type);
    void Setting_Item_Visible(bool flag);
    void Setting_Btn_Set();
    void PushSetting(engine::Node* sender);
    void Key_Pos_Change();

    // --- coupon book -----------------------------------------------------------------------------
    void PushCoupon(engine::Node* sender);
    virtual void callback(const engine::HttpResponse& response, int ticket);
    void Coupon_Set();
    void PushThumCoupon(engine::Node* sender);
    void Coupon_Img_Visible(bool flag);
    void PushCouponEnd(engine::Node* sender);
    void PushCouponURL(engine::Node* sender);
    void PushCouponMAP(engine::Node* sender);

    // What the menu shows (`cno`); each mode has its own touches, buttons and way back.
    enum Mode : int {
        kTop = 0,               // the command list
        kItemBag = 1,           // a member's bag
        kItemActions = 2,       // use, give or throw away the chosen item
        kItemGiveTo = 3,        // the member to give it to
        kItemDone = 4,          // an item's message; a touch goes back to the top
        kItemUseOn = 5,         // the member to use it on
        kItemThrowAsk = 7,      // throw it away? yes / no
        kItemWarp = 8,          // the warp item's places
        kItemEscape = 9,        // the escape gem's message; a touch leaves
        kSpellList = 20,        // a member's spells
        kSpellTarget = 21,      // the member a spell is cast on
        kSpellDone = 22,        // a spell's message; a touch goes back (or leaves by the warp)
        kSpellWarp = 23,        // the warp spell's places
        kStatus = 40,           // a member's status pages
        kEquipment = 60,        // a member's equipment rows
        kEquipmentChoice = 61,  // what to wear in the chosen row
        kAbilities = 62,        // the ability slots
        kAbilityChoice = 63,    // what to set in the chosen slot
        kSettings = 70,
        kCoupons = 80,          // the coupon thumbnails
        kCouponShown = 81,      // one coupon
        kCouponRemoveAsk = 82,  // remove it? yes / no
        kLeaving = 99,          // a warp under way: nothing answers
    };

    // --- state (read by tests and the pages) -----------------------------------------------------
    int cno = kTop;
    int pc_sel = 1;
    int page = 0, max_page = 0;
    int target_sel = 0;
    int row_push = 0;
    int row_sel = -1, row_page = 0;
    int item_sel = 0;
    int refresh = 0;
    int item_act = 0;
    std::array<int, 11> spell_list{};
    int spell_cnt = 0;
    std::vector<int> cand_list;
    int cand_cnt = 0;
    std::vector<int> warp_list;
    int warp_cnt = 0;
    std::vector<int> coupon_kind;
    int coupon_cnt = 0, coupon_sel = 0;
    int abi_slot = 0, st_old = 0, st_new = 0, st_kind = 0;
    std::array<int, 5> member_id{};
    int pc_end = 1;
    std::array<int, 14> mp_mode{};  // by character id 1-13
    int mp_now = 0, mp_cost = 0;
    int silent = 0;
    int warp_page = 0, warp_max_page = 0, warp_push = 0, warp_row = -1, warp_row_page = 0;

private:
    void build_frame();
    void build_status_texts();
    void build_equipment_rows();
    void build_warp_rows();
    void build_coupon_book();
    void build_settings();
    menu_rules::MenuParty party() const;
    int selected_character() const;
    int selected_position() const { return page * 5 + row_push + 1; }
    void to_top();
    void back_to_soubi_rows();
    void hide_rows();
    void hide_warp_rows();
    void show_targets(bool flag);
    void draw_item_rows();
    void draw_spell_rows();
    void draw_warp_rows();
    void draw_candidate_rows(const char* remove_label_jp, const char* remove_label_en);
    void show_abi_slots();
    void show_soubi_rows(bool flag);
    void fill_status();
    void item_pc(bool by_tag, engine::Node* sender);
    void spell_pc(bool by_tag, engine::Node* sender);
    void soubi_pc(bool by_tag, engine::Node* sender);
    void status_pc(bool by_tag, engine::Node* sender);
    void select_bag_row();
    void select_spell_row();
    void select_candidate_row();
    void move_finish();
    void mark_row(int row);

    int coupon_ticket_ = 0;  // the answer a request waits for; older ones are dropped
    int coupon_waiting_cno_ = -1;
};

}  // namespace ril
