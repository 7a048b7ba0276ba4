#pragma once
// The ninth region's cave, shrine and village on the harness, with Sid, Loussier, Crack and
// Dyze, built as their callers build them at a story stage.
#include <string>

#include "../minuma/minuma_fixture.hpp"

namespace ril::test {

class NishiTest : public MinumaTest {
protected:
    place::PlaceLayer* build(const char* cls, int stage, int entry, int start_pos = -1) {
        set_int("story_flg", stage);
        flush();
        return open_class(cls, start_pos < 0 ? entry : start_pos, entry);
    }
    // The scene asked for last, or an empty request.
    SceneRequest last_request() const {
        return scene_requests().empty() ? SceneRequest{} : scene_requests().back();
    }
};

}  // namespace ril::test
