// The walk tick's ruby step: "gps_set_ruby" 1 is cleared, the ruby count shown again, and that
// tick does nothing else, before the locks are even looked at.
#include "game/scenes/place/WorldMap.hpp"
#include "place_fake_view.hpp"

namespace ril::test {
namespace {

using namespace place;

TEST_F(PlaceTest, TheRubyStepClearsItselfAndEndsTheTick) {
    for (bool step : {true, false}) {
        SCOPED_TRACE(step);
        PlaceDef def = world_map("TinyRoom", 498, "bgm_f6.mp3");
        def.spawn_default = {-1, {112, 180}};
        def.ruby_step = step;
        set_int("member", 1);
        set_int("member1", 1);
        auto c = build(def);
        view.ruby_refreshes = 0;
        set_int("gps_set_ruby", 1);
        set_int("eventstop", 1);
        flush();
        c->moveupdate();
        EXPECT_EQ(get_int("gps_set_ruby"), step ? 0 : 1);
        EXPECT_EQ(view.ruby_refreshes, step ? 1 : 0);

        // Walking resumes on the next tick.
        set_int("eventstop", 0);
        press(1);
        const Point before = view.pos[0];
        c->moveupdate();
        EXPECT_EQ(view.ruby_refreshes, step ? 1 : 0);
        EXPECT_EQ(view.pos[0].y, before.y + 45);
    }
}

}  // namespace
}  // namespace ril::test
