#pragma once
// The fourth region's places on the harness: the store a party of this stretch leaves, a leader
// put on a square facing a way (as if it had walked there), and the talk driven by taps.
#include "engine/files.hpp"
#include "game/scenes/place/ContentPlace.hpp"
#include "harness/places.hpp"
#include "game/scenes/talk_scene_fixture.hpp"

namespace ril::test {

class SakuraTest : public TalkSceneTest {
protected:
    void SetUp() override {
        TalkSceneTest::SetUp();
        set_int("member", 3);
        set_int("member3", 5);
        set_int("max_item", 10);
        for (int c = 1; c <= 10; ++c) {
            set_int(keys::max_hp(c), 80);
            set_int(keys::now_hp(c), 80);
            set_int(keys::max_mp(c), 30);
            set_int(keys::now_mp(c), 30);
        }
        set_int("story_flg", 39);
        flush();
    }
    // The leader on (x, y) with walk code `dir`, the followers on the same square; a few walk ticks
    // pass (the mark check of that square).
    template <class L>
    void put(L* p, int x, int y, int dir) {
        p->pc_x = x;
        p->pc_y = y;
        p->pc_dir = dir;
        for (int s = 0; s < 4; ++s) {
            p->pc_pos[s] = {static_cast<float>(x), static_cast<float>(y)};
            p->record().pc_sprite(s)->set_position(static_cast<float>(x), static_cast<float>(y));
        }
        g.advance(20);
    }
    // Taps through `lines` lines of the open conversation.
    void lines(int n) {
        for (int i = 0; i < n; ++i) next();
    }
    bool window_shown(place::PlaceRecord& r) const { return r.mes_window && r.mes_window->visible(); }
    bool requested(const std::string& cls, int entry) const {
        for (const SceneRequest& q : scene_requests())
            if (q.class_name == cls && q.entry == entry) return true;
        return false;
    }
};

}  // namespace ril::test
