// Figures that fade, a view that glides, and Crack's journey look that ends with a key, on a
// made-up place.
#include "game/scenes/content/Content.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"
#include "talk_scene_fixture.hpp"

namespace ril {

struct FadeProbecls : place::PlaceRecord {};

// The probe adds no behaviour of its own: it supplies a place definition and talk rules, while its
// figures, chains and talks come from the YAML put under the name "FadeProbe". That name stands in
// data(), in the YAML's class line and in put_content.
class FadeProbe : public place::talk::TalkScene<FadeProbe, FadeProbecls> {
public:
    static const place::PlaceDef& data() {
        static const place::PlaceDef d = test::content_probe_def("FadeProbe");
        return d;
    }
    static place::talk::TalkRules talk_rules() { return place::talk::TalkRules::with_crack_journey_look("map28flg2"); }
};

namespace test {
namespace {

// Each chain writes values of its own to map28flg (haunt 1 and 2, glide 3, fanfare 4, whiteout 5),
// so a test that reads the flag knows which step has run. In haunt the first step ends in a write
// and the second in a fade, which is why two calls play all three steps.
constexpr const char* kFadeProbe = R"(class: FadeProbe
spawns:
  - {entry: default, at: [697, 720], facing: 9}
views:
  - {entry: default, offset: [-100, -100]}
figures:
  - {name: ghost, at: [697, 900], picture: pc5_9.png, shown: false}
  - {name: monk, at: [742, 900], picture: pc5_1.png}
chains:
  haunt:
    - [{fade_in: ghost, at: [652, 945], seconds: 1}, {set: {map28flg: 1}}]
    - [{fade_out: monk, seconds: 2}]
    - [{set: {map28flg: 2}}]
  glide:
    - [{view: [-300, -500], seconds: 2}]
    - [{set: {map28flg: 3}}]
  fanfare:
    - [{jingle: 2}, {set: {map28flg: 4}}]
  whiteout:
    - [{set: {map28flg: 5}}, {reload: 3, fade: 5, white: true}]
talks:
  crack:
    - {who: crack 7, ja: "兄さん！", en: "Brother!"}
)";

class FadeTest : public TalkSceneTest {
protected:
    void SetUp() override {
        TalkSceneTest::SetUp();
        // SetUp runs before each test, but the static initialiser puts the content once per
        // process.
        static const bool put = content::put_content("FadeProbe", content::parse_content("probe/FadeProbe.yaml", kFadeProbe));
        (void)put;
        // The tests that wait expect to read 0 while the fade, glide or jingle is still under way,
        // so no value may be left over from another test.
        set_int("map28flg", 0);
        flush();
    }
};

TEST_F(FadeTest, AFadeHoldsTheRestAndAChainStepEndingInOneRunsOnWhenItEnds) {
    FadeProbe* p = open<FadeProbe>(0, 0);
    engine::Sprite* ghost = p->figure("ghost");
    engine::Sprite* monk = p->figure("monk");
    p->run_chain("haunt");
    // A hidden figure comes in from clear, where `at` puts it.
    EXPECT_TRUE(ghost->visible());
    EXPECT_EQ(ghost->position(), (engine::Vec2{652, 945}));
    // A bound rather than 0 leaves room for a fade that has just begun, yet a figure shown at full
    // opacity at once still fails.
    EXPECT_LT(ghost->opacity(), 50);
    g.advance_seconds(0.5);
    EXPECT_EQ(get_int("map28flg"), 0) << "the rest waits for the fade";
    // With the 0.5 s before, 1.1 s have passed: a tenth more than the one-second fade, so the
    // result doesn't hang on a single frame.
    g.advance_seconds(0.6);
    EXPECT_EQ(ghost->opacity(), 255);
    EXPECT_EQ(get_int("map28flg"), 1);
    // The step ended in a write: the next waits for its call.
    EXPECT_EQ(monk->opacity(), 255);
    p->run_chain("haunt");
    g.advance_seconds(1.0);
    EXPECT_GT(monk->opacity(), 0);
    EXPECT_LT(monk->opacity(), 255);
    g.advance_seconds(1.1);
    EXPECT_EQ(monk->opacity(), 0);
    EXPECT_TRUE(monk->visible()) << "faded out, still shown: a clear figure's fade is a wait";
    EXPECT_EQ(get_int("map28flg"), 2) << "a step ending in a fade runs the next when it ends";
}

TEST_F(FadeTest, TheViewGlidesOverTime) {
    FadeProbe* p = open<FadeProbe>(0, 0);
    set_int("eventstop", 1);
    flush();
    // The start is read from the scene rather than written as a number. Halfway, the position must
    // differ from both ends, which rules out a jump to the target as well as a glide that never
    // began.
    engine::Vec2 from = p->position();
    p->run_chain("glide");
    g.advance_seconds(1.0);
    EXPECT_NE(p->position(), from);
    EXPECT_NE(p->position(), (engine::Vec2{-300, -500}));
    EXPECT_EQ(get_int("map28flg"), 0);
    g.advance_seconds(1.1);
    // The clock runs to 2.1 s for a 2 s glide, and the comparison is exact: the view has to stop
    // on the target without passing it.
    EXPECT_EQ(p->position(), (engine::Vec2{-300, -500}));
    EXPECT_EQ(get_int("map28flg"), 3);
}

TEST_F(FadeTest, CracksJourneyLookHoldsUntilItsKeyIsSet) {
    struct Case {
        int key;
        const char *portrait, *face;
    } cases[] = {{0, "pc3_event2.png", "face10_7.png"}, {1, "pc3_event.png", "face3_7.png"}};
    for (const Case& c : cases) {
        set_int("map28flg2", c.key);
        // The key is stored before the scene opens, and each case opens a fresh one, so neither
        // look can be left over from the other.
        flush();
        FadeProbe* p = open<FadeProbe>(0, 0);
        p->open_talk("crack", 1, -1);
        g.advance(5);
        EXPECT_EQ(p->rec().pc_event->picture(), c.portrait) << c.key;
        EXPECT_EQ(p->rec().pc_face->picture(), c.face) << c.key;
    }
}

TEST_F(FadeTest, AJingleInAPlaceWithoutACoverWaitsWithTheFloorInSight) {
    FadeProbe* p = open<FadeProbe>(0, 0);
    // The jingle's wait is tested here for a place with no cover, so a probe that had one would
    // prove nothing.
    ASSERT_EQ(p->rec().overlay, nullptr);
    p->run_chain("fanfare");
    g.advance_seconds(1.0);
    EXPECT_EQ(get_int("map28flg"), 0) << "the rest waits for the jingle";
    g.advance_seconds(1.1);
    EXPECT_EQ(get_int("map28flg"), 4);
    EXPECT_EQ(p->opacity(), 255);
    EXPECT_EQ(p->rec().field_layer->opacity(), 255);
}

TEST_F(FadeTest, AReloadThroughWhiteAsksForAWhiteFadeAndPlainOnesStayBlack) {
    FadeProbe* p = open<FadeProbe>(0, 0);
    p->run_chain("whiteout");
    ASSERT_EQ(scene_requests().size(), 1u);
    // The chain's entry 3, its fade of 5 and its white flag arrive as the last three fields of the
    // request.
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"FadeProbe", 3, 5.0f, true}));
    EXPECT_EQ(get_int("start_pos"), 3);
    EXPECT_EQ(get_int("map28flg"), 5) << "written before the scene changes";
    EXPECT_TRUE(engine::director().in_transition());
    auto rgb = [] {
        engine::Color4 c = engine::director().fade_colour();
        return std::vector<int>{c.r, c.g, c.b};
    };
    EXPECT_EQ(rgb(), (std::vector<int>{255, 255, 255}));

    // Six seconds outlast the five-second white fade, so the next scene starts its own transition
    // and the colour read afterwards is that one's.
    g.advance_seconds(6);
    open_scene("FadeProbe", 0, 1.0f);
    EXPECT_EQ(rgb(), (std::vector<int>{0, 0, 0}));
}

}  // namespace
}  // namespace test
}  // namespace ril
