// A change of scene through white, on a made-up place: `open` and `reload` carry the colour of
// their fade to the scene request and on to the director.
#include "engine/director.hpp"
#include "game/scenes/content/Content.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"
#include "talk_scene_fixture.hpp"

namespace ril {

struct WhiteProbecls : place::PlaceRecord {};

// A scene with no behaviour of its own: what it does comes from the content put under its name.
class WhiteProbe : public place::talk::TalkScene<WhiteProbe, WhiteProbecls> {
public:
    // The lambda runs once, on the first call, and its result is kept for the whole run. The
    // content must therefore be put under "WhiteProbe" before anything asks for this definition.
    static const place::PlaceDef& data() {
        static const place::PlaceDef d = [] {
            place::PlaceDef d;
            d.class_name = "WhiteProbe";
            d.map_id = 1;
            place::apply_content(d, place::content_of("WhiteProbe"));
            return d;
        }();
        return d;
    }
};

namespace test {
namespace {

// Two chains ask for white, one by `open` and one by `reload`. The third leaves `white` out, to
// show what colour a fade has by default.
constexpr const char* kProbe = R"(class: WhiteProbe
spawns:
  - {entry: default, at: [697, 720], facing: 9}
chains:
  flash:
    - [{open: Map1, entry: 2, fade: 0.5, white: true}]
  again:
    - [{reload: 3, fade: 0.1, white: true}]
  plain:
    - [{open: Map1, entry: 4, fade: 2}]
)";

class WhiteFadeTest : public TalkSceneTest {
protected:
    // SetUp runs before each test, but the static makes the parse and the put happen only once,
    // ahead of the first `open` in a test body.
    void SetUp() override {
        TalkSceneTest::SetUp();
        static const bool put = content::put_content("WhiteProbe", content::parse_content("probe/WhiteProbe.yaml", kProbe));
        (void)put;
    }
};

// The wanted requests list scene, entry, seconds and colour. `reload: 3` names no scene, so its
// request must carry the probe's own name with entry 3. The plain chain must come out black.
TEST_F(WhiteFadeTest, OpenAndReloadAskForTheirFadeThroughWhite) {
    struct Case { const char* chain; SceneRequest want; } cases[] = {
        {"flash", {"Map1", 2, 0.5f, Fade::White}},
        {"again", {"WhiteProbe", 3, 0.1f, Fade::White}},
        {"plain", {"Map1", 4, 2.0f, Fade::Black}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chain);
        WhiteProbe* p = open<WhiteProbe>(0, 0);
        // Requests are cleared after the scene opens and before the chain runs, so the count of
        // one below covers the chain alone and nothing is left from the case before.
        clear_scene_requests();
        p->run_chain(c.chain);
        ASSERT_EQ(scene_requests().size(), 1u);
        EXPECT_EQ(scene_requests()[0], c.want);
    }
}

// `white` belongs to a change of scene, so on `music` it must be reported. Only the word is looked
// for, which leaves the message free to change.
TEST_F(WhiteFadeTest, TheReaderRefusesWhiteOnOtherEffects) {
    content::PlaceContent c = content::parse_content("probe/Bad.yaml", R"(class: WhiteProbe
chains:
  bad:
    - [{music: bgm_f1.mp3, white: true}]
)");
    ASSERT_FALSE(c.errors.empty());
    EXPECT_NE(c.errors[0].find("white"), std::string::npos) << c.errors[0];
}

}  // namespace
}  // namespace test
}  // namespace ril
