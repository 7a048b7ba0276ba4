#pragma once
// What the regions after the first share on the harness: a party of given characters at given
// strength, their bags filled, and the battle a trapped chest leaves behind.
#include <initializer_list>
#include <vector>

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
    // Lets an action line's moves and fades run until it gives the taps back ("animestop" 0),
    // at most `seconds`.
    void wait_out_action(double seconds = 10) {
        for (int f = 0; f < static_cast<int>(seconds * 60) && get_int("animestop") == 1; ++f) g.advance();
    }
    // Taps on to line `line` of the open conversation, waiting out each action line on the way.
    void play_to(place::PlaceLayer* p, int line) {
        for (int i = 0; i < 400 && layer() == p && p->kaiwa_cnt != 0 && p->kaiwa_cnt < line; ++i) {
            wait_out_action();
            next();
        }
    }
    // From the inn's spot: greeting, price, yes, and the night to the talk's end; the line the
    // yes led to (8: the night, 6: too little money).
    int say_yes_to_the_inn(place::PlaceLayer* p) {
        ok();
        next();
        next();
        answer(p, true);
        const int line = p->kaiwa_cnt;
        tap_out(p);
        g.advance_seconds(8.5);
        return line;
    }
    // Faces (x, y) from the square below it and lets a walk tick find the spot.
    void face_up_to(place::PlaceLayer* l, int x, int y) { look(l, x, y - 45, 9); }
    // One chest: where the leader faces it from below, its talk number, key and content.
    struct ChestCase {
        const char* cls;
        int stage, entry, x, y, spot;
        const char* key;
        int money, item;
    };
    // Opens each chest with `members` walking as the party and their bags full: a money chest is
    // marked and pays `purse` at once, an item chest stays closed and in reach until character
    // `roomy` has room, then gives its item once. The party is set here, so no member outside
    // the filled bags can take the item.
    void check_chests(const std::vector<ChestCase>& chests, const char* purse = "gold",
                      std::initializer_list<int> members = {1, 2, 3, 4}, int roomy = 3) {
        set_int("member", static_cast<int>(members.size()));
        int slot = 0;
        for (int m : members) set_int(key("member%d", ++slot), m);
        for (const ChestCase& c : chests) {
            SCOPED_TRACE(c.key);
            fill_bags(members, 15);
            set_int(purse, 10);
            set_int("story_flg", c.stage);
            flush();
            place::PlaceLayer* p = open_class(c.cls, c.entry, c.entry);
            face_up_to(p, c.x, c.y);
            ASSERT_EQ(p->kaiwa_no, c.spot);
            ok();
            tap_out(p);
            EXPECT_EQ(get_int(c.key), c.money ? 1 : 0) << "full bags";
            EXPECT_EQ(get_int(purse), 10 + c.money);
            g.advance_seconds(0.3);
            EXPECT_EQ(p->kaiwa_no, c.money ? 0 : c.spot) << "an opened chest has no spot; a closed one waits";
            if (c.money) continue;
            bag(roomy, 2, 1);
            const int before = carried(roomy, c.item);  // the filler may be the chest's item
            ok();
            tap_out(p);
            EXPECT_EQ(get_int(c.key), 1);
            EXPECT_EQ(carried(roomy, c.item) - before, 1);
            g.advance_seconds(0.3);
            EXPECT_EQ(p->kaiwa_no, 0) << "opened once";
        }
    }
    // Taps until line `line` of the talk open now shows, letting the cut-scenes on the way play.
    void to_line(place::PlaceLayer* p, int line) {
        for (int i = 0; i < 300 && p->kaiwa_cnt != 0 && p->kaiwa_cnt < line; ++i) {
            if (get_int("animestop") == 1) g.advance_seconds(0.5);
            else next();
        }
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
