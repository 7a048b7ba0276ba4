#pragma once
// The shrine country on the harness: the prince and Kaya paid from the second purse (or Kaya
// alone on her arrival), the places built as their callers build them at a story stage.
#include "../imafuku/imafuku_fixture.hpp"

namespace ril::test {

class ShrineCountryTest : public ImafukuTest {
protected:
    void SetUp() override {
        ImafukuTest::SetUp();
        set_int("story_flg", 117);
        flush();
    }
    place::ContentPlace* at(const char* cls, int stage, int entry) {
        return static_cast<place::ContentPlace*>(build(cls, stage, entry));
    }
    // The talk open on `p` has gone (the window closed) and the pad walks the party again.
    void expect_walks_again(place::PlaceLayer* p) {
        EXPECT_EQ(p->kaiwa_cnt, 0);
        EXPECT_EQ(get_int("eventstop"), 0);
        const int x = p->pc_x, y = p->pc_y;
        // Whichever way is free of the one spoken to.
        for (int move = 1; move <= 4 && p->pc_x == x && p->pc_y == y; ++move) walk(p, move, 1);
        EXPECT_TRUE(p->pc_x != x || p->pc_y != y) << "the party walks";
    }
};

}  // namespace ril::test
