#pragma once
// The first region's places on the harness: the talk-scene fixture plus standing the party on a
// point (as a walk there would leave it) and talking to what it faces.
#include "game/places/homeland/Map3_1.hpp"
#include "game/places/homeland/Map3_2.hpp"
#include "game/places/homeland/Map4.hpp"
#include "game/places/homeland/Map5_1.hpp"
#include "game/places/homeland/Map8_1.hpp"
#include <string_view>

#include "../scenes/talk_scene_fixture.hpp"

namespace ril::test {

class HomelandTest : public TalkSceneTest {
protected:
    // The party stands at (x, y) facing `code`; one walk tick later the mark knows what it faces.
    // One of the five places, built at `start_pos` with the factory's `entry`.
    place::PlaceLayer* open_place(std::string_view cls, int start_pos, int entry) {
        if (cls == "Map3_1") return open<Map3_1>(start_pos, entry);
        if (cls == "Map3_2") return open<Map3_2>(start_pos, entry);
        if (cls == "Map4") return open<Map4>(start_pos, entry);
        if (cls == "Map5_1") return open<Map5_1>(start_pos, entry);
        if (cls == "Map8_1") return open<Map8_1>(start_pos, entry);
        return nullptr;
    }
    void stand(place::PlaceLayer* s, int x, int y, int code) {
        for (int i = 0; i < 4; ++i) {
            s->pc_pos[i] = {static_cast<float>(x), static_cast<float>(y)};
            s->record().pc_sprite(i)->set_position(static_cast<float>(x), static_cast<float>(y));
        }
        s->pc_x = x;
        s->pc_y = y;
        s->pc_dir = code;
        s->pc_dir2 = s->pc_dir3 = s->pc_dir4 = 0;
        s->change_flg = 0;
        g.advance(10);
    }
    // Taps on through the conversation until line `line` is shown (or the talk has closed).
    void to_line(place::PlaceLayer* s, int line) {
        for (int i = 0; i < 400 && s->kaiwa_cnt != 0 && s->kaiwa_cnt < line; ++i) next();
    }
    void answer(place::PlaceLayer* s, bool yes) {
        ASSERT_TRUE(s->record().yes_no_menu->visible());
        ASSERT_TRUE(g.tap_picture(yes ? "yes.png" : "no.png"));
        g.advance();
    }
    // A bag of `count` entries of `item` for character `pc`.
    static void bag(int pc, int count, int item) {
        set_int(key("pc%d_item_cnt", pc), count);
        for (int i = 1; i <= count; ++i) set_int(key("pc%d_item%d", pc, i), item);
        flush();
    }
    static int carried(int pc, int item) {
        int n = 0;
        for (int i = 1; i <= get_int(key("pc%d_item_cnt", pc)); ++i) n += get_int(key("pc%d_item%d", pc, i)) == item;
        return n;
    }
};

}  // namespace ril::test
