#pragma once
// The fifth region's places on the harness: the towers, the town, the kitchen and the caves, built
// as their callers build them, with the party of this stretch (Sid, Loussier, Crack).
#include "../region_fixture.hpp"


namespace ril::test {

class UrawaTest : public RegionTest {
protected:
    void SetUp() override {
        RegionTest::SetUp();
        party({1, 2, 3}, 80, 80);
        set_int("story_flg", 51);
        flush();
    }
    void lines(int n) {
        for (int i = 0; i < n; ++i) next();
    }
};

}  // namespace ril::test
