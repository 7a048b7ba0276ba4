#pragma once
// The check-in overlay of the check-in shrine: the areas and spots of the real world with their
// photos and pages, the check-in by the device's position with its flower, the exchange of
// flowers for rewards and the reward list. The shrine builds one hidden overlay with its scene
// and calls GPS_select on a bare object; both share `gp`.
#include <array>
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "engine/store.hpp"
#include "game/core/Common.hpp"
#include "game/core/Hooks.hpp"
#include "game/games/rules/Checkin.hpp"
#include "game/services/ServiceOverlay.hpp"

namespace ril {

class GPSLayer;

struct GPSLayercls {
    engine::Store* user_default = nullptr;
    engine::Sprite* mes_back = nullptr;
    engine::Sprite* gps_back = nullptr;
    engine::Sprite* spot_back = nullptr;
    engine::Sprite* overlay = nullptr;
    engine::Menu* checkin_menu = nullptr;
    engine::MenuItemImage* checkin_item = nullptr;
    engine::Menu* list_menu = nullptr;
    engine::MenuItemImage* list_item = nullptr;
    engine::Menu* exchange_menu = nullptr;
    engine::MenuItemImage* exchange_item = nullptr;
    engine::Menu* yameru_menu = nullptr;
    engine::MenuItemImage* yameru_item = nullptr;
    engine::Menu* return_menu = nullptr;
    engine::MenuItemImage* return_item = nullptr;
    std::array<engine::Menu*, 12> area_menu{};  // by area 1-11
    std::array<engine::MenuItemImage*, 12> area_item{};
    std::array<engine::Menu*, 6> spot_menu{};  // by row 1-5
    std::array<engine::MenuItemImage*, 6> spot_item{};
    engine::Menu* prev_menu = nullptr;
    engine::MenuItemImage* prev_item = nullptr;
    engine::Menu* next_menu = nullptr;
    engine::MenuItemImage* next_item = nullptr;
    engine::Sprite* spot_photo = nullptr;
    engine::Sprite* spot_text = nullptr;
    engine::Sprite* done_mark = nullptr;
    engine::Menu* locate_menu = nullptr;
    engine::MenuItemImage* locate_item = nullptr;
    engine::Menu* map_menu = nullptr;
    engine::MenuItemImage* map_item = nullptr;
    engine::Menu* yes_menu = nullptr;
    engine::MenuItemImage* yes_item = nullptr;
    engine::Menu* no_menu = nullptr;
    engine::MenuItemImage* no_item = nullptr;
    engine::Menu* prev2_menu = nullptr;
    engine::MenuItemImage* prev2_item = nullptr;
    engine::Menu* next2_menu = nullptr;
    engine::MenuItemImage* next2_item = nullptr;
    engine::Sprite* ng_mark = nullptr;
    engine::Sprite* flower = nullptr;
    // Shown while a check-in waits for a position: gives up the wait.
    engine::Menu* cancel_menu = nullptr;
    engine::MenuItemImage* cancel_item = nullptr;
    engine::Sprite* mes_window = nullptr;
    engine::Label* mes_label = nullptr;
    engine::Label* pos_label = nullptr;
    // Party windows by slot 1-4.
    std::array<engine::Sprite*, 5> char_back{}, char_window{}, dead_mark{};
    std::array<engine::Label*, 5> hp_label{}, mp_label{}, lv_label{};
    // Reward rows 1-5.
    std::array<engine::Sprite*, 6> row_icon{};
    std::array<engine::Menu*, 6> row_menu{};
    std::array<engine::MenuItemImage*, 6> row_item{};
    std::array<engine::Label*, 6> row_label{};
    engine::Sprite* item_window = nullptr;
    engine::Sprite* nedan_window1 = nullptr;
    engine::Sprite* nedan_window2 = nullptr;
    engine::Label* data_label = nullptr;
    engine::Label* count_label = nullptr;
    engine::Label* stat_label = nullptr;
    int gps_state = 0;
    int gps_kind = 0;
    std::unique_ptr<Common> common;
    // The live overlay the nodes belong to; null when none lives.
    GPSLayer* layer = nullptr;
};
extern GPSLayercls gp;

class GPSLayer : public ServiceOverlay<GPSLayer, GPSLayercls, gp, &Hooks::gps_set_hpmp> {
public:
    GPSLayer() = default;
    ~GPSLayer() override;

    bool init();

    // Called on the shrine's bare object: opens the top menu with `text`.
    void GPS_select(const std::string& text, int kind);
    void Set_Mes_Pos(int kind, const std::string& text = {});
    void GLY_Visible(bool flag);
    void Area_Visible(bool flag);
    void Point_Visible(bool flag);
    void Point_IMG_Visible(bool flag);
    void Mes_Window_Visible(bool flag);
    void Char_Window_Visible(bool flag);
    void Get_Max_Point();
    // Refreshes a party window of the reward list; only in the check-in shrine.
    static void Set_HPMP(int slot);

    void PushGPS1(engine::Node* sender);
    void PushYameru(engine::Node* sender);
    void PushReturn(engine::Node* sender);
    void SelectArea(engine::Node* sender);
    void SelectPoint(engine::Node* sender);
    void PushNext(engine::Node* sender);
    void PushNext2(engine::Node* sender);
    void PushMap(engine::Node* sender);
    void PushGPS2(engine::Node* sender);
    void PushYes(engine::Node* sender);
    void PushNo(engine::Node* sender);
    void PushCancel(engine::Node* sender);
    void PushExChange(engine::Node* sender);
    void PushList(engine::Node* sender);
    void SelectItem(engine::Node* sender);
    virtual bool touch_began(const engine::Touch& touch);

    virtual void Android_GPS_Get_Check(float dt);
    void GPS_Get_End();
    void event_set();
    void mjin_set();
    void item_get_check();

    // The position source of the next check-ins (the engine's location unless replaced).
    void set_location_source(checkin_rules::LocationSource& source) { source_ = &source; }

    std::array<int, 5> member_id{};
    int member_end = 1;
    int due_no = 0, next_item = 0, next_count = 0;
    int area_no = 0;
    int spot_no = 0;
    int page_no = 0;
    int photo_no = 1;
    int last_page = 0;
    int entry_cnt = 0;
    int paging = 0;
    int flower_frame = 0;
    int event_cnt = 0;
    double fix_lat = 0, fix_lon = 0;

private:
    void top_menu();
    void show_detail_again();
    void no_fix();
    void hand_over();
    void wait_then(double seconds, std::function<void()> then);

    checkin_rules::LocationSource* source_ = &checkin_rules::Engine_Location();
    std::unique_ptr<checkin_rules::PositionWait> wait_;
    // Runs the chain's waits (a node of its own, so no shown node's opacity is touched).
    engine::Node* clock_ = nullptr;
};

}  // namespace ril
