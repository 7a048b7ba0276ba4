// A place that lays out its speaker's plate otherwise: the plate, the name and the replay button
// at the form's offsets from the window's anchor, with its own plate picture; the form's faults
// when a place is left out; and which rows keep the text and the plate of the line before, here
// and where a place's lines keep the text and the speaker they do not set.
#include "game/scenes/content/Check.hpp"
#include "game/scenes/content/Content.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"
#include "talk_scene_fixture.hpp"

namespace ril {

struct PlateProbecls : place::PlaceRecord {};

class PlateProbe : public place::talk::TalkScene<PlateProbe, PlateProbecls> {
public:
    static const place::PlaceDef& data() {
        static const place::PlaceDef d = test::content_probe_def("PlateProbe");
        return d;
    }
};

// The same rows in a place whose lines keep the text they do not set.
struct KeptProbecls : place::PlaceRecord {};

class KeptProbe : public place::talk::TalkScene<KeptProbe, KeptProbecls> {
public:
    static const place::PlaceDef& data() {
        static const place::PlaceDef d = test::content_probe_def("KeptProbe");
        return d;
    }
};

namespace test {
namespace {

constexpr const char* kKeptProbe = R"(class: KeptProbe
form: {kind: town, leaving_keeps_text: true, lines_keep_speaker: true}
spawns:
  - {entry: default, at: [697, 720], facing: 9}
talks:
  unnamed:
    - {who: sid 3, ja: "どうする？", en: "Well?"}
    - {ja: "よし。", en: "Right.", do: [{set: {map10flg3: 1}}]}
  nameless:
    - {who: sid 3, ja: "どうする？", en: "Well?"}
    - {who: "", ja: "よし。", en: "Right.", do: [{set: {map10flg3: 1}}]}
  leaving:
    - {who: sid 3, ja: "どうする？", en: "Well?"}
    - {do: [{set: {map10flg3: 1}}, {reload: 0, fade: 3}]}
  emptied:
    - {who: sid 3, ja: "どうする？", en: "Well?"}
    - {ja: "", en: "", do: [{set: {map10flg3: 1}}, {reload: 0, fade: 3}]}
)";

constexpr const char* kPlateProbe = R"(class: PlateProbe
form: {kind: town, plate: {picture: name_window.png, at: [-145, 150], name_at: [-305, 135], voice_at: [60, 150]}}
spawns:
  - {entry: default, at: [697, 720], facing: 9}
talks:
  sid:
    - {who: sid 3, ja: "よし。", en: "Right.", do: [{voice_scene: 9}]}
  kept:
    - {who: sid 3, ja: "どうする？", en: "Well?"}
    - {do: [{set: {map10flg3: 1}}]}
  nameless:
    - {who: sid 3, ja: "どうする？", en: "Well?"}
    - {who: "", do: [{set: {map10flg3: 1}}]}
  english_nameless:
    - {who: sid 3, ja: "どうする？", en: "Well?"}
    - {who: sid 3, en_who: "", do: [{set: {map10flg3: 1}}]}
  emptied:
    - {who: sid 3, ja: "どうする？", en: "Well?"}
    - {ja: "", en: "", do: [{set: {map10flg3: 1}}]}
  leaving:
    - {who: sid 3, ja: "どうする？", en: "Well?"}
    - {do: [{set: {map10flg3: 1}}, {reload: 0, fade: 3}]}
  leaving_later:
    - {who: sid 3, ja: "どうする？", en: "Well?"}
    - {do: [{set: {map10flg3: 1}}, {wait: 0.1}, {reload: 0, fade: 3}]}
)";

class PlateTest : public TalkSceneTest {
protected:
    void SetUp() override {
        TalkSceneTest::SetUp();
        static const bool put = content::put_content("PlateProbe", content::parse_content("probe/PlateProbe.yaml", kPlateProbe));
        (void)put;
    }
};

TEST_F(PlateTest, ThePlateTheNameAndTheReplayButtonStandAtTheFormsOffsets) {
    g.put_data_file("event9_1.mp3");
    PlateProbe* p = open<PlateProbe>(0, 0);
    p->open_talk("sid", 1, -1);
    g.advance(5);
    const float x = static_cast<float>(p->mes_x), y = static_cast<float>(p->mes_y);
    ASSERT_TRUE(p->rec().name_window->visible());
    EXPECT_EQ(p->rec().name_window->picture(), "name_window.png");
    EXPECT_EQ(p->rec().name_window->position(), (engine::Vec2{x - 145, y + 150}));
    EXPECT_EQ(p->rec().name_label->position(), (engine::Vec2{x - 305, y + 135}));
    ASSERT_TRUE(p->rec().voice_menu->visible());
    EXPECT_EQ(p->rec().voice_menu->position(), (engine::Vec2{x + 60, y + 150}));
}

TEST_F(PlateTest, ARowWithoutTextKeepsTheLineBeforeUnlessItNamesNobodyEmptiesItOrLeavesAtOnce) {
    struct Case { const char* talk; int english; bool plate; const char* text; } cases[] = {
        {"kept", 0, true, "どうする？"},
        {"nameless", 0, false, "どうする？"},
        {"nameless", 1, false, "Well?"},
        {"english_nameless", 0, true, "どうする？"},
        {"english_nameless", 1, false, "Well?"},
        {"emptied", 0, false, ""},
        // Leaving the scene at once, the window shows the row empty through the fade; leaving
        // after a wait, the line before stays.
        {"leaving", 0, true, ""},
        {"leaving_later", 0, true, "どうする？"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.talk) + (c.english ? " en" : " ja"));
        set_int("english", c.english);
        set_int("map10flg3", 0);
        PlateProbe* p = open<PlateProbe>(0, 0);
        p->open_talk(c.talk, 1, -1);
        g.advance(2);  // still typing
        ASSERT_TRUE(p->rec().name_window->visible());
        next();
        ASSERT_EQ(p->kaiwa_cnt, 2);
        ASSERT_EQ(get_int("map10flg3"), 1) << "the row's effects ran";
        EXPECT_EQ(p->rec().name_window->visible(), c.plate);
        EXPECT_EQ(p->rec().pc_event->visible(), c.plate);
        EXPECT_EQ(p->talk.text(), c.text);
        g.advance_seconds(0.5);
        EXPECT_EQ(p->talk.text(), c.text) << "through the fade";
        EXPECT_EQ(p->rec().mes_label->text(), c.text);
    }
}

TEST_F(PlateTest, WhereLinesKeepWhatTheyDoNotSetTheLineBeforeStaysOnScreen) {
    static const bool put = content::put_content("KeptProbe", content::parse_content("probe/KeptProbe.yaml", kKeptProbe));
    (void)put;
    struct Case { const char* talk; bool plate; const char* text; } cases[] = {
        {"leaving", true, "どうする？"},
        {"emptied", false, ""},  // a line written empty stays empty, its plate put away
        // Lines that set no speaker keep the one before; naming nobody still puts it away.
        {"unnamed", true, "よし。"},
        {"nameless", false, "よし。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.talk);
        set_int("english", 0);
        set_int("map10flg3", 0);
        KeptProbe* p = open<KeptProbe>(0, 0);
        p->open_talk(c.talk, 1, -1);
        g.advance(5);
        next();
        ASSERT_EQ(get_int("map10flg3"), 1) << "the row's effects ran";
        EXPECT_EQ(p->rec().name_window->visible(), c.plate);
        EXPECT_EQ(p->rec().pc_event->visible(), c.plate);
        g.advance_seconds(0.5);
        EXPECT_EQ(p->talk.text(), c.text) << "through the fade";
        EXPECT_EQ(p->rec().mes_label->text(), c.text);
    }
}

TEST(ContentCheck, APlateNeedsItsThreePlacesAndNothingElse) {
    const char* text =
        "class: Map4\n"
        "form: {kind: town,\n"
        "       plate: {at: [-145, 150], voice_at: [60, 150], size: 3}}\n"
        "parts:\n"
        "  - {part: 1, map: 1, tmx: map4_1.tmx}\n";
    place::register_place_scenes();
    content::PlaceContent c = content::parse_content("x/Map4.yaml", text);
    std::vector<std::string> f = content::check_content(c);
    std::vector<std::string> want = {
        "x/Map4.yaml:3: form plate takes picture, at, name_at and voice_at, not \"size\"",
        "x/Map4.yaml:3: form plate needs its name_at",
    };
    EXPECT_EQ(f, want);
}

}  // namespace
}  // namespace test
}  // namespace ril
