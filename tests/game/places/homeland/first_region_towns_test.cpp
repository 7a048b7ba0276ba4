// The first region's towns: their inns (and the hut's free night), revival and build keys, the
// partners' coupons, the shops and the bazaar's edges.
#include "game/services/ShopLayer.hpp"
#include "first_region_fixture.hpp"

namespace ril::test {
namespace {

// The tests here take a town through tables of cases: write the store keys a case depends on,
// build the class with open_class, place and turn the party with look, open the talk with ok, then
// read back the store, the audio log and the layer. The cases of one test share one store, so a
// key left by one case is still there in the next unless it is written again. Keys are set and
// flushed before the build, because the build and the talk read the state they start from. In
// these coordinates y grows upward, and the walk codes are 1 down, 5 left, 9 up and 13 right.
class HomelandTowns : public FirstRegionTest {};

TEST_F(HomelandTowns, InnsTakeTheirPriceOnlyFromAPurseThatHoldsItAndTheHutsNightIsFree) {
    struct Case {
        const char* cls;
        int talk, x, y;  // the counter's talk and where the party asks from, facing up
        int price;
        const char* music;
    } cases[] = {
        {"Map3_1", 4, 1507, 1125, 10, "bgm_f5.mp3"},
        {"Map4", 9, 652, 1080, 10, "bgm_f3.mp3"},
        {"Map8_1", 1, 2002, 1620, 10, "bgm_f4.mp3"},
        {"Map3_2", 1, 787, 1125, 0, "bgm_f5.mp3"},  // the lumberjack's rest
    };
    for (const Case& c : cases) {
        // The two purses sit on both sides of the price: 10 pays exactly and ends at 0, 9 is one
        // short and gets the refusal. In the hut, at price 0, both stay and keep their gold.
        for (int gold : {10, 9}) {
            SCOPED_TRACE(std::string(c.cls) + " with " + std::to_string(gold));
            set_int("story_flg", 5);
            set_int("gold", gold);
            // Starting at 4 of 30 makes both outcomes visible: a night must end at 30, a refusal
            // must leave 4.
            set_int("max_hp1", 30);
            set_int("now_hp1", 4);
            flush();
            place::PlaceLayer* s = open_class(c.cls, 0, 0);
            ASSERT_NE(s, nullptr);
            look(s, c.x, c.y, 9);
            ASSERT_EQ(s->kaiwa_no, c.talk);
            ok();
            EXPECT_EQ(get_int("eventstop"), 1);
            // The log is emptied here so that the checks on played sounds count only what the
            // answer brings.
            g.clear_audio();
            tap_to(s, c.price ? 3 : 2);
            answer(s, true);
            EXPECT_TRUE(g.played("play_effect", "se_btn.mp3"));
            bool stays = c.price == 0 || gold >= c.price;
            if (!stays) {
                EXPECT_EQ(s->kaiwa_cnt, 6) << "the refusal";
                next();
                EXPECT_EQ(s->kaiwa_cnt, 0);
                EXPECT_EQ(get_int("gold"), gold) << "nothing is taken";
                EXPECT_EQ(get_int("now_hp1"), 4);
                EXPECT_FALSE(g.played("play_effect", "yado.mp3"));
                continue;
            }
            next();  // the good-night line goes under the cover
            // The night runs in two waits. By 2.2 seconds the inn's sound has played and the music
            // is off; 6.2 seconds later the talk is closed, the price is taken and the town's own
            // tune is back.
            g.advance_seconds(2.2);
            EXPECT_TRUE(g.played("play_effect", "yado.mp3"));
            EXPECT_EQ(g.music(), "");
            tap();  // taps do nothing through the night
            g.advance_seconds(6.2);
            EXPECT_EQ(s->kaiwa_cnt, 0);
            EXPECT_EQ(get_int("gold"), gold - c.price);
            EXPECT_EQ(get_int("now_hp1"), 30);
            EXPECT_EQ(g.music(), c.music);
            EXPECT_EQ(get_int("eventstop"), 0);
            EXPECT_EQ(get_int("animestop"), 0);
        }
    }
}

TEST_F(HomelandTowns, InTheSecondPartysChapterTheInnJudgesAndChargesItsOwnPurse) {
    struct Case {
        int gold, gold2;
        // The purses are crossed so that judging by the wrong one would turn both results round:
        // with 0 and 10 the party stays, with 10 and 9 it is refused.
        bool stays;
    } cases[] = {{0, 10, true}, {10, 9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold2);
        set_int("story_flg", 90);
        set_int("gold", c.gold);
        set_int("gold2", c.gold2);
        flush();
        place::PlaceLayer* s = open_class("Map8_1", 0, 0);
        look(s, 2002, 1620, 9);
        ok();
        tap_to(s, 3);
        answer(s, true);
        EXPECT_EQ(s->kaiwa_cnt, c.stays ? 8 : 6);
        next();
        // The wait covers a whole night, about 8.4 seconds in the test above. After a refusal the
        // tap has already closed the talk.
        g.advance_seconds(8.5);
        EXPECT_EQ(s->kaiwa_cnt, 0);
        EXPECT_EQ(get_int("gold2"), c.stays ? 0 : c.gold2);
        EXPECT_EQ(get_int("gold"), c.gold) << "the first party's purse is not touched";
    }
}

TEST_F(HomelandTowns, RevivalAndEveryBuildStandThePartyAndWriteTheTownsKeys) {
    struct Case {
        const char* cls;
        int entry;
        engine::Vec2 at;
        const char* picture;
        // The view is the layer's offset that puts the party at (320, 568): for a party at (697,
        // 1260) it is 320 - 697 = -377 and 568 - 1260 = -692. A new row's view follows from its
        // spawn in the same way.
        engine::Vec2 view;
        int priest;  // the church's talk, in reach as the party stands (0: not asked)
        int death_return;
        const char* warp_key;
    } cases[] = {
        {"Map3_1", 99, {697, 1260}, "pc1_9.png", {-377, -692}, 2, 2, "ruura_check3"},
        {"Map4", 99, {1282, 1620}, "pc1_9.png", {-962, -1052}, 10, 3, "ruura_check4"},
        {"Map8_1", 99, {1957, 1035}, "pc1_1.png", {-1637, -467}, 11, 4, "ruura_check6"},
        {"Map3_1", 0, {1192, 765}, "pc1_9.png", {-872, -197}, 0, 2, "ruura_check3"},
        {"Map4", 0, {922, 765}, "pc1_9.png", {-602, -197}, 0, 3, "ruura_check4"},
        {"Map8_1", 0, {2092, 1305}, "pc1_5.png", {-1772, -737}, 0, 4, "ruura_check6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " at " + std::to_string(c.entry));
        // No row expects 1 here, and the warp key starts at 0, so the values checked below can
        // only come from this build.
        set_int("death_return", 1);
        set_int(c.warp_key, 0);
        flush();
        place::PlaceLayer* s = open_class(c.cls, c.entry, c.entry);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->record().pc_sprite1->position(), c.at);
        EXPECT_EQ(s->record().pc_sprite1->picture(), c.picture);
        EXPECT_EQ(s->position(), c.view);
        EXPECT_EQ(get_int("death_return"), c.death_return);
        EXPECT_EQ(get_int(c.warp_key), 1);
        if (c.priest) {
            std::string facing = c.picture;
            // Rows with a priest face up (picture 9) or down (picture 1), so two codes are enough;
            // the row drawn at 5 asks for no priest.
            look(s, static_cast<int>(c.at.x), static_cast<int>(c.at.y), facing == "pc1_9.png" ? 9 : 1);
            EXPECT_EQ(s->kaiwa_no, c.priest);
            ok();
            EXPECT_TRUE(s->record().church_layer->visible());
        }
    }
}

TEST_F(HomelandTowns, APartnerGivesHerCouponOnceWithTheFanfare) {
    struct Case {
        const char* cls;
        int talk, x, y, coupon, lines;
        const char* music;
    } cases[] = {
        {"Map3_1", 16, 1957, 1170, 1, 4, "bgm_f5.mp3"},
        {"Map4", 14, 427, 1260, 7, 3, "bgm_f3.mp3"},
        {"Map8_1", 25, 1102, 1350, 3, 3, "bgm_f4.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        // The coupon's key decides whether the talk ends in the gift, so it is cleared before the
        // build.
        set_int(keys::coupon_get(c.coupon), 0);
        flush();
        place::PlaceLayer* s = open_class(c.cls, 0, 0);
        look(s, c.x, c.y, 9);
        ASSERT_EQ(s->kaiwa_no, c.talk);
        ok();
        EXPECT_EQ(s->kaiwa_max, c.lines);
        g.clear_audio();
        ASSERT_TRUE(step_to_last(s));
        EXPECT_EQ(get_int(keys::coupon_get(c.coupon)), 1);
        EXPECT_EQ(g.music(), "");
        EXPECT_TRUE(g.played("play_effect", "se_hb_win.mp3"));
        // These taps fall into the fanfare and must not close the window. It closes by itself
        // between the checks at 3.8 and 4.1 seconds.
        tap();
        tap();
        g.advance_seconds(3.8);
        EXPECT_TRUE(on_last_line(s)) << "the window waits for nobody's tap";
        g.advance_seconds(0.3);
        EXPECT_EQ(s->kaiwa_cnt, 0);
        EXPECT_EQ(g.music(), c.music);
        EXPECT_EQ(get_int("animestop"), 0);
        EXPECT_EQ(get_int("eventstop"), 0);

        // Next time the talk ends at its last line, without the fanfare.
        g.clear_audio();
        look(s, c.x, c.y, 9);
        ok();
        tap_to(s, c.lines - 1);
        ASSERT_EQ(s->kaiwa_cnt, c.lines - 1);
        next();
        EXPECT_EQ(s->kaiwa_cnt, 0);
        EXPECT_FALSE(g.played("play_effect", "se_hb_win.mp3"));
        EXPECT_EQ(g.music(), c.music);
    }
}

TEST_F(HomelandTowns, TheShopsOpenTheirKindOfTheTownsStock) {
    struct Case {
        const char* cls;
        int x, y, code;  // where the party asks from
        // The kind tells the counters apart, 1 weapons to 4 abilities, while the stock belongs to
        // the town: 6 in Map3_1 and 15 in Map8_1.
        int talk, kind, stock;
    } cases[] = {
        {"Map3_1", 562, 855, 5, 1, 1, 6},     // across the weapon counter from its right
        {"Map3_1", 877, 1260, 9, 3, 3, 6},    // the accessories across their counter
        {"Map3_1", 472, 1305, 9, 5, 4, 6},
        {"Map3_1", 742, 855, 13, 6, 2, 6},    // the tools from their left
        {"Map8_1", 1642, 990, 13, 13, 1, 15},
        {"Map8_1", 1012, 990, 5, 14, 2, 15},
        {"Map8_1", 1552, 1350, 9, 16, 3, 15},
        {"Map8_1", 517, 1080, 1, 17, 4, 15},  // the abilities from three steps above
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " talk " + std::to_string(c.talk));
        place::PlaceLayer* s = open_class(c.cls, 0, 0);
        // The talk number is checked before OK, so a wrong spot or facing fails here and not as a
        // wrong shop.
        look(s, c.x, c.y, c.code);
        ASSERT_EQ(s->kaiwa_no, c.talk);
        ok();
        EXPECT_TRUE(s->record().shop_layer->visible());
        EXPECT_EQ(sh.kind, c.kind);
        EXPECT_EQ(sh.stock_id, c.stock);
    }
}

TEST_F(HomelandTowns, TheBazaarsStreetsNextToItsEdgesStayInTown) {
    place::ContentPlace* town = open_place("Map3_1", 0, 0);
    look(town, 427, 900, 5);
    walk(town, 4, 1);  // x 382
    look(town, 1192, 765, 1);
    walk(town, 2, 1);  // y 720
    look(town, 1192, 1440, 9);
    walk(town, 1, 1);  // y 1485
    EXPECT_TRUE(scene_requests().empty());
    // The last step must really have been made, from 1440 to 1485; a blocked party would also
    // leave the request list empty.
    EXPECT_EQ(town->pc_y, 1485);
}

}  // namespace
}  // namespace ril::test
