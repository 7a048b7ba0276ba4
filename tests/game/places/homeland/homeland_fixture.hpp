#pragma once
// The first region's places on the harness: build a class as its callers do, stand the party
// somewhere facing a way, step onto exits, tap through conversations.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/scenes/talk_scene_fixture.hpp"

namespace ril::test {

class HomelandTest : public TalkSceneTest {
protected:
    void SetUp() override {
        TalkSceneTest::SetUp();
        set_int("max_item", 15);
        set_int("encount_cancel", 1);  // no random battle unless a test asks for one
        flush();
    }
    // Puts the whole party on (x, y) at once, facing `dir` (a walk code).
    void stand(place::PlaceLayer* l, int x, int y, int dir = 9) {
        for (int s = 0; s < 4; ++s) {
            l->record().pc_sprite(s)->set_position(static_cast<float>(x), static_cast<float>(y));
            l->pc_pos[s] = {static_cast<float>(x), static_cast<float>(y)};
        }
        l->pc_x = x;
        l->pc_y = y;
        l->pc_dir = dir;
    }
    // Turns the leader of `l` the way of the pad code `move` without stepping, lets a walk tick
    // look for the mark, then OK.
    void face_and_ok(place::PlaceLayer* l, int move) {
        const int codes[] = {0, 9, 1, 13, 5};
        l->pc_dir = codes[move];
        g.advance_seconds(0.3);
        ok();
    }
    // Taps until the open conversation of `l` has reached line `line` (or closed, or the scene
    // has been left).
    void tap_to(place::PlaceLayer* l, int line, int limit = 200) {
        for (int i = 0; i < limit && layer() == l && l->kaiwa_cnt != 0 && l->kaiwa_cnt < line; ++i) next();
    }
    // The same, on to row `id`.
    ::testing::AssertionResult tap_to(place::PlaceLayer* l, std::string_view id, int limit = 200) {
        return read_to_row(l, id, [&](int line) { return tap_to(l, line, limit), layer(); });
    }
    // The same, on to the last line a player reads.
    ::testing::AssertionResult tap_to_last(place::PlaceLayer* l, int limit = 200) {
        for (int i = 0; i < limit && layer() == l && l->kaiwa_cnt != 0 && !on_last_line(l); ++i) next();
        if (layer() == l && on_last_line(l)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the last line not reached: at line " << l->kaiwa_cnt;
    }
    // Taps until the conversation closes (or the scene has been left).
    void tap_out(place::PlaceLayer* l, int limit = 200) {
        for (int i = 0; i < limit && layer() == l && l->kaiwa_cnt != 0; ++i) next();
    }
    bool until_request(double seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 60) && scene_requests().empty(); ++f) g.advance();
        return !scene_requests().empty();
    }
    place::PlaceLayer* open_class(const std::string& cls, int start_pos, int entry) {
        set_int("start_pos", start_pos);
        flush();
        SceneFactory f = scene_factory(cls);
        if (!f) return nullptr;
        g.run(f(entry), true);
        clear_scene_requests();
        return layer();
    }

    // One exit row: stand beside the point, step onto it, see the scene asked for.
    struct ExitCase {
        const char* cls;
        int start_pos;
        int x, y;   // the exit's point
        int move;   // the pad code that steps onto it
        const char* target;
        int entry;
        std::vector<std::pair<const char*, int>> state = {};  // story keys of the build
    };
    void check_exits(const std::vector<ExitCase>& cases) {
        for (const ExitCase& c : cases) {
            engine::set_store(engine::make_memory_store());
            SetUp();
            for (const auto& [k, v] : c.state) set_int(k, v);
            set_int("eventstop", 0);
            flush();
            place::PlaceLayer* l = open_class(c.cls, c.start_pos, c.start_pos);
            std::string where = std::string(c.cls) + " (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
            ASSERT_NE(l, nullptr) << where;
            int sx = c.x, sy = c.y;
            switch (c.move) {
                case 1: sy -= 45; break;
                case 2: sy += 45; break;
                case 3: sx -= 45; break;
                case 4: sx += 45; break;
                default: break;
            }
            stand(l, sx, sy, 1);
            g.advance(2);
            g.clear_audio();
            set_int("move", c.move);
            for (int f = 0; f < 30 && l->pc_x == sx && l->pc_y == sy; ++f) g.advance();
            set_int("move", 0);
            ASSERT_TRUE(until_request(0.5)) << where << " at (" << l->pc_x << ", " << l->pc_y << ")";
            EXPECT_EQ(l->pc_x, c.x) << where;
            EXPECT_EQ(l->pc_y, c.y) << where;
            ASSERT_EQ(scene_requests().size(), 1u) << where;
            EXPECT_EQ(scene_requests()[0], (SceneRequest{c.target, c.entry, 2.0f})) << where;
            EXPECT_TRUE(g.played("play_effect", "se_kaidan.mp3")) << where;
            g.advance_seconds(1.0);
            EXPECT_EQ(scene_requests().size(), 1u) << where;
        }
    }
};

}  // namespace ril::test
