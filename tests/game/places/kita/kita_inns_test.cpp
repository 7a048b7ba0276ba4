// The two church towns of the third region: revival, arrival, the keys every build writes and
// the inn, paid from the purse in force.
#include "harness/places.hpp"

#include "kita_fixture.hpp"

namespace ril::test {
namespace {

struct InnTown {
    int revival_x, revival_y, view_x, view_y;  // createScene(99)
    int arrival_x, arrival_y;                  // createScene(0)
    const char* arrival_picture;
    int death_return;
    const char* warp_key;
    int inn_talk;
    const char* music;
};

struct Night {
    int stage, gold, gold2;
    int line;             // the line "yes" leads to: 8 the night, 6 the refusal
    int gold_after, gold2_after;
};

// A night in every purse case: 50 stays and ends at 0, 49 is refused; from stage 84 the second
// purse pays and judges, whatever the first holds.
constexpr Night kNights[] = {
    {30, 50, 0, 8, 0, 0},
    {30, 49, 0, 6, 49, 0},
    {90, 999, 50, 8, 999, 0},
    {90, 999, 49, 6, 999, 49},
    {90, 0, 60, 8, 0, 10},
};

class KitaInns : public KitaTest {
protected:
    template <ClassName N>
    void check_town(const InnTown& t, std::initializer_list<std::pair<int, int>> to_inn) {
        SCOPED_TRACE(N.s);
        place::ContentPlace* town = open_place(N.s, 0, 0);
        ASSERT_NE(town, nullptr);
        EXPECT_EQ(town->rec().pc_sprite1->position(), (engine::Vec2{float(t.arrival_x), float(t.arrival_y)}));
        EXPECT_EQ(town->rec().pc_sprite1->picture(), t.arrival_picture);
        EXPECT_EQ(get_int("death_return"), t.death_return);
        EXPECT_EQ(get_int(t.warp_key), 1);

        for (const Night& n : kNights) {
            SCOPED_TRACE(n.gold * 1000 + n.gold2 + n.stage * 1000000);
            set_int("death_return", 1);
            set_int(t.warp_key, 0);
            set_int("story_flg", n.stage);
            set_int("gold", n.gold);
            set_int("gold2", n.gold2);
            set_int("now_hp1", 3);
            set_int("max_hp1", 40);
            clear_scene_requests();
            town = open_place(N.s, 99, 99);
            place::ContentPlace& s = *town;
            EXPECT_EQ(s.rec().pc_sprite1->position(), (engine::Vec2{float(t.revival_x), float(t.revival_y)}));
            EXPECT_EQ(s.rec().pc_sprite1->picture(), "pc1_9.png");
            EXPECT_EQ(s.position(), (engine::Vec2{float(t.view_x), float(t.view_y)}));
            // Every build writes the revival town and the warp point.
            EXPECT_EQ(get_int("death_return"), t.death_return);
            EXPECT_EQ(get_int(t.warp_key), 1);

            route(&s, to_inn);
            ASSERT_EQ(s.kaiwa_no, t.inn_talk);
            ok();
            next();
            next();
            ASSERT_TRUE(s.rec().yes_no_menu->visible());
            ASSERT_TRUE(g.tap_picture("yes.png"));
            g.advance();
            EXPECT_EQ(s.kaiwa_cnt, n.line);
            if (n.line == 8) {
                next();
                g.advance_seconds(8.5);
                EXPECT_EQ(get_int("now_hp1"), 40);
                EXPECT_EQ(g.music(), t.music);
            } else {
                next();
                EXPECT_EQ(get_int("now_hp1"), 3);
            }
            EXPECT_EQ(s.kaiwa_cnt, 0);
            EXPECT_EQ(get_int("gold"), n.gold_after);
            EXPECT_EQ(get_int("gold2"), n.gold2_after);
            EXPECT_EQ(get_int("eventstop"), 0);
            EXPECT_TRUE(scene_requests().empty());
        }
    }
};

TEST_F(KitaInns, RevivalArrivalAndANightInEitherTown) {
    check_town<"Map18_1">({2092, 1305, -1772, -737, 1282, 765, "pc1_9.png", 7, "ruura_check10", 29, "bgm_f2.mp3"},
                        {{kLeft, 2}, {kUp, 22}, {kRight, 1}});  // up clear of the priest and a townsman
    check_town<"Map23_1">({1282, 1530, -962, -962, 1417, 1305, "pc1_5.png", 8, "ruura_check12", 11, "bgm_f5.mp3"},
                        {{kDown, 12}, {kLeft, 7}, {kUp, 1}, {kRight, 1}});  // below the keeper's neighbour
}

}  // namespace
}  // namespace ril::test
