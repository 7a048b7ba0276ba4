#pragma once
// What the regions after the first share on the harness: a party of given characters at given
// strength, their bags filled, and the battle a trapped chest leaves behind.
#include <initializer_list>

#include "game/places/homeland/first_region_fixture.hpp"
#include "harness/places.hpp"

namespace ril::test {

class RegionTest : public FirstRegionTest {
protected:
    // Characters `members` in that order walk as the party; mp is left alone when `max_mp` < 0.
    static void party(std::initializer_list<int> members, int max_hp, int now_hp, int max_mp = -1, int now_mp = -1) {
        set_int("member", static_cast<int>(members.size()));
        int slot = 0;
        for (int c : members) {
            set_int(key("member%d", ++slot), c);
            set_int(key("max_hp%d", c), max_hp);
            set_int(key("now_hp%d", c), now_hp);
            if (max_mp < 0) continue;
            set_int(key("max_mp%d", c), max_mp);
            set_int(key("now_mp%d", c), now_mp);
        }
        flush();
    }
    // The prince and the shrine maiden walking alone (paid from "gold2").
    static void second_party() { party({6, 7}, 300, 300); }
    // Each of `members` carries `count` entries of `item`.
    static void fill_bags(std::initializer_list<int> members, int count, int item = 1) {
        for (int c : members) bag(c, count, item);
    }
    // The enemies a trapped chest sets before its battle.
    struct ChestBattle {
        int eno5, eno6, eno7, egr1, egr2, egr3, count;
    };
    // The chest set `b` for a battle that returns to `entry`, and the battle opens.
    void expect_chest_battle(const ChestBattle& b, int entry) {
        EXPECT_EQ(get_int("eno5"), b.eno5);
        EXPECT_EQ(get_int("eno6"), b.eno6);
        EXPECT_EQ(get_int("eno7"), b.eno7);
        EXPECT_EQ(get_int("egr1"), b.egr1);
        EXPECT_EQ(get_int("egr2"), b.egr2);
        EXPECT_EQ(get_int("egr3"), b.egr3);
        EXPECT_EQ(get_int("enemy_cnt"), b.count);
        EXPECT_EQ(get_int("takara_battle"), 1);
        EXPECT_EQ(get_int("start_pos"), entry);
        ASSERT_TRUE(until_request(3.5));
        EXPECT_EQ(scene_requests()[0].class_name, "Battle");
    }
};

}  // namespace ril::test
