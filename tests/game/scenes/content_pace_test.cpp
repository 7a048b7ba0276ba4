// The people timer at the walk's pace: the party marking time in a staged scene steps its frames
// every "pcmove" seconds where the content asks for it, every "npcmove" seconds otherwise, each
// held to its range.
#include "game/scenes/content/Content.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"
#include "talk_scene_fixture.hpp"

namespace ril {

struct PaceProbecls : place::PlaceRecord {};

class PaceProbe : public place::talk::TalkScene<PaceProbe, PaceProbecls> {
public:
    static const place::PlaceDef& data() {
        static const place::PlaceDef d = test::content_probe_def("PaceProbe");
        return d;
    }
};

namespace test {
namespace {

constexpr const char* kPaceProbe = R"(class: PaceProbe
spawns:
  - {entry: default, at: [697, 720], facing: 9}
chains:
  people:
    - [{hold: true}, {people_timer: start, party: 2, cast: true}, {turn: leader, code: 9, walk: 2}]
  walk:
    - [{hold: true}, {people_timer: start, party: 2, cast: true, pace: walk}, {turn: leader, code: 9, walk: 2}]
)";

class PaceTest : public TalkSceneTest {
protected:
    void SetUp() override {
        TalkSceneTest::SetUp();
        static const bool put = content::put_content("PaceProbe", content::parse_content("probe/PaceProbe.yaml", kPaceProbe));
        (void)put;
        set_float("pcmove", 0.135f);
        set_float("npcmove", 0.5f);
        flush();
    }
    // How often the leader's picture changes in two seconds of the chain.
    int frames(const char* chain) {
        PaceProbe* p = open<PaceProbe>(0, 0);
        p->run_chain(chain);
        engine::Sprite* leader = p->record().pc_sprite(0);
        std::string last = leader->picture();
        int changes = 0;
        for (int f = 0; f < 120; ++f) {
            g.advance();
            if (leader->picture() != last) ++changes, last = leader->picture();
        }
        return changes;
    }
};

TEST_F(PaceTest, ThePartyMarksTimeAtTheWalksPaceOnlyWhereAsked) {
    EXPECT_EQ(frames("people"), 4) << "every \"npcmove\" (0.5 s)";
    EXPECT_GE(frames("walk"), 12) << "every \"pcmove\" (0.135 s, to the frame)";
}

TEST_F(PaceTest, PacesOutsideTheirRangeAreReadAsEveryOtherTimerReadsThem) {
    // A save that lost its paces (0) steps the figures at the same 0.5 s, not every frame.
    set_float("pcmove", 0.0f);
    set_float("npcmove", 0.0f);
    flush();
    EXPECT_EQ(frames("people"), 4);
    EXPECT_LE(frames("walk"), 15) << "at least 0.135 s a frame";
}

}  // namespace
}  // namespace test
}  // namespace ril
