#pragma once
// The seventh region's castle and water town on the harness, with the party of this stretch
// (Sid, Loussier, Crack and Dyze) at stage 64.
#include <string>

#include "../region_fixture.hpp"

namespace ril::test {

class MinumaTest : public RegionTest {
protected:
    void SetUp() override {
        RegionTest::SetUp();
        party({1, 2, 3, 4}, 300, 300);
        set_int("story_flg", 64);
        flush();
    }
    // A place of this region built as its callers build it, at story stage `stage`.
    place::ContentPlace* at_stage(const char* cls, int stage, int entry, int flag = 0) {
        set_int("story_flg", stage);
        set_int("map43flg", flag);
        flush();
        return open_place(cls, entry, entry);
    }
    // Every member's bag full.
    static void bags_full() { fill_bags({1, 2, 3, 4}, 15); }
    // The scene the last request built, once its fade has run.
    place::PlaceLayer* arrived() {
        g.finish_transition();
        for (engine::Node* n : g.scene()->children())
            if (auto* l = dynamic_cast<place::PlaceLayer*>(n)) return l;
        return nullptr;
    }
};

}  // namespace ril::test
