#pragma once
// The second region's places on the harness: walking up to a spot facing it, and reading a
// conversation on to a line (waiting out the fades and pauses that hold taps).
#include "harness/places.hpp"


#include "talk_scene_fixture.hpp"

namespace ril::test {

class GreatShrineTest : public TalkSceneTest {
protected:
    // No random battle breaks into a walk (the dungeons roll one on every step).
    void SetUp() override {
        TalkSceneTest::SetUp();
        set_int("encount_cancel", 1);
        flush();
    }
    // Walks the leader to (x, y) so that its last step faces `dir` (1 up, 2 down, 3 right,
    // 4 left, as the pad writes "move"): to the square before it (see walk_to), then the one step.
    template <class L>
    void approach(L* layer, int x, int y, int dir) {
        walk_to(layer, x - (dir == 3 ? 45 : dir == 4 ? -45 : 0), y - (dir == 1 ? 45 : dir == 2 ? -45 : 0));
        walk(layer, dir, 1);
    }
    // Taps on until line `n` shows, waiting while a fade or a pause holds the taps.
    template <class L>
    void read_to(L* layer, int n) {
        read_while(layer, [&] { return layer->kaiwa_cnt < n; });
    }
    // The same, on to row `id` of the open talk.
    ::testing::AssertionResult read_to(place::PlaceLayer* layer, std::string_view id) {
        read_while(layer, [&] { return this->layer() == layer && row_id(layer) != id && line_of(layer, id) > layer->kaiwa_cnt; });
        if (this->layer() != layer) return ::testing::AssertionFailure() << "the scene was left before row " << id;
        if (row_id(layer) == id) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "row " << id << " not reached: at line " << layer->kaiwa_cnt;
    }
    // The same, on to the talk's last line.
    ::testing::AssertionResult read_to_last(place::PlaceLayer* layer) {
        read_while(layer, [&] { return this->layer() == layer && !on_last_line(layer); });
        if (this->layer() != layer) return ::testing::AssertionFailure() << "the scene was left before the last line";
        if (on_last_line(layer)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the last line not reached: at line " << layer->kaiwa_cnt;
    }
    // The same, and on past it into the rows that end the talk.
    ::testing::AssertionResult read_through(place::PlaceLayer* layer) {
        ::testing::AssertionResult last = read_to_last(layer);
        if (last) read_to(layer, layer->kaiwa_cnt + 1);
        return last;
    }
    template <class L, class More>
    void read_while(L* layer, More more) {
        for (int i = 0; i < 400 && layer->kaiwa_cnt != 0 && more(); ++i) {
            if (get_int("animestop") == 1) {
                g.advance_seconds(0.5);
                continue;
            }
            next();
        }
    }
    // Scene requests made since the last clear, the last one.
    static SceneRequest last_request() {
        return scene_requests().empty() ? SceneRequest{} : scene_requests().back();
    }
};

}  // namespace ril::test
