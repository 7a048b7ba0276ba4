#pragma once
// The seventh region's castle and water town on the harness, with the party of this stretch
// (Sid, Loussier, Crack and Dyze) at stage 64.
#include "../homeland/first_region_fixture.hpp"
#include "harness/places.hpp"

namespace ril::test {

class MinumaTest : public FirstRegionTest {
protected:
    void SetUp() override {
        FirstRegionTest::SetUp();
        set_int("member", 4);
        for (int c = 1; c <= 4; ++c) {
            set_int(key("max_hp%d", c), 300);
            set_int(key("now_hp%d", c), 300);
        }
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
    // Faces (x, y) from the square below it and lets a walk tick find the spot.
    void face_up_to(place::PlaceLayer* l, int x, int y) { look(l, x, y - 45, 9); }
    // Every member's bag full.
    static void bags_full() {
        for (int c = 1; c <= 4; ++c) bag(c, 15, 1);
    }
    // Each exit row walked onto from its side, then the entry the opened scene read.
    void check_exit_rows(const std::vector<ExitCase>& rows) {
        for (const ExitCase& row : rows) {
            SCOPED_TRACE(std::string(row.cls) + " to " + row.target + " " + std::to_string(row.entry));
            check_exits({row});
            if (place::PlaceLayer* next = arrived())
                EXPECT_EQ(next->start_no, row.entry);
            else
                EXPECT_EQ(get_int("start_pos"), row.entry);
        }
    }
    // The scene the last request built, once its fade has run.
    place::PlaceLayer* arrived() {
        g.finish_transition();
        for (engine::Node* n : g.scene()->children())
            if (auto* l = dynamic_cast<place::PlaceLayer*>(n)) return l;
        return nullptr;
    }
};

}  // namespace ril::test
