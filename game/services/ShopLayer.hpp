#pragma once
// The shop overlay of the towns: buy goods for Ril or abilities for rubies from the town's stock,
// sell the party's goods or owned abilities back. The town builds one hidden overlay with its
// scene and calls shop_select on a bare object of the class; both work on the record `sh`.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/net.hpp"
#include "engine/store.hpp"
#include "game/core/Common.hpp"
#include "game/core/Hooks.hpp"
#include "game/services/ServiceOverlay.hpp"

namespace ril {

class ShopLayer;

struct ShopLayercls {
    engine::Store* store = nullptr;
    engine::Sprite *back1 = nullptr, *back_img = nullptr, *face_img = nullptr;
    engine::Menu *buy_menu = nullptr, *sell_menu = nullptr, *quit_menu = nullptr, *back_menu = nullptr;
    engine::MenuItemImage *buy_btn = nullptr, *sell_btn = nullptr, *quit_btn = nullptr, *back_btn = nullptr;
    std::array<engine::Sprite*, 5> win_back{};
    std::array<engine::Menu*, 5> win_menu{};
    std::array<engine::MenuItemImage*, 5> win_btn{};
    std::array<engine::Label*, 5> hp_label{}, mp_label{}, at_label{}, df_label{}, at_diff{}, df_diff{}, lv_label{};
    std::array<engine::Menu*, 5> sc_menu{};
    std::array<engine::MenuItemImage*, 5> sc_btn{};
    std::array<engine::Sprite*, 5> bless_mark{}, dead_img{};
    std::array<engine::Sprite*, 5> row_icon{};
    std::array<engine::Menu*, 5> row_menu{};
    std::array<engine::MenuItemImage*, 5> row_btn{};
    std::array<engine::Label*, 5> row_label{};
    std::array<engine::Sprite*, 5> row_emark{};
    engine::Sprite *item_window = nullptr, *price_window = nullptr, *stat_window = nullptr;
    engine::Label *price_label = nullptr, *stat_label = nullptr, *info_label = nullptr;
    engine::Menu *prev_menu = nullptr, *next_menu = nullptr, *yes_menu = nullptr, *no_menu = nullptr;
    engine::MenuItemImage *prev_btn = nullptr, *next_btn = nullptr, *yes_btn = nullptr, *no_btn = nullptr;
    engine::Sprite* mes_window = nullptr;
    engine::Label* mes_label = nullptr;
    engine::Sprite* name_window = nullptr;
    engine::Label* name_label = nullptr;
    int stock_id = 0;
    int mode = 0;
    int kind = 0;
    int ruby = 0;
    std::unique_ptr<Common> common;
    // The live overlay the nodes belong to; null when none lives.
    ShopLayer* layer = nullptr;
};
extern ShopLayercls sh;

class ShopLayer : public ServiceOverlay<ShopLayer, ShopLayercls, sh, &Hooks::shop_set_hpmp> {
public:
    bool init();

    // Called on the town's bare object: opens the dialogue of a shop kind over a stock.
    void shop_select(const std::string& greeting, int kind, int stock_id);
    void Item_Select();
    // HP/MP refresh after an inn stay, a revival or an item; only on the live overlay's slots.
    static void Set_HPMP(int slot);
    void Set_Mes_Pos(const std::string& text);

    void BSY_Window_Visible(bool flag);
    void Mes_Window_Visible(bool flag);
    void Char_Window_Visible(bool flag);
    void Item_Window_Visible(bool flag);

    void PushBuy(engine::Node* sender);
    void PushSell(engine::Node* sender);
    void PushYameru(engine::Node* sender);
    void PushReturn(engine::Node* sender);
    void PushPc(engine::Node* sender);
    void PushPc2(engine::Node* sender);
    void SelectItem(engine::Node* sender);
    void PushNext(engine::Node* sender);
    void PushYes(engine::Node* sender);
    void PushNo(engine::Node* sender);
    virtual bool touch_began(const engine::Touch& touch);

    void Sell_Item_Set(int slot);
    int Sell_NgItem_Check();

    std::array<int, 5> member_id{};
    int pc_end = 1;
    int item_sel = 0;
    int page = 0, page_first = 0;
    int count = 0, max_page = 0;
    std::vector<int> list;
    int tapped = 0;
    int row_sel = -1, row_page = 0;
    int price = 0;
    int purse = 0;
    int taps = 0;
    int max_item = 0;
    int sell_slot = 1;
    std::array<int, 5> at{}, df{};

private:
    void build();
    void draw_rows();
    void show_list_again();
    int sell_character() const;
    int slot_character(int slot) const;
};

}  // namespace ril
