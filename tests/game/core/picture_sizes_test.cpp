// The screens lay their parts out for the size a missing picture stands in with: each name
// family's size, as the game hands it to the engine.
#include <gtest/gtest.h>

#include "engine/render.hpp"
#include "game/core/PictureSizes.hpp"

using engine::TextureCache;

TEST(PictureSizes, SizeFollowsTheNameFamily) {
    struct Case {
        const char* name;
        int w, h;
    } cases[] = {
        {"pc1_1.png", 45, 90},    {"pc12_16.png", 45, 90},  {"npc34_5.png", 45, 90},
        {"npc2.png", 90, 360},    {"npc48.png", 90, 360},   {"area17.jpg", 1280, 2272},
        {"area21.png", 640, 1136}, {"title1_eng.png", 350, 100}, {"tcoupon3.jpg", 200, 200}, {"coupon_img1.jpg", 640, 1136},
        {"yes.png", 120, 60}, {"pc1_event.png", 120, 60},
        {"pc7.png", 120, 60},
        // Title page.
        {"sr1_0.png", 640, 1136}, {"title_mes1_eng.png", 560, 140}, {"phb2.png", 400, 300}, {"ph2_push.png", 120, 60},
        // Battle: background band, party panel, enemies and effects, commands, lists, message window.
        {"area5.jpg", 640, 400}, {"area24.jpg", 640, 400}, {"critical3.png", 640, 400},
        {"bc_waku.png", 310, 200}, {"waku_select2.png", 310, 200}, {"bc_img10.png", 140, 160},
        {"hpba.png", 160, 8}, {"mpba.png", 160, 8}, {"koudou_waku.png", 300, 34},
        {"st8.png", 20, 20}, {"sankaku.png", 40, 30}, {"enemy12.png", 150, 150}, {"ef303_1.png", 140, 140},
        {"c_magic.png", 170, 80}, {"com_nige.png", 180, 80}, {"bmes_window2.png", 600, 190},
        {"bdougu_waku.png", 620, 80}, {"item_btn_pushed.png", 320, 64}, {"shop_back2.png", 640, 1136},
        // Party menu, shop, church and coupon book.
        {"c_win_back2.png", 170, 190}, {"c_win10.png", 150, 90}, {"dead_img.png", 150, 90},
        {"sc_btn_ng3.png", 140, 140}, {"com_base_pushed.png", 300, 140}, {"com_setting.png", 240, 70},
        {"com_tukau_pushed.png", 180, 80}, {"item_icon12.png", 40, 40}, {"emark.png", 24, 24},
        {"item_window.png", 420, 220}, {"nedan_window.png", 180, 50}, {"mc_back10.png", 600, 900},
        {"shop_back1.png", 640, 400}, {"syu9.png", 400, 400}, {"syuku_mark_eng.png", 120, 60},
        {"cou_end_pushed.jpg", 200, 50}, {"chead.png", 640, 60}, {"cfoot.png", 640, 60},
        // Place scenes: message window and plate, money bar.
        {"mes_window3.png", 600, 200}, {"name_window3.png", 240, 50}, {"gold_back.png", 640, 60},
        {"ruby_icon.png", 40, 40},
    };
    for (const auto& c : cases) {
        int w = 0, h = 0;
        TextureCache::placeholder_size(c.name, w, h);
        EXPECT_EQ(w, c.w) << c.name;
        EXPECT_EQ(h, c.h) << c.name;
    }
}
