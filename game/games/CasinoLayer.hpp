#pragma once
// The counter of the game halls: coins bought for Ril, and coins exchanged for prizes. Each hall
// builds one hidden overlay with its scene and opens it through Casino_select on a bare object;
// both work on the record `ca`. The prices, checks and payments are the coin rules'.
#include <array>
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "engine/store.hpp"
#include "game/core/Common.hpp"
#include "game/core/Hooks.hpp"
#include "game/services/ServiceOverlay.hpp"

namespace ril {

class CasinoLayer;

struct CasinoLayercls {
    engine::Store* user_default = nullptr;
    engine::Sprite* mes_back = nullptr;
    engine::Sprite* list_back = nullptr;
    engine::Menu* return_menu = nullptr;
    engine::MenuItemImage* return_item = nullptr;
    // Member windows by party slot 1-4 (0 unused).
    std::array<engine::Sprite*, 5> char_back{};
    std::array<engine::Sprite*, 5> char_window{};
    std::array<engine::Label*, 5> hp_label{}, mp_label{}, lv_label{};
    std::array<engine::Menu*, 5> pick_menu{};
    std::array<engine::MenuItemImage*, 5> pick_item{};
    std::array<engine::Sprite*, 5> bless_mark{};
    std::array<engine::Sprite*, 5> dead_mark{};
    // List rows 0-6.
    std::array<engine::Sprite*, 7> row_icon{};
    std::array<engine::Menu*, 7> row_menu{};
    std::array<engine::MenuItemImage*, 7> row_item{};
    std::array<engine::Label*, 7> row_label{};
    engine::Sprite* item_window = nullptr;
    engine::Sprite *nedan_window1 = nullptr, *nedan_window2 = nullptr;
    engine::Label *price_label = nullptr, *stat_label = nullptr, *data_label = nullptr;
    engine::Menu *yes_menu = nullptr, *no_menu = nullptr, *koukan_menu = nullptr, *yameru_menu = nullptr;
    engine::MenuItemImage *yes_item = nullptr, *no_item = nullptr, *koukan_item = nullptr, *yameru_item = nullptr;
    engine::Sprite* mes_window = nullptr;
    engine::Label* mes_label = nullptr;
    engine::Sprite* name_window = nullptr;
    engine::Label* name_label = nullptr;
    int casino_state = 0;
    int casino_mode = 0;  // 1 coins, 2 prizes
    int entry_cnt = 0;
    int coin_cnt = 0;
    std::unique_ptr<Common> common;
    // The live counter the nodes belong to; null when none lives.
    CasinoLayer* layer = nullptr;
};
extern CasinoLayercls ca;

class CasinoLayer : public ServiceOverlay<CasinoLayer, CasinoLayercls, ca, &Hooks::casino_set_hpmp> {
public:
    bool init();

    // Called on the hall's bare object: opens the dealer's greeting; mode 1 coins, 2 prizes.
    void Casino_select(const std::string& text, int mode);
    // The party menu's refresh of a member's HP and MP (only in a game hall).
    static void Set_HPMP(int slot);
    void Get_Coin();
    void Mes_Window_Visible(bool flag);
    void Char_Window_Visible(bool flag);
    void Item_Window_Visible(bool flag);
    void Set_Mes_Pos(int kind, const std::string& text = {});
    void koukan_set();
    void keihin_set();
    int Item_Icon_Select(int item) const;

    void PushYes(engine::Node* sender);
    void PushNo(engine::Node* sender);
    void PushReturn(engine::Node* sender);
    void SelectItem(engine::Node* sender);
    void PushPc2(engine::Node* sender);
    virtual bool touch_began(const engine::Touch& touch);

    std::array<int, 5> member_id{};
    int member_end = 1;
    int sel_no = 0;
    std::array<int, 7> entry_table{};
    int tag_no = 0;
    int last_tag = -1;
    int price = 0;
    int purse = 0;
    int touch_cnt = 0;
    int bag_max = 0;

private:
    int slots() const;
    void choice_buttons(bool exchange, bool yes_no);
    void show_list();
    void reset_list();
    void close();
    void close_by_return();
    void pick_buttons();
    void row_buttons_plain();
    void exchange_pressed(int next_state);
};

}  // namespace ril
