// Every way out of the third region's places: the scene, entry and fade each opens and the keys
// it leaves; the edges of the row exits one point either side.
#include "harness/places.hpp"

#include "kita_fixture.hpp"

namespace ril::test {
namespace {

class KitaExits : public KitaTest {
protected:
    struct Exit {
        int start;
        std::initializer_list<std::pair<int, int>> route;
        SceneRequest opens;
        int arrival_x, arrival_y;  // where the opened scene stands the party: it read the entry
    };
    template <ClassName N>
    void check(std::initializer_list<Exit> exits) {
        for (const Exit& e : exits) {
            SCOPED_TRACE(std::string(N.s) + " from " + std::to_string(e.start));
            clear_scene_requests();
            g.clear_audio();
            place::ContentPlace* place = open_place(N.s, e.start, e.start);
            route(place, e.route);
            EXPECT_EQ(only_request(), e.opens);
            EXPECT_TRUE(g.played("play_effect", "se_kaidan.mp3"));
            g.finish_transition();
            place::PlaceLayer* next = nullptr;
            for (engine::Node* n : g.scene()->children())
                if (!next) next = dynamic_cast<place::PlaceLayer*>(n);
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(next->pc_x, e.arrival_x);
            EXPECT_EQ(next->pc_y, e.arrival_y);
        }
    }
};

TEST_F(KitaExits, EveryWayOutOpensItsScene) {
    set_int("encount_cancel", 1);
    check<"Map18_1">({
        {1, {{kUp, 3}}, {"Map18_1", 2, 2.0f}, 787, 945},
        {1, {{kLeft, 1}, {kUp, 3}}, {"Map18_1", 2, 2.0f}, 787, 945},
        {1, {{kRight, 1}, {kUp, 3}}, {"Map18_1", 2, 2.0f}, 787, 945},
        {2, {{kDown, 1}}, {"Map18_1", 1, 2.0f}, 1282, 2160},
        {0, {{kDown, 2}}, {"Field3", 0, 2.0f}, 1777, 1710},
    });
    check<"Map18_3">({{0, {{kDown, 4}}, {"Field3", 1, 2.0f}, 2992, 1170}});
    check<"Map21_1">({
        {0, {{kLeft, 3}}, {"Field3", 4, 2.0f}, 2992, 2475},
        {1, {{kRight, 2}}, {"Field3", 5, 2.0f}, 1912, 2025},
    });
    check<"Map22_1">({
        {0, {{kRight, 1}}, {"Field3", 6, 2.0f}, 3172, 855},
        {1, {{kUp, 1}}, {"Field3", 7, 2.0f}, 1957, 540},
    });
    check<"Map23_1">({
        {0, {{kRight, 2}}, {"Field3", 8, 2.0f}, 2677, 2160},
        {0, {{kLeft, 24}}, {"Field3", 8, 2.0f}, 2677, 2160},
    });
}

TEST_F(KitaExits, RowEdgesHoldToThePoint) {
    using place::find_exit;
    struct Edge {
        const place::PlaceDef& def;
        int part, map_no, x, y;
        bool leaves;
    } edges[] = {
        {def_of<"Map21_1">(), 1, 1, 382, 945, true},   {def_of<"Map21_1">(), 1, 1, 383, 945, false},
        {def_of<"Map21_1">(), 1, 2, 2001, 945, false}, {def_of<"Map21_1">(), 1, 2, 2002, 0, true},
        {def_of<"Map23_1">(), 1, 1, 337, 1305, true},  {def_of<"Map23_1">(), 1, 1, 338, 99999, false},
        {def_of<"Map23_1">(), 1, 1, 1506, 0, false},   {def_of<"Map23_1">(), 1, 1, 1507, 1305, true},
        {def_of<"Map18_1">(), 1, 1, 1236, 2295, false}, {def_of<"Map18_1">(), 1, 1, 1328, 2295, false},
        {def_of<"Map18_1">(), 1, 1, 2000, 675, true},  {def_of<"Map18_1">(), 1, 1, 2000, 676, false},
        {def_of<"Map18_1">(), 2, 2, 787, 675, false},  {def_of<"Map18_3">(), 1, 1, 100, 675, true},
    };
    for (const Edge& e : edges) {
        SCOPED_TRACE(std::string(e.def.class_name) + " " + std::to_string(e.x) + "," + std::to_string(e.y));
        EXPECT_EQ(find_exit(e.def, e.part, e.map_no, float(e.x), float(e.y)) != nullptr, e.leaves);
    }
}

}  // namespace
}  // namespace ril::test
