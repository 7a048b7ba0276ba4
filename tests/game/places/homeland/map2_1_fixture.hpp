#pragma once
// The opening castle on the harness: a store as a new game leaves it, the floors opened by entry
// and stage, and helpers that read the talk in force.
#include "../../scenes/talk_scene_fixture.hpp"
#include "game/places/homeland/Map2_1.hpp"

namespace ril::test {

class Map2_1Test : public TalkSceneTest {
protected:
    void SetUp() override {
        TalkSceneTest::SetUp();
        set_int("opning", 5);  // past the prologue's first steps unless a test says otherwise
        set_int("max_item", 15);
        flush();
    }
    // The castle at `entry` with "story_flg" `stage` ("start_pos" as the caller leaves it).
    Map2_1* castle(int entry, int stage, int start_pos = -1) {
        set_int("story_flg", stage);
        return open<Map2_1>(start_pos < 0 ? entry : start_pos, entry);
    }
    // Lets the walk ticks run their triggers.
    void ticks(int n = 3) { g.advance(10 * n); }
    // Taps until the talk has closed or `max` lines went by; the number of lines shown.
    int tap_through(Map2_1* m, int max = 200) {
        int shown = 0;
        for (int i = 0; i < max && m->kaiwa_cnt != 0; ++i) {
            int before = m->kaiwa_cnt;
            next();
            if (m->kaiwa_cnt != before) ++shown;
        }
        return shown;
    }
    // Opens what the leader faces with OK and returns the talk's number.
    int talk_to(Map2_1* m) {
        int no = m->kaiwa_no;
        ok();
        return no;
    }
    bool window_shown(Map2_1* m) { return m->rec().mes_window->visible(); }
    // Stands the leader on (x, y) facing `dir` (a walk code) and lets the mark check run.
    void stand(Map2_1* m, int x, int y, int dir) {
        m->pc_x = x;
        m->pc_y = y;
        m->pc_pos[0] = {static_cast<float>(x), static_cast<float>(y)};
        m->rec().pc_sprite1->set_position(static_cast<float>(x), static_cast<float>(y));
        m->pc_dir = dir;
        place::ViewPoint v = place::camera_view(m->grid, static_cast<float>(x), static_cast<float>(y));
        m->set_position(v.x, v.y);
        g.advance(10);
    }
};

}  // namespace ril::test
