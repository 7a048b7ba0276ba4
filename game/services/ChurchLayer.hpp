#pragma once
// The church overlay of the towns: the recovery ceremony that revives a knocked-out member for
// Ril, and the blessing that spends an orb on a member's class change. The town builds one
// hidden overlay with its scene and calls church_select on a bare object; both share `ch`.
#include <array>
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "engine/net.hpp"
#include "engine/store.hpp"
#include "game/core/Common.hpp"
#include "game/services/ServiceOverlay.hpp"

namespace ril {

class ChurchLayer;

struct ChurchLayercls {
    engine::Store* store = nullptr;
    engine::Sprite* back1 = nullptr;
    engine::Menu *heal_menu = nullptr, *bless_menu = nullptr, *quit_menu = nullptr, *back_menu = nullptr;
    engine::MenuItemImage *heal_btn = nullptr, *bless_btn = nullptr, *quit_btn = nullptr, *back_btn = nullptr;
    std::array<std::string, 5> pc_name;
    std::array<engine::Menu*, 5> sc_menu{};
    std::array<engine::MenuItemImage*, 5> sc_btn{};
    engine::Menu *yes_menu = nullptr, *no_menu = nullptr;
    engine::MenuItemImage *yes_btn = nullptr, *no_btn = nullptr;
    engine::Sprite* mes_window = nullptr;
    engine::Label* mes_label = nullptr;
    engine::Sprite* name_window = nullptr;
    engine::Label* name_label = nullptr;
    engine::Sprite* circle = nullptr;
    int state = 0;
    int orbs = 0;
    std::unique_ptr<Common> common;
    // The live overlay the nodes belong to; null when none lives.
    ChurchLayer* layer = nullptr;
};
extern ChurchLayercls ch;

class ChurchLayer : public ServiceOverlay<ChurchLayer, ChurchLayercls, ch> {
public:
    bool init();

    // Called on the town's bare object: opens the priest's choice with a greeting.
    void church_select(const std::string& greeting);
    void Set_Mes_Pos(int line, const std::string& text = {});
    void HSB_Window_Visible(bool flag);
    void Mes_Window_Visible(bool flag);
    void Char_Window_Visible(bool flag);
    void YesNo_Visible(bool flag);
    void sc_btn_set();
    void sc_btn_set2();
    void BGM_restart();
    void event_set();
    void event_set2();
    void mjin_set();

    void PushHeal(engine::Node* sender);
    void PushSyukuhuku(engine::Node* sender);
    void PushYameru(engine::Node* sender);
    void PushReturn(engine::Node* sender);
    void PushPc(engine::Node* sender);
    void PushYes(engine::Node* sender);
    void PushNo(engine::Node* sender);
    virtual bool touch_began(const engine::Touch& touch);

    std::array<int, 5> member_id{};
    std::array<int, 5> lv{};
    int pc_end = 1;
    int tapped = 0;
    int row_sel = -1;
    int purse = 0;
    int price = 0;
    int taps = 0;
    int circle_frame = 0;

private:
    int character(int slot) const { return slot >= 1 && slot < pc_end ? member_id[static_cast<size_t>(slot)] : 0; }
    void choice_again();
    void mark(int slot);
};

}  // namespace ril
