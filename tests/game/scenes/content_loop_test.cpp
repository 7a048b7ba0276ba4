// A figure loop on a made-up place: a runner goes to and fro, round and round, until a line ends
// the loop; the leg under way ends where it was going and no other follows.
#include "game/scenes/content/Content.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"
#include "talk_scene_fixture.hpp"

namespace ril {

struct LoopProbecls : place::PlaceRecord {};

class LoopProbe : public place::talk::TalkScene<LoopProbe, LoopProbecls> {
public:
    static const place::PlaceDef& data() {
        static const place::PlaceDef d = test::content_probe_def("LoopProbe");
        return d;
    }
};

namespace test {
namespace {

constexpr const char* kLoopProbe = R"(class: LoopProbe
spawns:
  - {entry: default, at: [697, 720], facing: 9}
figures:
  - {name: runner, at: [967, 900], picture: "npc15_%d.png", code: 5}
spots:
  - {no: 1, at: [697, 765], talk: halt}
triggers:
  - {once: build, do: [{loop: to_and_fro}, {loop: to_and_fro}]}
chains:
  to_and_fro:
    - [{turn: runner, code: 1}, {move: runner, to: [967, 990], seconds: 0.4}]
    - [{turn: runner, code: 5}, {move: runner, to: [967, 900], seconds: 0.4}]
talks:
  halt:
    - {ja: とまれ。, en: Stop., do: [{end_loop: to_and_fro}]}
    - {ja: よし。, en: Good.}
)";

class LoopTest : public TalkSceneTest {
protected:
    void SetUp() override {
        TalkSceneTest::SetUp();
        static const bool put = content::put_content("LoopProbe", content::parse_content("probe/LoopProbe.yaml", kLoopProbe));
        (void)put;
    }
};

TEST_F(LoopTest, TheRunnerGoesRoundUntilALineEndsTheLoop) {
    LoopProbe* p = open<LoopProbe>(0, 0);
    engine::Sprite* runner = p->figure("runner");
    ASSERT_NE(runner, nullptr);
    // Round and round at one pace: started twice, it still takes 0.4 s a leg.
    std::vector<float> ends;
    for (int f = 0; f < 130; ++f) {  // 2.17 s: five legs and part of the sixth
        g.advance();
        float y = runner->position().y;
        if ((y == 990 || y == 900) && (ends.empty() || ends.back() != y)) ends.push_back(y);
    }
    EXPECT_EQ(ends, (std::vector<float>{900, 990, 900, 990, 900, 990}));  // from its start
    EXPECT_EQ(p->event_cnt, 0) << "a loop is no story step";

    // The line ends the loop: the leg under way ends where it was going, and none follows.
    p->pc_dir = 9;
    g.advance_seconds(0.135);  // the next walk tick opens the talk
    ASSERT_EQ(p->kaiwa_no, 1);
    ok();
    g.advance_seconds(0.45);
    const float y = runner->position().y;
    EXPECT_TRUE(y == 990 || y == 900) << y;
    g.advance_seconds(1.5);
    EXPECT_EQ(runner->position().y, y) << "stopped";
}

}  // namespace
}  // namespace test
}  // namespace ril
