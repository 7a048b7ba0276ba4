#pragma once
// The sixth region's fort and border gate on the harness: the party of this stretch (Sid,
// Loussier, Crack and Dyze), the fort's people counted, its still figures found, and the talks
// driven by taps.
#include <string>

#include "../region_fixture.hpp"

namespace ril::test {

class IwatsukiTest : public RegionTest {
protected:
    void SetUp() override {
        RegionTest::SetUp();
        party({1, 2, 3, 4}, 300, 120, 90, 10);
        set_int("story_flg", 52);
        flush();
    }
    place::ContentPlace* fort(int entry, int stage, int flag = 0) {
        set_int("story_flg", stage);
        set_int("map36flg", flag);
        clear_scene_requests();
        return open_place("Map36_1", entry, entry);
    }
    place::ContentPlace* gate(int entry, int stage) {
        set_int("story_flg", stage);
        clear_scene_requests();
        return open_place("Map37_1", entry, entry);
    }
    // The numbers of the people shown.
    static std::vector<int> shown_people(place::ContentPlace* p) {
        std::vector<int> out;
        for (std::size_t i = 0; i < p->rec().hum.size(); ++i)
            if (p->rec().hum[i] && p->rec().hum[i]->figure()->visible()) out.push_back(static_cast<int>(i));
        return out;
    }
    // Faces the spot from (x, y) with walk code `dir` and opens its talk; its number, 0 for none.
    int talk_at(place::ContentPlace* p, int x, int y, int dir) {
        look(p, x, y, dir);
        if (p->kaiwa_no == 0) return 0;
        ok();
        return p->kaiwa_no;
    }
    void lines(int n) {
        for (int i = 0; i < n; ++i) next();
    }
    // Taps `n` times over `seconds`; the talk must not move on.
    void tap_through(double seconds, int n = 6) {
        for (int i = 0; i < n; ++i) {
            tap();
            g.advance_seconds(seconds / n);
        }
    }
    std::string plate(place::ContentPlace* p) const { return p->rec().name_label ? p->rec().name_label->text() : ""; }
};

}  // namespace ril::test
