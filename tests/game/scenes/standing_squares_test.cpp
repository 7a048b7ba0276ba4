// On a generated floor the squares people, chests and chests drawn as figures stand on are closed
// while they stand there: the leader stops before them, walks on once one is hidden, and an opened
// chest stays.
#include "game/scenes/content/Check.hpp"
#include "game/scenes/content/Content.hpp"
#include "game/scenes/content/Form.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"
#include "talk_scene_fixture.hpp"

namespace ril {

struct StandProbecls : place::PlaceRecord {};

class StandProbe : public place::talk::TalkScene<StandProbe, StandProbecls> {
public:
    static const place::PlaceDef& data() {
        static const place::PlaceDef d = [] {
            place::PlaceDef d = content::place_def_of(place::content_of("StandProbe").form);
            d.class_name = "StandProbe";
            d.map_id = 7;
            place::apply_content(d, place::content_of("StandProbe"));
            return d;
        }();
        return d;
    }
};

namespace test {
namespace {

// A guard two steps right of the start who steps out of the way when spoken to, a chest two
// steps above it, and a chest drawn as a figure two steps left.
constexpr const char* kStandProbe = R"(class: StandProbe
form: {kind: town}
spawns:
  - {entry: default, at: [697, 720], facing: down}
people:
  - {no: 1, at: [787, 720], picture: npc3.png, anime: FRONT1}
figures:
  - {name: box, at: [607, 720], picture: takara1.png, z: -50, closes: true}
spots:
  - {no: 1, talk: aside}
chests:
  - {no: 1, talk: 2, key: item99_1_1, at: [697, 810], item: 4, sprite: true}
talks:
  aside:
    - {ja: どうぞ。, en: Go ahead., do: [{hide: person 1}]}
)";

class StandingSquares : public TalkSceneTest {
protected:
    void SetUp() override {
        TalkSceneTest::SetUp();
        static const bool put = content::put_content("StandProbe", content::parse_content("probe/StandProbe.yaml", kStandProbe));
        (void)put;
        set_int("item99_1_1", 0);
        set_int("max_item", 20);
        flush();
    }
};

TEST_F(StandingSquares, TheLeaderStopsBeforeAPersonUntilTheyAreGone) {
    StandProbe* p = open<StandProbe>(0, 0);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->grid.placeholder);
    walk(p, 3, 4);
    EXPECT_EQ(p->pc_x, 742);  // before the guard, facing him
    EXPECT_EQ(p->kaiwa_no, 1);
    ok();
    next();
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_FALSE(p->person_of("person 1")->figure()->visible());
    walk(p, 3, 2);
    EXPECT_EQ(p->pc_x, 832);  // over the square he stood on
}

TEST_F(StandingSquares, AChestClosesItsSquareOpenedOrNot) {
    for (int opened : {0, 1}) {
        SCOPED_TRACE(opened);
        set_int("item99_1_1", opened);
        flush();
        StandProbe* p = open<StandProbe>(0, 0);
        ASSERT_NE(p, nullptr);
        walk(p, 1, 3);
        EXPECT_EQ(p->pc_y, 765);  // below the chest, facing it
        EXPECT_EQ(p->kaiwa_no, opened ? 0 : 2);
    }
}

TEST_F(StandingSquares, AFigureThatClosesItsSquareDoesSoWhileItShows) {
    StandProbe* p = open<StandProbe>(0, 0);
    ASSERT_NE(p, nullptr);
    walk(p, 4, 3);
    EXPECT_EQ(p->pc_x, 652);  // beside the drawn chest
    p->figure("box")->set_visible(false);
    walk(p, 4, 2);
    EXPECT_EQ(p->pc_x, 562);  // over its square
}

TEST_F(StandingSquares, ARealTileMapsMetaDecidesAlone) {
    StandProbe* p = open<StandProbe>(0, 0);
    ASSERT_NE(p, nullptr);
    p->grid.placeholder = false;  // as if the part's tile map had loaded, free where the guard stands
    walk(p, 3, 2);
    EXPECT_EQ(p->pc_x, 787);
}

}  // namespace
}  // namespace test
}  // namespace ril
