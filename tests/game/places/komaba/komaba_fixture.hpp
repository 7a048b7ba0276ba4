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
    // Stands the leader on (x, y) facing `dir` and lets a walk tick look for the mark.
    void on(place::PlaceLayer* l, int x, int y, int dir) { look(l, x, y, dir); }
};

}  // namespace ril::test
