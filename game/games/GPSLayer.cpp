// The check-in overlay: its record, set-up, the area, spot and detail screens, the check-in with
// its wait for a position and the flower chain. The exchange and the reward list are in
// GPSLayer_rewards.cpp. The rules (tables, the wait, the test, texts) are the check-in rules'.
#include "game/games/GPSLayer.hpp"

#include <algorithm>

#include "engine/platform.hpp"
#include "game/core/CommonTrace.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/games/rules/CheckinRewards.hpp"
#include "game/services/MenuBuild.hpp"
#include "game/services/rules/RulesText.hpp"
#include "game/services/rules/ShopTrade.hpp"

namespace ril {

// Runs the check-in overlay as a state machine on gps_state in the shared record: 0 is the top
// menu, 10 the areas, 11 the spots, 12 a spot's detail, 13 a failed check-in, 20 to 23 the
// rewards, 30 the list and 90 the farewell. Buttons move between the screens by showing and hiding
// nodes that init built. A check-in polls for a position on a timer, tests it, and then either
// shows the failure screen or plays a timed chain that ends back at the detail. Area, spot, page
// and photo numbers are fields of the overlay object.
GPSLayercls gp;

using namespace checkin_rules;
using rules_text::fmt;

namespace {
constexpr float kAreaX[4] = {78, 235, 392, 549};
// Index 0 is padding here and in the two tables below, because rows and slots are counted from 1.
constexpr float kSpotY[6] = {0, 1000, 820, 640, 460, 280};
constexpr float kSlotY[5] = {0, 820, 620, 420, 220};
constexpr float kRowY[6] = {0, 595, 515, 435, 355, 275};
}  // namespace

GPSLayer::~GPSLayer() {
    // Clears the record so that nobody reaches the destroyed nodes through it. If a newer overlay
    // has already taken the record over, this one leaves it alone.
    if (gp.layer == this) gp = GPSLayercls{};
}

bool GPSLayer::init() {
    open();
    gp.user_default = &engine::store();
    gp.gps_kind = gp.gps_state = 0;
    page_no = paging = 0;
    // An exclusive end between 1 and 5: two members give 3, so the loops cover slots 1 and 2.
    member_end = std::clamp(get_int(stored::member), 0, 4) + 1;
    for (int s = 1; s < member_end; ++s) member_id[static_cast<size_t>(s)] = get_int(keys::member(s));

    const bool en = rules_text::english();
    const float msize = static_cast<float>(text_size());
    gp.mes_back = ui::sprite(this, "shop_back1.png", 320, 200);
    gp.gps_back = ui::sprite(this, "gps_back1.jpg", 320, 568);
    gp.spot_back = ui::sprite(this, "area25.png", 320, 568);
    gp.overlay = ui::sprite(this, "area17.jpg", 320, 568);
    // The overlay is left out of the hiding below: it stays visible at opacity 0, so that the
    // fades of the check-in chain can bring it in and out.
    gp.overlay->set_opacity(0);
    gp.checkin_menu = ui::button(this, "gps_btn.png", "gps_btn.png", 80, 420, bind(&GPSLayer::PushGPS1), &gp.checkin_item);
    gp.exchange_menu = ui::button(this, "gps_exchange.png", "gps_exchange.png", 240, 420, bind(&GPSLayer::PushExChange),
                                  &gp.exchange_item);
    gp.list_menu = ui::button(this, "gps_itemlist.png", "gps_itemlist.png", 400, 420, bind(&GPSLayer::PushList), &gp.list_item);
    gp.yameru_menu = ui::button(this, "yameru2.png", "yameru2.png", 560, 420, bind(&GPSLayer::PushYameru), &gp.yameru_item);
    gp.return_menu = ui::button(this, "modoru.png", "modoru.png", 60, 60, bind(&GPSLayer::PushReturn), &gp.return_item);
    for (int a = 1; a <= kAreas; ++a) {
        const std::string normal = fmt(en ? "gps_area_eng%i.png" : "gps_area%i.png", a);
        const std::string pressed = fmt(en ? "gps_area_pu_eng%i.png" : "gps_area_pu%i.png", a);
        // Four buttons to a line: area 6 gets x from index (6 - 1) % 4 = 1, which is 235, and y =
        // 425.
        const float y = a <= 4 ? 515 : a <= 8 ? 425 : 335;
        gp.area_menu[static_cast<size_t>(a)] = ui::button(this, normal, pressed, kAreaX[(a - 1) % 4], y,
                                                          bind(&GPSLayer::SelectArea), &gp.area_item[static_cast<size_t>(a)], a);
    }
    // The tag is the row on the page, from 1. SelectPoint adds the page offset to get the spot
    // number.
    for (int r = 1; r <= kRowsPerPage; ++r)
        gp.spot_menu[static_cast<size_t>(r)] = ui::button(this, "gps_point1_1.png", "gps_point1_1.png", 320, kSpotY[r],
                                                          bind(&GPSLayer::SelectPoint), &gp.spot_item[static_cast<size_t>(r)], r);
    gp.prev_menu = ui::button(this, "mae.png", "mae.png", 340, 80, bind(&GPSLayer::PushNext), &gp.prev_item);
    gp.next_menu = ui::button(this, "next.png", "next.png", 540, 80, bind(&GPSLayer::PushNext), &gp.next_item);
    gp.spot_photo = ui::sprite(this, "pimg2_2_2.jpg", 320, 965);
    gp.spot_text = ui::sprite(this, "gps_setu2_1.png", 320, 405);
    gp.locate_menu = ui::button(this, "gps_tuu.png", "gps_tuu_pushed.png", 320, 755, bind(&GPSLayer::PushGPS2), &gp.locate_item);
    gp.done_mark = ui::sprite(this, "gps_sumi.png", 320, 750);
    gp.map_menu = ui::button(this, "gps_map.png", "gps_map.png", 580, 60, bind(&GPSLayer::PushMap), &gp.map_item);
    gp.prev2_menu = ui::button(this, "mae2.png", "mae2.png", 25, 955, bind(&GPSLayer::PushNext2), &gp.prev2_item);
    gp.next2_menu = ui::button(this, "next2.png", "next2.png", 615, 955, bind(&GPSLayer::PushNext2), &gp.next2_item);
    gp.flower = ui::sprite(this, "gpsget1.png", 320, 568);
    gp.ng_mark = ui::sprite(this, en ? "gps_ng_eng.png" : "gps_ng.png", 320, 568);
    gp.yes_menu = ui::button(this, "yes.png", "yes.png", 210, 420, bind(&GPSLayer::PushYes), &gp.yes_item);
    gp.no_menu = ui::button(this, "no.png", "no.png", 410, 420, bind(&GPSLayer::PushNo), &gp.no_item);
    gp.cancel_menu = ui::button(this, "gps_cancel.png", "gps_cancel.png", 320, 420, bind(&GPSLayer::PushCancel), &gp.cancel_item);
    ui::message_window(this, msize, gp.mes_window, gp.mes_label);
    gp.pos_label = ui::label(this, "", 22, ui::kWhite, 30, 410, 6);

    const bool crack = gp.common->crack_check() == 1;
    for (int s = 1; s < member_end; ++s) {
        const size_t i = static_cast<size_t>(s);
        const int c = member_id[i];
        const float y = kSlotY[s];
        gp.char_back[i] = ui::sprite(this, "c_win_back.png", 90, y);
        gp.char_window[i] = ui::sprite(this, s == 3 && crack ? std::string("c_win10.png") : fmt("c_win%i.png", c), 90, y);
        ui::party_labels(this, c, y, gp.hp_label[i], gp.mp_label[i], gp.lv_label[i]);
        gp.dead_mark[i] = ui::sprite(this, "dead_img.png", 90, y);
    }
    for (int r = 1; r <= kRowsPerPage; ++r) {
        const size_t i = static_cast<size_t>(r);
        gp.row_icon[i] = ui::sprite(this, "item_icon0.png", 250, kRowY[r]);
        gp.row_menu[i] = ui::button(this, "item_btn.png", "item_btn.png", 450, kRowY[r], bind(&GPSLayer::SelectItem),
                                    &gp.row_item[i], r);
        gp.row_label[i] = ui::label(this, Row_Placeholder(), msize, ui::kBlack, 310, kRowY[r] - 15);
    }
    gp.item_window = ui::sprite(this, "item_window.png", 410, 735);
    gp.nedan_window1 = ui::sprite(this, "nedan_window.png", 310, 805);
    gp.nedan_window2 = ui::sprite(this, "nedan_window.png", 510, 805);
    gp.data_label = ui::label(this, "", msize, ui::kBlack, 230, 575, 0, {380, 200});
    gp.count_label = ui::label(this, "", msize, ui::kWhite, 240, 790);
    gp.stat_label = ui::label(this, "", msize, ui::kWhite, 440, 790);
    // An otherwise empty node that carries the delays of wait_then, so they run apart from the
    // fades on the flower and the overlay. It has to be a child of this layer for its actions to
    // run.
    clock_ = engine::make<engine::Node>();
    add_child(clock_);

    // The four top menu buttons are not in this list, as they belong to the first screen that
    // GPS_select shows.
    for (engine::Node* n : std::initializer_list<engine::Node*>{
             gp.mes_back, gp.gps_back, gp.spot_back, gp.return_menu, gp.prev_menu, gp.next_menu, gp.spot_photo,
             gp.spot_text, gp.done_mark, gp.locate_menu, gp.map_menu, gp.yes_menu, gp.no_menu, gp.prev2_menu,
             gp.next2_menu, gp.ng_mark, gp.flower, gp.cancel_menu, gp.mes_window, gp.mes_label})
        ui::show(n, false);
    Area_Visible(false);
    for (int r = 1; r <= kRowsPerPage; ++r) ui::show(gp.spot_menu[static_cast<size_t>(r)], false);
    Mes_Window_Visible(false);
    Char_Window_Visible(false);
    return true;
}

// ---- services of the bare object ------------------------------------------------------------

void GPSLayer::GPS_select(const std::string& text, int kind) {
    // Without a live overlay there are no nodes to show, so the call does nothing.
    if (!gp.layer) return;
    gp.gps_kind = kind;
    gp.gps_state = 0;
    Set_Mes_Pos(0, text);
    Mes_Window_Visible(true);
    GLY_Visible(true);
}

void GPSLayer::Set_Mes_Pos(int kind, const std::string& text) {
    if (!gp.layer) return;
    // Here kind 0 alone takes the caller's text; any other kind is looked up with Message.
    const std::string shown = kind == 0 ? text : Message(kind);
    ui::place_message(gp.mes_label, shown);
}

void GPSLayer::GLY_Visible(bool flag) {
    for (engine::Node* n : {gp.checkin_menu, gp.exchange_menu, gp.list_menu, gp.yameru_menu}) ui::show(n, flag);
}

void GPSLayer::Area_Visible(bool flag) {
    for (int a = 1; a <= kAreas; ++a) ui::show(gp.area_menu[static_cast<size_t>(a)], flag);
}

void GPSLayer::Point_Visible(bool flag) {
    for (int r = 1; r <= kRowsPerPage; ++r) ui::show(gp.spot_menu[static_cast<size_t>(r)], flag);
    ui::show(gp.prev_menu, flag);
    ui::show(gp.next_menu, flag);
}

// Shows the detail of the current spot. For a visited spot the mark takes the place of the
// check-in button, so area_no and spot_no must be set before the call. They are read through
// gp.layer, not from this object.
void GPSLayer::Point_IMG_Visible(bool flag) {
    for (engine::Node* n : std::initializer_list<engine::Node*>{gp.spot_photo, gp.spot_text, gp.locate_menu,
                                                                gp.map_menu, gp.prev2_menu, gp.next2_menu})
        ui::show(n, flag);
    // Hidden whatever the flag says, then shown again below if the spot counts as visited.
    ui::show(gp.done_mark, false);
    if (flag && gp.layer && Visited(gp.layer->area_no, gp.layer->spot_no)) {
        ui::show(gp.done_mark, true);
        ui::show(gp.locate_menu, false);
    }
}

void GPSLayer::Mes_Window_Visible(bool flag) {
    ui::show(gp.mes_window, flag);
    ui::show(gp.mes_label, flag);
    ui::show(gp.mes_back, flag);
}

void GPSLayer::Get_Max_Point() {
    // A count of 0 leaves entry_cnt at its previous value instead of emptying the list.
    if (const int n = Spot_Count(area_no)) entry_cnt = n;
    last_page = Last_Page(entry_cnt);
    common_trace("select_area %d %d %d", area_no, entry_cnt, last_page);
}

// Goes back to state 0 from the area screen or a reward message. The message window is not
// switched here, as it is still up in those states.
void GPSLayer::top_menu() {
    gp.gps_state = 0;
    GLY_Visible(true);
    ui::show(gp.return_menu, false);
    Area_Visible(false);
    ui::show(gp.gps_back, false);
    Set_Mes_Pos(0, Top_Text());
}

// ---- top menu, areas, spots -----------------------------------------------------------------

void GPSLayer::PushGPS1(engine::Node*) {
    gp.common->se_select("se_btn.mp3");
    gp.gps_state = 10;
    GLY_Visible(false);
    ui::show(gp.return_menu, true);
    Area_Visible(true);
    ui::show(gp.gps_back, true);
    Set_Mes_Pos(4);
}

void GPSLayer::PushYameru(engine::Node*) {
    gp.common->se_select("se_btn.mp3");
    // The farewell stays on the screen until the next touch, which closes the shop in touch_began.
    gp.gps_state = 90;
    Set_Mes_Pos(5);
    GLY_Visible(false);
}

void GPSLayer::SelectArea(engine::Node* sender) {
    // paging tells two uses apart. At 0 an area button was pressed, so the area is taken from the
    // tag and the page starts at 0; at 1 the call just redraws page_no of the current area and
    // ignores the sender.
    if (paging == 0) {
        area_no = sender ? sender->tag() : area_no;
        gp.common->se_select("se_btn.mp3");
        page_no = 0;
        gp.gps_state = 11;
        Get_Max_Point();
        Area_Visible(false);
        Mes_Window_Visible(false);
        ui::show(gp.spot_back, true);
    }
    // Reset on each run, so that the next press on an area button counts as a new choice.
    paging = 0;
    for (int r = 1; r <= kRowsPerPage; ++r) {
        const size_t i = static_cast<size_t>(r);
        ui::show(gp.spot_menu[i], false);
        // Spots are numbered through all pages. If a page holds five rows, row 2 of page 1 is spot
        // 1 * 5 + 2 = 7. Rows past entry_cnt stay hidden.
        const int spot = page_no * kRowsPerPage + r;
        if (spot <= entry_cnt) {
            const std::string pic = fmt("gps_point%d_%d.png", area_no, spot);
            ui::set_pictures(gp.spot_item[i], pic, pic);
            ui::show(gp.spot_menu[i], true);
        }
    }
    // PushNext does not check its range, so hiding the button at either end is what keeps page_no
    // between 0 and last_page.
    ui::show(gp.prev_menu, page_no != 0);
    ui::show(gp.next_menu, page_no != last_page);
}

void GPSLayer::PushNext(engine::Node* sender) {
    gp.common->se_select("se_select.mp3");
    page_no += sender == gp.next_item ? 1 : -1;
    // Must be set before the redraw, or SelectArea would treat the call as a new choice, take area
    // 1 from the button passed to it and go back to page 0.
    paging = 1;
    if (gp.gps_state == 30)
        PushList(gp.list_item);
    else
        SelectArea(gp.area_item[1]);
}

void GPSLayer::SelectPoint(engine::Node* sender) {
    spot_no = (sender ? sender->tag() : 0) + page_no * kRowsPerPage;
    gp.common->se_select("se_btn.mp3");
    // Some areas open no detail; the spot list then stays as it is, in state 11.
    if (!Opens_Detail(area_no)) return;
    gp.gps_state = 12;
    photo_no = 1;
    set_int(stored::gps_stop, 0);
    flush();
    Point_Visible(false);
    // Comes after spot_no has been set, because the visited mark is looked up by it.
    Point_IMG_Visible(true);
    gp.spot_photo->set_texture(fmt("pimg%d_%d_1.jpg", area_no, spot_no));
    gp.spot_text->set_texture(fmt("gps_setu%d_%d.png", area_no, spot_no));
}

void GPSLayer::PushNext2(engine::Node* sender) {
    // The raw number can leave the range, for example 0 when stepping back from photo 1, so
    // Wrap_Photo gets it together with the spot's photo count.
    photo_no = Wrap_Photo(photo_no + (sender == gp.next2_item ? 1 : -1), Photo_Count(area_no, spot_no));
    gp.spot_photo->set_texture(fmt("pimg%d_%d_%d.jpg", area_no, spot_no, photo_no));
}

void GPSLayer::PushMap(engine::Node*) {
    const std::string page = Spot_Page(area_no, spot_no);
    // A spot without a page gives an empty string, and the button then does nothing.
    if (!page.empty()) engine::open_url(page);
}

void GPSLayer::PushReturn(engine::Node*) {
    const int state = gp.gps_state;
    // Silent in the other states: touch_began calls this with state 21 to leave a reward message,
    // and that should not sound like a pressed button.
    if (state == 10 || state == 11 || state == 12 || state == 30) gp.common->se_select("battle_return.mp3");
    switch (state) {
        case 10:
        case 21:
        case 23:
            top_menu();
            break;
        // One screen back, from the spots to the areas. The message window was hidden when the
        // area was chosen, so it has to be shown again.
        case 11:
            gp.gps_state = 10;
            Set_Mes_Pos(4);
            Area_Visible(true);
            Mes_Window_Visible(true);
            Point_Visible(false);
            ui::show(gp.spot_back, false);
            break;
        case 12:
            gp.gps_state = 11;
            Point_IMG_Visible(false);
            // Makes SelectArea redraw the page that the spot was on. The area button passed below
            // then matters little, and the clamp just keeps its index valid.
            paging = 1;
            SelectArea(gp.area_item[static_cast<size_t>(std::clamp(area_no, 1, kAreas))]);
            break;
        case 30:
            gp.gps_state = 0;
            gp.overlay->set_opacity(0);
            GLY_Visible(true);
            Mes_Window_Visible(true);
            ui::show(gp.return_menu, false);
            Char_Window_Visible(false);
            Set_Mes_Pos(0, Top_Text());
            break;
        default:
            break;
    }
}

// ---- the check-in ----------------------------------------------------------------------------

void GPSLayer::PushGPS2(engine::Node*) {
    // Asks before locating. gps_state stays 12 during the question, the wait and a successful
    // chain, and touch_began ignores that state, so stray touches cannot disturb them.
    if (Visited(area_no, spot_no)) return;
    gp.common->se_select("se_btn.mp3");
    ui::show(gp.gps_back, false);
    ui::show(gp.spot_back, false);
    Point_IMG_Visible(false);
    ui::show(gp.return_menu, false);
    ui::show(gp.yes_menu, true);
    ui::show(gp.no_menu, true);
    Mes_Window_Visible(true);
    Set_Mes_Pos(2);
}

// Undoes the hiding done by PushGPS2. It is used after "no" and after the failure screen.
void GPSLayer::show_detail_again() {
    ui::show(gp.gps_back, true);
    ui::show(gp.spot_back, true);
    Point_IMG_Visible(true);
    ui::show(gp.return_menu, true);
}

void GPSLayer::PushNo(engine::Node*) {
    gp.common->se_select("se_btn.mp3");
    ui::show(gp.yes_menu, false);
    ui::show(gp.no_menu, false);
    Mes_Window_Visible(false);
    show_detail_again();
}

void GPSLayer::PushYes(engine::Node*) {
    gp.common->se_select("se_btn.mp3");
    ui::show(gp.yes_menu, false);
    ui::show(gp.no_menu, false);
    Mes_Window_Visible(false);
    // Zeroed so that no position from an earlier try is left over when the wait begins.
    fix_lat = fix_lon = 0;
    // Each try gets a new wait with its own time limit, and the previous one is destroyed. source_
    // is dereferenced here, so it must be set by now.
    wait_ = std::make_unique<PositionWait>(*source_, Wait_Limit());
    wait_->begin();
    ui::show(gp.cancel_menu, true);
    // The polling interval comes from the store, with 0.5 seconds as the fallback.
    schedule(&GPSLayer::Android_GPS_Get_Check, get_float(stored::npcmove, 0.5f));
}

// Called by the timer until the wait ends in a position or runs out; the elapsed time is passed on
// to poll.
void GPSLayer::Android_GPS_Get_Check(float dt) {
    if (!wait_) {
        unschedule(&GPSLayer::Android_GPS_Get_Check);
        return;
    }
    const PositionWait::Poll p = wait_->poll(dt);
    // Copied before the result is examined, as GPS_Get_End reads the position from these two
    // fields.
    fix_lat = wait_->latitude();
    fix_lon = wait_->longitude();
    if (p == PositionWait::Poll::Waiting) return;
    // The timer has to stop before the result is handled, otherwise the next tick would poll a
    // finished wait and could handle it a second time.
    unschedule(&GPSLayer::Android_GPS_Get_Check);
    ui::show(gp.cancel_menu, false);
    if (p == PositionWait::Poll::Fix)
        GPS_Get_End();
    else
        no_fix();
}

void GPSLayer::PushCancel(engine::Node*) {
    // A press that comes after the wait has ended is ignored, so a finished check-in cannot be
    // turned into a failure.
    if (!wait_ || !wait_->waiting()) return;
    gp.common->se_select("se_btn.mp3");
    wait_->cancel();
    unschedule(&GPSLayer::Android_GPS_Get_Check);
    ui::show(gp.cancel_menu, false);
    no_fix();
}

// No position came (time limit or cancel): the failure screen with the spot's target; nothing is
// written, so the check-in can be tried again from the spot's detail.
void GPSLayer::no_fix() {
    gp.gps_state = 13;
    const CheckResult target = Target_Of(area_no, spot_no);
    ui::show(gp.ng_mark, true);
    ui::show(gp.pos_label, true);
    // The false flag says that there is no position, so the two zeros are placeholders and not a
    // measured place.
    gp.pos_label->set_text(Failure_Text(false, 0, 0, target.target_lat, target.target_lon));
    fix_lat = fix_lon = 0;
}

// Tests the position against the spot. Success starts the event chain; failure shows the measured
// and the target position, and state 13 lets the next touch return to the detail.
void GPSLayer::GPS_Get_End() {
    common_trace("GPS_Get_End %d  %d  %f  %f", area_no, spot_no, fix_lat, fix_lon);
    const CheckResult r = Check_In(*gp.common, area_no, spot_no, fix_lat, fix_lon);
    if (r.passed) {
        gp.common->bgm_select("0");
        // event_set counts up before it looks at the step, so 0 here makes its first call step 1.
        event_cnt = 0;
        gp.overlay->run_action(engine::sequence(engine::fade_in(2), engine::call_func([this] { event_set(); })));
    } else {
        gp.gps_state = 13;
        ui::show(gp.ng_mark, true);
        ui::show(gp.pos_label, true);
        gp.pos_label->set_text(Failure_Text(true, fix_lat, fix_lon, r.target_lat, r.target_lon));
    }
    // Done last, since the check and the failure text above still need the values.
    fix_lat = fix_lon = 0;
}

// Runs `then` once after the delay. Several waits can be pending together, as in step 1 of
// event_set, which starts one of 0.1 and one of 4 seconds.
void GPSLayer::wait_then(double seconds, std::function<void()> then) {
    clock_->run_action(engine::sequence(engine::delay_time(seconds), engine::call_func(std::move(then))));
}

// One step of the chain per call; steps 1 to 3 each arrange the next call. After the 2-second fade
// that starts it, the steps last 4, 2 and 7 seconds, so the detail is back about 15 seconds after
// the check passed.
void GPSLayer::event_set() {
    ++event_cnt;
    switch (event_cnt) {
        case 1:
            gp.common->se_select("se_mjin.mp3");
            flower_frame = 1;
            // Step 2 fades the flower to nothing, so a second check-in would show no flower
            // without this.
            gp.flower->set_opacity(255);
            ui::show(gp.flower, true);
            wait_then(0.1, [this] { mjin_set(); });
            wait_then(4, [this] { event_set(); });
            break;
        case 2:
            // 0 is the stop sign for mjin_set, which otherwise would keep ordering its own next
            // call.
            flower_frame = 0;
            gp.flower->run_action(engine::fade_out(2));
            gp.overlay->run_action(engine::sequence(engine::fade_out(2), engine::call_func([this] { event_set(); })));
            break;
        case 3:
            gp.common->se_select("se_rare.mp3");
            // Window and text are shown without mes_back, so Mes_Window_Visible is not used here;
            // step 4 hides the same two nodes.
            ui::show(gp.mes_window, true);
            ui::show(gp.mes_label, true);
            Set_Mes_Pos(3);
            Give_Flower(area_no, spot_no);
            wait_then(7, [this] { event_set(); });
            break;
        case 4:
            gp.common->bgm_select("bgm_f6.mp3");
            gp.gps_state = 12;
            ui::show(gp.gps_back, true);
            ui::show(gp.spot_back, true);
            ui::show(gp.return_menu, true);
            // Run after the flower has been given in step 3, so the visited test inside is made
            // afresh for this spot.
            Point_IMG_Visible(true);
            ui::show(gp.mes_window, false);
            ui::show(gp.mes_label, false);
            break;
        default:
            break;
    }
}

// Turns the flower picture ten times a second by ordering itself again. The frames run from 1 to 8
// and start over: 7 becomes 8, and 8 becomes 1.
void GPSLayer::mjin_set() {
    if (flower_frame == 0) return;
    flower_frame = flower_frame >= 8 ? 1 : flower_frame + 1;
    gp.flower->set_texture(fmt("gpsget%d.png", flower_frame));
    wait_then(0.1, [this] { mjin_set(); });
}

// ---- touches -----------------------------------------------------------------------------------

bool GPSLayer::touch_began(const engine::Touch&) {
    switch (gp.gps_state) {
        case 13:
            // Leaving the failure screen puts the detail's state back, so the return button works
            // again as it does there.
            gp.gps_state = 12;
            show_detail_again();
            ui::show(gp.ng_mark, false);
            ui::show(gp.pos_label, false);
            break;
        case 20:
            item_get_check();
            // Tested first, so this value never reaches Reward_Of as if it were a reward number.
            // State 21 is set because PushReturn goes to the top menu from there.
            if (due_no == kAllGiven) {
                gp.gps_state = 21;
                PushReturn(nullptr);
            } else if (due_no != 0 && gp.common->item_max_check() == 1) {
                gp.gps_state = 21;
                // The reward is not handed over while the inventory is full. State 21 sends the
                // next touch back to the top menu.
                Set_Mes_Pos(1);
            } else if (due_no != 0) {
                // The text announces the reward first; the next touch, in state 22, hands it over.
                gp.gps_state = 22;
                Set_Mes_Pos(0, Due_Text(Reward_Of(due_no).item));
            } else {
                gp.gps_state = 21;
                // Nothing is due, so the message tells about the next reward, and the following
                // touch leads back to the top menu.
                Set_Mes_Pos(0, Next_Text(next_count, next_item));
            }
            break;
        case 21:
            PushReturn(nullptr);
            break;
        case 22:
            hand_over();
            break;
        case 90:
            shop_rules::Shop_Close();
            break;
        default:
            break;
    }
    return true;
}

}  // namespace ril
