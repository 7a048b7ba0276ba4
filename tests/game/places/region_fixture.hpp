#pragma once
// What the regions after the first share on the harness: a party of given characters at given
// strength, their bags filled, and the battle a trapped chest leaves behind.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/places/homeland/first_region_fixture.hpp"
#include "game/services/ShopLayer.hpp"
#include "harness/places.hpp"

namespace ril::test {

class RegionTest : public FirstRegionTest {
protected:
    // Characters `members` in that order walk as the party; mp is left alone when `max_mp` < 0.
    static void party(std::initializer_list<int> members, int max_hp, int now_hp, int max_mp = -1, int now_mp = -1) {
        set_int("member", static_cast<int>(members.size()));
        int slot = 0;
        for (int c : members) {
            set_int(keys::member(++slot), c);
            set_int(keys::max_hp(c), max_hp);
            set_int(keys::now_hp(c), now_hp);
            if (max_mp < 0) continue;
            set_int(keys::max_mp(c), max_mp);
            set_int(keys::now_mp(c), now_mp);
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
    // Taps on to row `id` of the open conversation as play_to does.
    ::testing::AssertionResult play_to(place::PlaceLayer* p, std::string_view id) {
        return read_to_row(p, id, [&](int line) { return play_to(p, line), layer(); });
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
        for (int m : members) set_int(keys::member(++slot), m);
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
    // The same, on to row `id`.
    ::testing::AssertionResult to_line(place::PlaceLayer* p, std::string_view id) {
        return read_to_row(p, id, [&](int line) { return to_line(p, line), layer(); });
    }
    // One served across a counter or face to face: the church (kind 0) or the shop of `kind` on
    // `stock` that talk `spot` of `p` opens, faced from `below` points under (x, y).
    struct ServiceCase {
        const char* cls;
        int stage, spot, x, y, kind, stock, below = 90;
    };
    template <class Build>
    void check_services(const std::vector<ServiceCase>& cases, Build build) {
        for (const ServiceCase& c : cases) {
            SCOPED_TRACE(std::string(c.cls) + " " + std::to_string(c.spot));
            place::PlaceLayer* p = build(c);
            look(p, c.x, c.y - c.below, 9);
            ASSERT_EQ(p->kaiwa_no, c.spot);
            ok();
            if (c.kind == 0) {
                EXPECT_TRUE(p->record().church_layer->visible());
                continue;
            }
            EXPECT_TRUE(p->record().shop_layer->visible());
            EXPECT_EQ(sh.kind, c.kind);
            EXPECT_EQ(sh.stock_id, c.stock);
        }
    }
    // From the inn's greeting: on to the price, yes, and through the night to the talk's end
    // (the purse may refuse it on the way).
    void take_the_room(place::PlaceLayer* p) {
        next();
        next();
        ASSERT_TRUE(p->record().yes_no_menu->visible());
        ASSERT_TRUE(g.tap_picture("yes.png"));
        g.advance();
        next();
        g.advance_seconds(8.5);
        tap_out(p);
    }
    // A flooded way's turn-back at its arrival (x, y): the talk opens before any step and holds
    // the map, the voice of scene `voice` on its first line, and its third sends the party to
    // `field` at entry 3 (2 s).
    void check_turned_back(place::PlaceLayer* p, int x, int y, int voice, const char* field) {
        clear_scene_requests();
        g.advance_seconds(0.3);
        EXPECT_EQ(p->kaiwa_no, 1) << "the talk opens before any step";
        EXPECT_EQ(p->pc_x, x);
        EXPECT_EQ(p->pc_y, y);
        EXPECT_EQ(get_int("eventstop"), 1);
        EXPECT_EQ(get_int("voice_event"), voice);
        hold(1, 0.5);
        EXPECT_EQ(p->pc_y, y) << "held while the talk runs";
        next();
        EXPECT_EQ(p->kaiwa_cnt, 2);
        EXPECT_TRUE(scene_requests().empty());
        next();
        ASSERT_TRUE(until_request(0.5));
        ASSERT_EQ(scene_requests().size(), 1u);
        EXPECT_EQ(scene_requests()[0], (SceneRequest{field, 3, 2.0f}));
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
    // What a battle leaves behind at (x, y) facing `dir`, "start_pos" still the floor's entry.
    static void back_from_floor_battle(int entry, int x, int y, int dir) {
        set_int("start_pos", entry);
        set_int("battle_flg", 1);
        set_int("bposx", x);
        set_int("bposy", y);
        set_int("bmove", dir);
        flush();
    }
    // A money chest with monsters: its first line pays (from 100 in the purse) and opens it, the
    // third starts the chest's battle; back from it the chest stands open and pays nothing again.
    struct MoneyMonsterChest {
        const char* cls;
        int entry, x, y, talk;
        const char* purse;
        int paid;
        const char* opened;
        ChestBattle battle;
        int back_x, back_y;
    };
    template <class Build>
    void check_money_monster_chest(const MoneyMonsterChest& c, Build build) {
        set_int(c.purse, 100);
        flush();
        place::PlaceLayer* p = build();
        face_up_to(p, c.x, c.y);
        ASSERT_EQ(p->kaiwa_no, c.talk);
        ok();
        EXPECT_EQ(get_int(c.purse), c.paid);
        EXPECT_EQ(get_int(c.opened), 1) << "open on its first line";
        EXPECT_TRUE(g.shown(g.find_picture("takara2.png")));
        next();
        EXPECT_TRUE(scene_requests().empty());
        next();
        expect_chest_battle(c.battle, c.entry);

        back_from_floor_battle(c.entry, c.back_x, c.back_y, 9);
        set_int("takara_battle", 0);
        set_int("eventstop", 0);
        p = open_place(c.cls, c.entry, 0);
        EXPECT_TRUE(g.shown(g.find_picture("takara2.png")));
        g.advance_seconds(0.3);
        EXPECT_EQ(p->kaiwa_no, 0);
        EXPECT_EQ(get_int(c.purse), c.paid);
    }
};

}  // namespace ril::test
