// The party menu's coupon book: a version check over HTTP before every opening, page turn, return
// and removal; thumbnails twelve to a page; one coupon with its shop, map and removal buttons.
#include "engine/net.hpp"
#include "engine/platform.hpp"
#include "game/core/BuildSettings.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/services/MenuBuild.hpp"
#include "game/services/MenuLayer.hpp"
#include "game/services/rules/Coupon.hpp"
#include "game/services/rules/RulesText.hpp"

namespace ril {

using rules_text::fmt;

namespace {

// Columns repeat every three thumbnails and rows step down by 220. Thumbnail 7 has 7 % 3 = 1, so x
// is 320, and 7 / 3 = 2 in whole numbers, so y is 965 - 440 = 525.
float thumb_x(int t) { return t % 3 == 0 ? 100.0f : t % 3 == 1 ? 320.0f : 540.0f; }
float thumb_y(int t) { return 965.0f - 220.0f * static_cast<float>(t / 3); }

// The page a button opens, from the build settings only.
std::string coupon_address(menu_rules::CouponPage page, int kind) {
    // The kind is written into the shop and map addresses only. The general address is returned
    // without it, and a page value outside the three cases would end there too.
    switch (page) {
        case menu_rules::CouponPage::Shop: return ui::with_number(build_setting(kCouponShopUrl), kind);
        case menu_rules::CouponPage::Map: return ui::with_number(build_setting(kCouponMapUrl), kind);
        case menu_rules::CouponPage::General: break;
    }
    return build_setting(kCouponGeneralUrl);
}

}  // namespace

void MenuLayer::build_coupon_book() {
    // The book's own button is the one piece built here that stays out of the hiding below.
    // Everything else waits until the callback or Coupon_Img_Visible shows it.
    ml.coupon_menu = ui::button(this, "coubtn.png", "coubtn_pushed.png", 500, 960, [this](engine::Node* s) { PushCoupon(s); },
                                &ml.coupon_btn);
    ml.coupon_img = ui::sprite(this, "coupon_img1.jpg", 320, 568);
    ml.chead_img = ui::sprite(this, "chead.png", 320, 1104);
    ml.cfoot_img = ui::sprite(this, "cfoot.png", 320, 30);
    ml.cdel_menu = ui::button(this, "cou_end.jpg", "cou_end_pushed.jpg", 500, 30,
                              [this](engine::Node* s) { PushCouponEnd(s); }, &ml.cdel_btn);
    ml.curl_menu = ui::button(this, "coupon_url.png", "coupon_url.png", 480, 350,
                              [this](engine::Node* s) { PushCouponURL(s); }, &ml.curl_btn);
    ml.cmap_menu = ui::button(this, "coupon_map.png", "coupon_map.png", 480, 280,
                              [this](engine::Node* s) { PushCouponMAP(s); }, &ml.cmap_btn);
    for (int t = 0; t < 12; ++t) {
        const size_t i = static_cast<size_t>(t);
        // The last argument becomes the button's tag, the position within a page from 0 to 11 that
        // PushThumCoupon reads back. The two pictures only fill the button until the callback sets
        // those of a real coupon.
        ml.thumb_menu[i] = ui::button(this, "tcoupon1.jpg", "tcoupon_push1.jpg", thumb_x(t), thumb_y(t),
                                      [this](engine::Node* s) { PushThumCoupon(s); }, &ml.thumb_btn[i], t);
        ml.thumb_menu[i]->set_visible(false);
    }
    // The list mixes sprites and button menus. A braced list in a range loop needs one element
    // type, so each pointer is cast to Node*.
    for (engine::Node* n : {static_cast<engine::Node*>(ml.coupon_img), static_cast<engine::Node*>(ml.chead_img),
                            static_cast<engine::Node*>(ml.cfoot_img), static_cast<engine::Node*>(ml.cdel_menu),
                            static_cast<engine::Node*>(ml.curl_menu), static_cast<engine::Node*>(ml.cmap_menu)})
        n->set_visible(false);
}

void MenuLayer::PushCoupon(engine::Node*) {
    // Each request takes the next number. If requests 4 and 5 are both under way, the answer to 4
    // no longer equals coupon_ticket_ and is dropped, whichever comes back first.
    const int ticket = ++coupon_ticket_;
    // The state is remembered because this is called from more than one of them: from the menu
    // and, through PushNext, from the open book.
    coupon_waiting_cno_ = cno;
    engine::Ref<MenuLayer> keep(this);  // the layer stays alive until its answer is in
    engine::http_get(build_setting(kCouponVersionUrl),
                     [keep, ticket](const engine::HttpResponse& r) { keep->callback(r, ticket); });
}

void MenuLayer::callback(const engine::HttpResponse& response, int ticket) {
    // Only the answer to the latest request counts, and only while the menu still shows the
    // state it was sent from: a late answer after the menu closed or moved on changes nothing.
    if (!running() || ml.layer != this || ticket != coupon_ticket_ || cno != coupon_waiting_cno_ ||
        get_int(stored::menu) != 1)
        return;
    // A failed request goes on to the version check as an empty body, so nothing the failed
    // response carries is read.
    const std::string body = response.ok() ? response.text() : std::string();
    // The check stands before any change of state or picture, so a refusal returns with cno and
    // the visible windows untouched and only puts the alert over them.
    if (!menu_rules::Coupon_Version_Ok(body)) {
        const menu_rules::Alert a = menu_rules::Coupon_Version_Alert();
        engine::show_alert(a.title, a.message);
        return;
    }
    // From here thumbnails and page buttons respond as coupons: PushThumCoupon and the coupon case
    // in PushNext both depend on this state.
    cno = kCoupons;
    Command_Visible(false);
    Char_Window_Visible(false);
    ui::show(ml.back_menu, true);
    ui::show(ml.back_img, true);
    ml.back_img->set_texture("area21.png");
    set_int(stored::gold_hidden, 1);
    flush();
    // With refresh at 0 this is an opening from the menu, which starts at page 0 and places the
    // buttons. PushNext sets refresh to 1 before asking, so a page turn keeps its page and skips
    // the opening sound.
    if (refresh == 0) {
        ml.common->se_select("se_btn.mp3");
        page = 0;
        ui::show(ml.prev_menu, false);
        ui::show(ml.chead_img, true);
        ui::show(ml.cfoot_img, true);
        ml.back_menu->set_position(60, 110);
        ml.prev_menu->set_position(340, 130);
        ml.next_menu->set_position(540, 130);
    }
    // Cleared once used, so that the next request counts as an opening unless its caller sets
    // refresh again.
    refresh = 0;
    // All twelve are hidden first, since the page to be drawn may hold fewer coupons than the one
    // before it.
    for (auto* t : ml.thumb_menu) ui::show(t, false);
    // The list is read again before the clamp, which needs the new count. If the list has become
    // shorter, a page past its end is pulled back to the last one.
    Coupon_Set();
    page = std::clamp(page, 0, menu_rules::Coupon_Max_Page(coupon_cnt));
    Get_Max_Page(coupon_cnt, menu_rules::kCouponsPerPage);
    const std::vector<int> shown = menu_rules::Coupon_Page(coupon_kind, page);
    for (size_t t = 0; t < shown.size() && t < ml.thumb_btn.size(); ++t) {
        // Pictures are named by the coupon's kind, while the button keeps its position as tag. A
        // press therefore has to go back through coupon_kind to find the coupon.
        ui::set_pictures(ml.thumb_btn[t], fmt("tcoupon%i.jpg", shown[t]), fmt("tcoupon_push%i.jpg", shown[t]));
        ui::show(ml.thumb_menu[t], true);
    }
}

void MenuLayer::Coupon_Set() {
    // List and count change together here. The press handlers check an index against coupon_cnt
    // and then use it on coupon_kind, so a count left over from a longer list would let them read
    // past the end.
    coupon_kind = menu_rules::Coupon_Set();
    coupon_cnt = static_cast<int>(coupon_kind.size());
}

void MenuLayer::PushThumCoupon(engine::Node* sender) {
    if (cno != kCoupons || !sender) return;
    // The tag counts within the page. Tag 3 on page 2, at twelve to a page, is 3 + 24 = 27 in
    // coupon_kind.
    const int at = sender->tag() + page * menu_rules::kCouponsPerPage;
    if (at < 0 || at >= coupon_cnt) return;
    ml.common->se_select("se_btn.mp3");
    // The choice is stored before Coupon_Img_Visible runs, because that method reads coupon_sel to
    // decide which buttons the coupon gets.
    coupon_sel = at;
    cno = kCouponShown;
    ui::show(ml.prev_menu, false);
    ui::show(ml.next_menu, false);
    for (auto* t : ml.thumb_menu) ui::show(t, false);
    ml.coupon_img->set_texture(fmt("coupon_img%i.jpg", coupon_kind[static_cast<size_t>(at)]));
    Coupon_Img_Visible(true);
}

void MenuLayer::Coupon_Img_Visible(bool flag) {
    ui::show(ml.curl_menu, flag);
    ui::show(ml.cmap_menu, flag);
    ui::show(ml.cdel_menu, flag);
    ui::show(ml.coupon_img, flag);
    // Hiding ends here with all four pieces off. When showing, the index is checked before the
    // coupon's kind is looked up, and the shop and map buttons are then narrowed to those this
    // kind has.
    if (!flag || coupon_sel < 0 || coupon_sel >= coupon_cnt) return;
    const menu_rules::CouponButtons b = menu_rules::Coupon_Img_Buttons(coupon_kind[static_cast<size_t>(coupon_sel)]);
    ui::show(ml.curl_menu, b.url);
    ui::show(ml.cmap_menu, b.map);
}

void MenuLayer::PushCouponEnd(engine::Node*) {
    if (cno != kCouponShown) return;
    // This only asks the question; no coupon is removed here. Leaving kCouponShown also stops the
    // shop, map and removal buttons, since all three handlers return in any other state.
    cno = kCouponRemoveAsk;
    ui::show(ml.confirm_back, true);
    ui::show(ml.confirm_label, true);
    ui::show(ml.confirm_window, true);
    ui::show(ml.yes_menu, true);
    ui::show(ml.no_menu, true);
    ml.yes_menu->set_position(210, 450);
    ml.no_menu->set_position(410, 450);
}

void MenuLayer::PushCouponURL(engine::Node*) {
    // The selection is checked against the current count before it is used as an index, as it was
    // stored at an earlier press.
    if (cno != kCouponShown || coupon_sel < 0 || coupon_sel >= coupon_cnt) return;
    const int kind = coupon_kind[static_cast<size_t>(coupon_sel)];
    // The rules choose the page for this kind, so the shop button can also lead to the general
    // page, as can the map button below.
    engine::open_url(coupon_address(menu_rules::Coupon_URL_Page(kind), kind));
}

void MenuLayer::PushCouponMAP(engine::Node*) {
    if (cno != kCouponShown || coupon_sel < 0 || coupon_sel >= coupon_cnt) return;
    const int kind = coupon_kind[static_cast<size_t>(coupon_sel)];
    engine::open_url(coupon_address(menu_rules::Coupon_MAP_Page(kind), kind));
}

}  // namespace ril
