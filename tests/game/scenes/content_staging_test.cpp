// Staging effects of the content on a made-up place: followers and people named in effects, a
// member placed apart from the gathered party, a move without time, the story fight's own fade, and a part chooser on the story alone that
// keeps the opener's view.
#include "game/scenes/content/Content.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"
#include "talk_scene_fixture.hpp"

namespace ril {

struct StagingProbecls : place::PlaceRecord {};

class StagingProbe : public place::talk::TalkScene<StagingProbe, StagingProbecls> {
public:
    static const place::PlaceDef& data() {
        static const place::PlaceDef d = test::content_probe_def("StagingProbe");
        return d;
    }
};

namespace test {
namespace {

constexpr const char* kStagingProbe = R"(class: StagingProbe
parts:
  - {when: "story_flg == 1", part: 1, spawn: 10, entry_view: true}
  - {when: "story_flg == 2", part: 1, spawn: 10}
spawns:
  - {entry: 10, at: [697, 900], facing: 9}
  - {entry: default, at: [697, 720], facing: 9}
views:
  - {entry: 10, offset: [-10, -10]}
  - {entry: 3, offset: [-30, -30]}
  - {entry: default, offset: [-99, -99]}
people:
  - {no: 2, at: [877, 900], picture: npc3.png, anime: FRONT2}
chains:
  stage:
    - [{move: leader, to: [742, 945]}, {move: member2, to: [742, 900]}, {turn: member2, code: 9}, {hide: member3}, {hide: person 2}]
  fight:
    - [{battle: story, at: [742, 945], dir: 9, fade: 1}]
  gather:
    - [{stand_party: true, at: [697, 900], view: [0, 0]}, {turn: member2, facing: right, at: [652, 900]}]
)";

class StagingTest : public TalkSceneTest {
protected:
    void SetUp() override {
        TalkSceneTest::SetUp();
        static const bool put = content::put_content("StagingProbe", content::parse_content("probe/StagingProbe.yaml", kStagingProbe));
        (void)put;
        set_int("member", 3);
        flush();
    }
};

TEST_F(StagingTest, FollowersAndPeopleAreStagedAtOnce) {
    StagingProbe* p = open<StagingProbe>(0, 0);
    p->run_chain("stage");
    auto& r = p->rec();
    EXPECT_EQ(r.pc_sprite1->position(), (engine::Vec2{742, 945}));
    EXPECT_EQ(p->pc_x, 742);
    EXPECT_EQ(p->pc_y, 945);
    EXPECT_EQ(r.pc_sprite2->position(), (engine::Vec2{742, 900}));
    EXPECT_EQ(r.pc_sprite2->picture(), "pc2_9.png");
    EXPECT_FALSE(r.pc_sprite3->visible());
    EXPECT_FALSE(r.hum[2]->figure()->visible());
    EXPECT_EQ(get_int("event_cnt"), 0);  // no key: the chain counts on the layer only

    clear_scene_requests();
    p->run_chain("fight");
    ASSERT_FALSE(scene_requests().empty());
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Battle", 0, 1.0f}));
    EXPECT_EQ(get_int("bposx"), 742);
    EXPECT_EQ(get_int("bmove"), 9);
}

TEST_F(StagingTest, AMemberPlacedByATurnStaysWhereItWasPut) {
    // The party gathered on one point starts its followers' glide there; the one then placed
    // apart does not glide back.
    StagingProbe* p = open<StagingProbe>(0, 0);
    p->run_chain("gather");
    g.advance_seconds(0.5);
    auto& r = p->rec();
    EXPECT_EQ(r.pc_sprite2->position(), (engine::Vec2{652, 900}));
    EXPECT_EQ(r.pc_sprite3->position(), (engine::Vec2{697, 900}));
}

TEST_F(StagingTest, AStoryPartChooserKeepsTheOpenersView) {
    struct Case {
        int stage, entry;
        engine::Vec2 at, view;
    } cases[] = {
        {1, 3, {697, 900}, {-30, -30}},  // the story's start, the opener's view
        {1, 0, {697, 900}, {-99, -99}},
        {2, 3, {697, 900}, {-10, -10}},  // without it: the view of the start's row
        {0, 3, {697, 720}, {-30, -30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + " " + std::to_string(c.entry));
        set_int("story_flg", c.stage);
        StagingProbe* p = open<StagingProbe>(c.entry, c.entry);
        EXPECT_EQ(p->rec().pc_sprite1->position(), c.at);
        EXPECT_EQ(p->position(), c.view);
    }
}

}  // namespace
}  // namespace test
}  // namespace ril
