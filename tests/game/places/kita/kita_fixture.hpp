#pragma once
// The third region's places on the harness: walking a route of pad presses, reading lines as
// numbers and the scenes that open.
#include <initializer_list>
#include <utility>

#include "game/scenes/talk_scene_fixture.hpp"

namespace ril::test {

// Pad codes of "move".
constexpr int kUp = 1, kDown = 2, kRight = 3, kLeft = 4;

class KitaTest : public TalkSceneTest {
protected:
    // Walks legs of (pad code, steps) in turn.
    template <class L>
    void route(L* layer, std::initializer_list<std::pair<int, int>> legs) {
        for (const auto& [move, steps] : legs) walk(layer, move, steps);
    }
    // Turns on the spot towards a wall or a blocked tile (the press moves nobody).
    void face(int move) { hold(move, 0.2); }
    // Taps on until the conversation shows line `n` (or has closed); false when it never does.
    template <class L>
    bool to_line(L* layer, int n) {
        for (int i = 0; i < 200 && layer->kaiwa_cnt != 0 && layer->kaiwa_cnt < n; ++i) next();
        return layer->kaiwa_cnt == n;
    }
    // The one scene asked for since the last clear, as a request.
    SceneRequest only_request() const {
        const auto& r = scene_requests();
        return r.size() == 1 ? r[0] : SceneRequest{"(" + std::to_string(r.size()) + " requests)", 0, 0};
    }
};

}  // namespace ril::test
