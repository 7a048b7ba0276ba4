#include "game/core/PictureSizes.hpp"

namespace ril {

namespace {

using M = engine::PlaceholderRule::Match;

// First match wins.
constexpr engine::PlaceholderRule kRules[] = {
    // Walk frames of the party and single frames of people.
    {M::Frame, "pc", nullptr, 45, 90},
    {M::Frame, "npc", nullptr, 45, 90},
    // People sheets: two frames across, four directions down.
    {M::Sheet, "npc", nullptr, 90, 360},
    // Coupon thumbnails, laid out three across.
    {M::Prefix, "tcoupon", nullptr, 200, 200},
    // The coupon book's close button sits in its footer strip.
    {M::Prefix, "cou_end", nullptr, 200, 50},
    // The blackout cover of the maps is placed on the leader, who stands off centre where the
    // view meets a map's edge: twice the screen covers it from anywhere on screen.
    {M::Exact, "area17.jpg", nullptr, 1280, 2272},
    // Battle backgrounds and critical-hit pictures fill the upper band where the enemies stand.
    {M::Prefix, "area", ".jpg", 640, 400},
    {M::Sheet, "critical", nullptr, 640, 400},
    // Lower backdrop of the shop and church counters.
    {M::Prefix, "shop_back1.", nullptr, 640, 400},
    // Full-screen pictures: photographs and area pictures, splash and title screens, backgrounds.
    {M::Suffix, nullptr, ".jpg", 640, 1136},
    {M::Suffix, nullptr, ".jpeg", 640, 1136},
    {M::Prefix, "area", nullptr, 640, 1136},
    {M::Prefix, "bg", nullptr, 640, 1136},
    {M::Prefix, "back", nullptr, 640, 1136},
    {M::Prefix, "haikei", nullptr, 640, 1136},
    {M::Prefix, "shop_back", nullptr, 640, 1136},
    {M::Frame, "sr", nullptr, 640, 1136},
    // Title logos and captions, placed left of centre on the title page.
    {M::Digit, "title", nullptr, 350, 100},
    // Title messages between the main menu and the pad caption, and the pad-layout preview.
    {M::Prefix, "title_mes", nullptr, 560, 140},
    {M::Sheet, "phb", nullptr, 400, 300},
    {M::Prefix, "mes_window", nullptr, 600, 200},
    {M::Prefix, "bmes_window", nullptr, 600, 190},
    {M::Prefix, "name_window", nullptr, 240, 50},
    {M::Prefix, "item_icon", nullptr, 40, 40},
    {M::Suffix, nullptr, "_icon.png", 40, 40},
    // Money bar across the top, coupon book header and footer.
    {M::Prefix, "gold_back", nullptr, 640, 60},
    {M::Prefix, "chead", nullptr, 640, 60},
    {M::Prefix, "cfoot", nullptr, 640, 60},
    // Battle party panel: frame, portrait, thin HP/MP bars, action strip, status marks, pointer.
    {M::Prefix, "bc_waku", nullptr, 310, 200},
    {M::Prefix, "waku_select", nullptr, 310, 200},
    {M::Sheet, "bc_img", nullptr, 140, 160},
    {M::Prefix, "hpba", nullptr, 160, 8},
    {M::Prefix, "mpba", nullptr, 160, 8},
    {M::Prefix, "koudou_waku", nullptr, 300, 34},
    {M::Sheet, "st", nullptr, 20, 20},
    {M::Prefix, "sankaku", nullptr, 40, 30},
    // Enemies and effect frames, side by side about 150 points apart.
    {M::Sheet, "enemy", nullptr, 150, 150},
    {M::Frame, "ef", nullptr, 140, 140},
    // Member windows of the menu, shop and church, 200 points apart down the left edge.
    {M::Prefix, "c_win_back", nullptr, 170, 190},
    {M::Prefix, "c_win", nullptr, 150, 90},
    {M::Prefix, "dead_img", nullptr, 150, 90},
    // A member's command buttons around the battle panels.
    {M::Prefix, "c_", nullptr, 170, 80},
    // Member target buttons, four across the shop and church counters.
    {M::Prefix, "sc_btn", nullptr, 140, 140},
    // Party-menu command buttons down the right side (180 points apart) and their captions.
    {M::Prefix, "com_base", nullptr, 300, 140},
    {M::Prefix, "com_item", nullptr, 240, 70},
    {M::Prefix, "com_mahou", nullptr, 240, 70},
    {M::Prefix, "com_status", nullptr, 240, 70},
    {M::Prefix, "com_soubi", nullptr, 240, 70},
    {M::Prefix, "com_setting", nullptr, 240, 70},
    // Other command buttons: three across the battle, the item actions.
    {M::Prefix, "com_", nullptr, 180, 80},
    // List rows 80 points apart, their equipped mark, the description window and price plates.
    {M::Prefix, "item_btn", nullptr, 320, 64},
    {M::Prefix, "emark", nullptr, 24, 24},
    {M::Prefix, "item_window", nullptr, 420, 220},
    {M::Prefix, "nedan_window", nullptr, 180, 50},
    {M::Prefix, "bdougu_waku", nullptr, 620, 80},
    // Background of the selected member's page, and the church's magic circle.
    {M::Sheet, "mc_back", nullptr, 600, 900},
    {M::Sheet, "syu", nullptr, 400, 400},
};

}  // namespace

std::span<const engine::PlaceholderRule> picture_size_rules() { return kRules; }

void install_picture_sizes() { engine::TextureCache::set_placeholder_sizes(kRules); }

}  // namespace ril
