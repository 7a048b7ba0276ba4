#pragma once
// The bazaar, the hut, the pharmacy, the north cave and the village on the region's fixture:
// standing the party where a walk would leave it and looking, answering, and the bags.
#include "harness/places.hpp"


#include "homeland_fixture.hpp"

namespace ril::test {

class FirstRegionTest : public HomelandTest {
protected:
    // The party stands at (x, y) facing `code`; a walk tick later the mark knows what it faces.
    void look(place::PlaceLayer* s, int x, int y, int code) {
        stand(s, x, y, code);
        s->pc_dir2 = s->pc_dir3 = s->pc_dir4 = 0;
        s->change_flg = 0;
        g.advance(10);
    }
    void answer(place::PlaceLayer* s, bool yes) {
        ASSERT_TRUE(s->record().yes_no_menu->visible());
        ASSERT_TRUE(g.tap_picture(yes ? "yes.png" : "no.png"));
        g.advance();
    }
    // A bag of `count` entries of `item` for character `pc`.
    static void bag(int pc, int count, int item) {
        set_int(keys::pc_item_cnt(pc), count);
        for (int i = 1; i <= count; ++i) set_int(keys::pc_item(pc, i), item);
        flush();
    }
    static int carried(int pc, int item) {
        int n = 0;
        for (int i = 1; i <= get_int(keys::pc_item_cnt(pc)); ++i) n += get_int(keys::pc_item(pc, i)) == item;
        return n;
    }
};

}  // namespace ril::test
