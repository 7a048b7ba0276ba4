#pragma once
// The eighth world map's places on the harness, with the party of this stretch (Sid, Loussier,
// Crack and Dyze).
#include "../minuma/minuma_fixture.hpp"

namespace ril::test {

class KomabaTest : public MinumaTest {
protected:
    // The request the scene made last, and that it made only one.
    SceneRequest only_request() {
        EXPECT_EQ(scene_requests().size(), 1u);
        return scene_requests().empty() ? SceneRequest{} : scene_requests().back();
    }
    // What a battle leaves for the place it returns to: the point and facing to stand on.
    static void back_from_battle(int stage, int x, int y, int dir = 9) {
        set_int("story_flg", stage);
        set_int("battle_flg", 1);
        set_int("bposx", x);
        set_int("bposy", y);
        set_int("bmove", dir);
        flush();
    }
    // A tower floor: a random battle from entry `entry` leaves "start_pos" at it, the ordinary
    // return rebuilds that floor (`part`) at the battle point (x, y), and the escape spell leaves
    // for `field` at `field_entry`.
    void check_battle_return_and_escape(const char* cls, int stage, int entry, int part, int x, int y,
                                        const char* field, int field_entry) {
        set_int("encount_cancel", 0);
        flush();
        place::ContentPlace* walker = at_stage(cls, stage, entry);
        for (int i = 0; i < 200 && scene_requests().empty(); ++i) walk(walker, i % 2 ? 1 : 2, 1);
        ASSERT_FALSE(scene_requests().empty());
        EXPECT_EQ(scene_requests()[0], (SceneRequest{"Battle", 0, 3.0f}));
        EXPECT_EQ(get_int("start_pos"), entry);
        clear_scene_requests();
        set_int("encount_cancel", 1);
        back_from_battle(stage, x, y, 5);
        place::ContentPlace* p = open_place(cls, entry, 0);
        EXPECT_EQ(p->part, part);
        EXPECT_EQ(p->pc_x, x);
        EXPECT_EQ(p->pc_y, y);
        EXPECT_EQ(get_int("battle_flg"), 0);
        set_int("riremito", 1);
        flush();
        g.advance(10);
        EXPECT_EQ(only_request(), (SceneRequest{field, field_entry, 3.0f}));
    }
    // The rest of a guardian's find, 1.6 s in: taps held to 8.5 s, the window closes itself, the
    // tower's music is back and the chest faced from below (x, y) has no spot any more.
    void check_find_closes_itself(place::ContentPlace* p, int x, int y) {
        EXPECT_TRUE(g.played("play_effect", "se_rare.mp3"));
        g.advance_seconds(6.5);
        next();  // taps held: the window closes itself
        EXPECT_EQ(p->kaiwa_cnt, 1);
        g.advance_seconds(0.7);
        EXPECT_EQ(p->kaiwa_cnt, 0);
        EXPECT_EQ(g.music(), "bgm_d4.mp3");
        EXPECT_EQ(get_int("eventstop"), 0);
        on(p, x, y, 9);
        EXPECT_EQ(p->kaiwa_no, 0) << "an opened chest";
    }
    // Stands the leader on (x, y) facing `dir` and lets a walk tick look for the mark.
    void on(place::PlaceLayer* l, int x, int y, int dir) { look(l, x, y, dir); }
};

}  // namespace ril::test
