// Scene content on a made-up place: a figure whose sheet names its character by a stored key
// (asked for no picture while hidden or while the key names nobody), a choice whose answers
// record the button pressed, and the check of a sheet's key.
#include "game/scenes/content/Check.hpp"
#include "game/scenes/content/Content.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"
#include "talk_scene_fixture.hpp"

namespace ril {

struct SplitProbecls : place::PlaceRecord {};

class SplitProbe : public place::talk::TalkScene<SplitProbe, SplitProbecls> {
public:
    static const place::PlaceDef& data() {
        // Built once, at the first call. It lays the content found under the class name over the
        // fields set by hand, so the content must be put before a scene is first opened; SetUp
        // does that. The yes/no menu is switched on for the talk's "ask" step, which the test
        // answers through yes.png and no.png.
        static const place::PlaceDef d = [] {
            place::PlaceDef d;
            d.class_name = "SplitProbe";
            d.map_id = 1;
            d.yes_no = true;
            place::apply_content(d, place::content_of("SplitProbe"));
            return d;
        }();
        return d;
    }
};

namespace test {
namespace {

// The lines of the talk count from 1: pick is 1, the choice 2, sure 3, the yes/no question 4 and
// done 5. The tests compare kaiwa_cnt with these places, so a line put in between shifts the
// numbers they expect.
constexpr const char* kSplitProbe = R"(class: SplitProbe
spawns:
  - {entry: default, at: [697, 720], facing: 9}
people:
  - {no: 1, at: [697, 900], picture: npc3.png, anime: FRONT1}
figures:
  - {name: partner, at: [517, 900], picture: "pc{event36_pc2}_%d.png", code: 9, walk: 2, shown: false}
  - {name: knight, at: [607, 900], picture: "npc24_%d.png", code: 1, walk: 3, shown: false}
spots:
  - {no: 1, at: [697, 900], talk: split}
triggers:
  - {when: "story_flg >= 0", once: build, go_on: true, do: [{people_timer: start}]}
talks:
  split:
    - {id: pick, ja: "誰と組む？", en: "Who with?"}
    - do: [{choose: [sc_btn2.png, sc_btn3.png, sc_btn4.png]}]
      answers:
        1: {to: sure, sound: se_btn.mp3, set: {event36_pc2: 2, event36_pc3: 3}}
        2: {to: sure, sound: se_btn.mp3, set: {event36_pc2: 3, event36_pc3: 2}}
        3: {to: sure, sound: se_btn.mp3, set: {event36_pc2: 4, event36_pc3: 2}}
    - {id: sure, ja: "いいかい？", en: "OK?"}
    - {do: [{ask: true}], answers: {yes: done, no: pick}}
    - {id: done, ja: よし。, en: Good.}
chains:
  reveal:
    - [{show: partner}]
)";

class KeySheets : public TalkSceneTest {
protected:
    void SetUp() override {
        TalkSceneTest::SetUp();
        static const bool put = content::put_content("SplitProbe", content::parse_content("probe/SplitProbe.yaml", kSplitProbe));
        (void)put;
        // Errors in the probe's own YAML are reported as failures in each test, so a misread line
        // isn't taken for a fault of the scene.
        for (const std::string& e : content::place_content("SplitProbe")->errors) ADD_FAILURE() << e;
    }
    // A failed assertion here leaves only this helper, and the calling test goes on. The frame
    // after the tap lets the answer take effect before values are read.
    void pick(const char* button) {
        ASSERT_TRUE(g.tap_picture(button)) << button;
        g.advance();
    }
};

TEST_F(KeySheets, AFigureNamedByAKeyIsPicturedOnlyShownAndOnceTheKeyNamesSomeone) {
    SplitProbe* p = open<SplitProbe>(0, 0);
    engine::Sprite* partner = p->figure("partner");
    engine::Sprite* knight = p->figure("knight");
    ASSERT_NE(partner, nullptr);
    EXPECT_EQ(partner->picture(), "");  // the key names nobody: no "pc0_9.png"
    // The knight is the control: his plain sheet must change picture, which proves that the people
    // timer is running while the partner's picture stays empty.
    std::string knight_first = knight->picture();
    g.advance_seconds(0.7);             // the trigger, then one people-timer step
    EXPECT_EQ(partner->picture(), "");
    EXPECT_NE(knight->picture(), knight_first);  // a plain sheet steps while hidden

    // The key now names someone, but the figure is still hidden; this separates the two conditions
    // that a picture needs.
    set_int("event36_pc2", 3);
    flush();
    g.advance_seconds(1.0);
    EXPECT_EQ(partner->picture(), "") << "hidden: no picture asked for";
    p->run_chain("reveal");
    g.advance_seconds(0.55);
    ASSERT_TRUE(partner->visible());
    // Searching backwards from position 0 tests for a beginning. The frame number after "pc3_" is
    // left open, since it depends on the timer's step.
    EXPECT_EQ(partner->picture().rfind("pc3_", 0), 0u) << partner->picture();
    set_int("event36_pc2", 0);
    flush();
    std::string before = partner->picture();
    g.advance_seconds(1.0);
    EXPECT_EQ(partner->picture(), before) << "a key back at 0 keeps the last picture";
}

TEST_F(KeySheets, AChoiceRecordsTheButtonPressedAndTheLastOneStays) {
    SplitProbe* p = open<SplitProbe>(0, 0);
    walk(p, 1, 3);  // up to the person
    ok();
    ASSERT_EQ(p->kaiwa_no, 1);
    next();
    ASSERT_TRUE(g.find_picture("sc_btn3.png"));
    // Sounds played on the way here are dropped, so the one found below comes from the button.
    g.clear_audio();
    pick("sc_btn3.png");
    EXPECT_TRUE(g.played("play_effect", "se_btn.mp3"));
    // sc_btn3.png is the second button, so answer 2 is taken: it writes 3 and 2 and goes to
    // "sure", the third line.
    EXPECT_EQ(get_int("event36_pc2"), 3);
    EXPECT_EQ(get_int("event36_pc3"), 2);
    EXPECT_EQ(p->kaiwa_cnt, 3);
    next();
    ASSERT_TRUE(g.tap_picture("no.png"));  // choose again
    g.advance();
    EXPECT_EQ(p->kaiwa_cnt, 1);
    next();
    // The second round takes answer 1, whose values 2 and 3 must replace the 3 and 2 stored in the
    // first round.
    pick("sc_btn2.png");
    next();
    ASSERT_TRUE(g.tap_picture("yes.png"));
    g.advance();
    EXPECT_EQ(p->kaiwa_cnt, 5);
    EXPECT_EQ(get_int("event36_pc2"), 2);
    EXPECT_EQ(get_int("event36_pc3"), 3);
}

TEST(ContentCheck, ASheetsKeyMustBeInTheCatalogue) {
    const char* text =
        "class: Map4\n"
        "figures:\n"
        "  - {name: a, at: [1, 2], picture: \"pc{mystery_key}_%d.png\"}\n"
        "  - {name: b, at: [1, 2], picture: \"pc{event36_pc2_%d.png\"}\n"
        "chains:\n"
        "  c:\n"
        "    - [{place: a, picture: \"pc{event36_pc4}_%d.png\"}, {place: b, picture: \"pc{nobody}_1.png\"}]\n";
    place::register_place_scenes();
    content::PlaceContent c = content::parse_content("x/Map4.yaml", text);
    std::vector<std::string> want = {
        "x/Map4.yaml:3: unknown key \"mystery_key\" (not in the key catalogue)",
        "x/Map4.yaml:4: picture \"pc{event36_pc2_%d.png\" opens a key with { and never closes it",
        "x/Map4.yaml:7: unknown key \"nobody\" (not in the key catalogue)",
    };
    // The whole list is compared, so an extra fault or another order fails too.
    EXPECT_EQ(content::check_content(c), want);
}

}  // namespace
}  // namespace test
}  // namespace ril
