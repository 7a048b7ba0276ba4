#pragma once
// The seventh region's castle and water town on the harness, with the party of this stretch
// (Sid, Loussier, Crack and Dyze) at stage 64.
#include <string>
#include <vector>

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
    // Faces (x, y) from the square below it and lets a walk tick find the spot.
    void face_up_to(place::PlaceLayer* l, int x, int y) { look(l, x, y - 45, 9); }
    // Every member's bag full.
    static void bags_full() { fill_bags({1, 2, 3, 4}, 15); }
    // One chest: where the leader faces it from below, its talk number, key and content.
    struct ChestCase {
        const char* cls;
        int stage, entry, x, y, spot;
        const char* key;
        int money, item;
    };
    // Opens each chest with every bag full: a money chest is marked and pays at once, an item
    // chest stays closed and in reach until character 3 has room, then gives its item once.
    void check_chests(const std::vector<ChestCase>& chests) {
        for (const ChestCase& c : chests) {
            SCOPED_TRACE(c.key);
            bags_full();
            set_int("gold", 10);
            set_int("story_flg", c.stage);
            flush();
            place::PlaceLayer* p = open_class(c.cls, c.entry, c.entry);
            face_up_to(p, c.x, c.y);
            ASSERT_EQ(p->kaiwa_no, c.spot);
            ok();
            tap_out(p);
            EXPECT_EQ(get_int(c.key), c.money ? 1 : 0) << "full bags";
            EXPECT_EQ(get_int("gold"), 10 + c.money);
            g.advance_seconds(0.3);
            EXPECT_EQ(p->kaiwa_no, c.money ? 0 : c.spot) << "an opened chest has no spot; a closed one waits";
            if (c.money) continue;
            bag(3, 2, 1);
            ok();
            tap_out(p);
            EXPECT_EQ(get_int(c.key), 1);
            EXPECT_EQ(carried(3, c.item), 1);
            g.advance_seconds(0.3);
            EXPECT_EQ(p->kaiwa_no, 0) << "opened once";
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
