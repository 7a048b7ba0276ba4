#pragma once
// The fifth region's places on the harness: the towers, the town, the kitchen and the caves, built
// as their callers build them, with the party of this stretch (Sid, Loussier, Crack).
#include "../homeland/first_region_fixture.hpp"
#include "harness/places.hpp"

#include "game/places/urawa/Map32_1.hpp"

namespace ril::test {

class UrawaTest : public FirstRegionTest {
protected:
    void SetUp() override {
        FirstRegionTest::SetUp();
        set_int("member", 3);
        for (int c = 1; c <= 3; ++c) {
            set_int(key("max_hp%d", c), 80);
            set_int(key("now_hp%d", c), 80);
        }
        set_int("story_flg", 51);
        flush();
    }
    void lines(int n) {
        for (int i = 0; i < n; ++i) next();
    }
};

}  // namespace ril::test
