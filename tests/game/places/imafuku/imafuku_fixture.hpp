#pragma once
// The tenth chapter's coast on the harness: the prince's party (Zuzize, with Kaya as the second
// member), built as their callers build them at a story stage.
#include <string>

#include "../nishi/nishi_fixture.hpp"

namespace ril::test {

class ImafukuTest : public NishiTest {
protected:
    void SetUp() override {
        NishiTest::SetUp();
        second_party();
    }
    // Person `n` of the part shown stands there, visible.
    static bool person_shown(place::ContentPlace* p, int n) {
        const auto& hum = p->rec().hum;
        return hum.size() > static_cast<std::size_t>(n) && hum[n] && hum[n]->figure()->visible();
    }
    // The request to open `cls` at `entry` through `fade` seconds was the one made.
    void expect_opened(const char* cls, int entry, float fade) {
        ASSERT_EQ(scene_requests().size(), 1u);
        EXPECT_EQ(scene_requests()[0], (SceneRequest{cls, entry, fade}));
    }
};

}  // namespace ril::test
