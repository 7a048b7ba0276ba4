// The timeline of a small talk, line for line: the window and its plate, a voice, a cover's fade,
// a stored key and a tap held while the window waits.
#include <sstream>

#include "engine/timeline.hpp"
#include "game/scenes/content/Content.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"
#include "talk_scene_fixture.hpp"

namespace ril {

struct TimelineProbecls : place::PlaceRecord {};

// Its content has no talk spot, so the tests start the talk themselves with open_talk instead of
// walking up to somebody and pressing OK.
class TimelineProbe : public place::talk::TalkScene<TimelineProbe, TimelineProbecls> {
public:
    // Kept from the first call on, so put_content must have run before the first scene of this
    // class opens; the fixture's SetUp sees to that.
    static const place::PlaceDef& data() {
        static const place::PlaceDef d = [] {
            place::PlaceDef d = test::content_probe_def("TimelineProbe");
            // The cover steps of the talk fade a node over the view, and content_probe_def does
            // not ask for one.
            d.fade_overlay = true;
            return d;
        }();
        return d;
    }
};

namespace test {
namespace {

constexpr const char* kTimelineProbe = R"(class: TimelineProbe
spawns:
  - {entry: default, at: [697, 720], facing: 9}
talks:
  sid:
    - {who: sid 3, ja: "よし。", en: "Right.", do: [{voice_scene: 9}]}
    - {who: sid 1, ja: "見ろ。", en: "Look.", do: [{window: hold}, {cover: in, seconds: 0.05}, {cover: out, seconds: 0.05}, {set: {map28flg: 7}}, {window: resume, who: sid 1}]}
    - {who: sid 3, ja: "暗い。", en: "Dark.", do: [{cover: in, seconds: 0.05}]}
)";

// Row 1 speaks with its voice, row 2 is held behind the cover (a tap then waits) and resumes
// with another face, row 3 is drawn while the cover comes in over it.
constexpr const char* kExpected = R"(T=0.000 store.write key=voice_event type=int value=9
T=0.000 store.commit commits=5
T=0.000 sound.unload name=""
T=0.000 sound.effect_stop id=0
T=0.000 sound.effects_volume volume=1
T=0.000 sound.voice name=event9_1.mp3 id=1
T=0.000 store.write key=voicename type=string value=$DATA/event9_1.mp3
T=0.000 store.write key=voiceid type=int value=1
T=0.000 store.commit commits=6
T=0.000 line talk=1 row=1 lang=en text=Right. window=mes_window2.png shown=1 at=320,418 z=6 covers=- plate=name_window3.png name=Sid face=face1_3.png portrait=pc1_event.png portrait_at=320,568 voice_button=1
T=0.017 node.shown id=13 name=pc1_event.png at=697,720 z=5 opacity=255
T=0.017 node.shown id=14 name=face1_3.png at=697,720 z=5 opacity=255
T=0.017 node.shown id=15 name=menu:se_start.png at=627,700 z=6 opacity=255
T=0.017 node.shown id=17 name=mes_window picture=mes_window2.png at=697,570 z=6 opacity=255
T=0.017 node.shown id=18 name=mes_label at=427,600 z=6 opacity=255
T=0.017 node.shown id=19 name=name_window3.png at=487,700 z=6 opacity=255
T=0.017 node.shown id=20 name=name_label at=387,685 z=6 opacity=255
T=0.017 node.hidden id=22 name=KeyLayer
T=0.017 node.hidden id=30 name=MenuLayer
T=0.017 window name=mes_window picture=mes_window2.png at=320,418 z=6 covers=-
T=1.000 touch.began finger=0 at=320,760
T=1.000 tap.taken did=next talk=1 row=1
T=1.000 store.write key=animestop type=int value=1
T=1.000 line talk=1 row=2 lang=en text=Look. window=mes_window3.png shown=0 at=320,418 z=6 covers=- plate=- name=- face=- portrait=- voice_button=0
T=1.000 touch.taken finger=0 by=MenuLayer,KeyLayer,TimelineProbe
T=1.000 node.hidden id=13 name=pc1_event.png
T=1.000 node.hidden id=14 name=face1_1.png
T=1.000 node.hidden id=15 name=menu:se_start.png
T=1.000 node.hidden id=17 name=mes_window
T=1.000 node.hidden id=18 name=mes_label
T=1.000 node.hidden id=19 name=name_window3.png
T=1.000 node.hidden id=20 name=name_label
T=1.000 node.moved id=21 name=area17.jpg at=697,720
T=1.000 window name=mes_window shown=0
T=1.000 store.commit commits=7
T=1.000 touch.ended finger=0 at=320,760
T=1.017 node.faded id=21 name=area17.jpg opacity=85
T=1.033 node.faded id=21 name=area17.jpg opacity=170
T=1.050 node.faded id=21 name=area17.jpg opacity=255
T=1.050 touch.began finger=0 at=320,760
T=1.050 tap.ignored why=animestop talk=1 row=2
T=1.050 touch.taken finger=0 by=MenuLayer,KeyLayer,TimelineProbe
T=1.050 touch.ended finger=0 at=320,760
T=1.067 node.faded id=21 name=area17.jpg opacity=170
T=1.083 node.faded id=21 name=area17.jpg opacity=85
T=1.100 store.write key=map28flg type=int value=7
T=1.100 sound.unload name=event9_1.mp3
T=1.100 sound.effect_stop id=1
T=1.100 sound.effects_volume volume=1
T=1.100 sound.voice name=event9_2.mp3 id=-1
T=1.100 store.write key=voicename type=string value=$DATA/event9_2.mp3
T=1.100 store.write key=voiceid type=int value=-1
T=1.100 store.write key=animestop type=int value=0
T=1.100 line talk=1 row=2 lang=en text=Look. window=mes_window2.png shown=1 at=320,418 z=6 covers=- plate=name_window3.png name=Sid face=face1_1.png portrait=pc1_event.png portrait_at=320,568 voice_button=0
T=1.100 node.shown id=13 name=pc1_event.png at=697,720 z=5 opacity=255
T=1.100 node.shown id=14 name=face1_1.png at=697,720 z=5 opacity=255
T=1.100 node.shown id=17 name=mes_window picture=mes_window2.png at=697,570 z=6 opacity=255
T=1.100 node.shown id=18 name=mes_label at=427,600 z=6 opacity=255
T=1.100 node.shown id=19 name=name_window3.png at=487,700 z=6 opacity=255
T=1.100 node.shown id=20 name=name_label at=387,685 z=6 opacity=255
T=1.100 node.faded id=21 name=area17.jpg opacity=0
T=1.100 window name=mes_window picture=mes_window2.png at=320,418 z=6 covers=-
T=1.100 store.commit commits=8
T=2.050 touch.began finger=0 at=320,760
T=2.050 tap.taken did=next talk=1 row=2
T=2.050 sound.unload name=event9_2.mp3
T=2.050 sound.effect_stop id=-1
T=2.050 sound.effects_volume volume=1
T=2.050 sound.voice name=event9_3.mp3 id=-1
T=2.050 store.write key=voicename type=string value=$DATA/event9_3.mp3
T=2.050 line talk=1 row=3 lang=en text=Dark. window=mes_window2.png shown=1 at=320,418 z=6 covers=- plate=name_window3.png name=Sid face=face1_3.png portrait=pc1_event.png portrait_at=320,568 voice_button=0
T=2.050 touch.taken finger=0 by=MenuLayer,KeyLayer,TimelineProbe
T=2.050 node.picture id=14 picture=face1_3.png was=face1_1.png
T=2.050 store.commit commits=9
T=2.050 touch.ended finger=0 at=320,760
T=2.050 touch.began finger=0 at=320,760
T=2.050 tap.taken did=finish-typing talk=1 row=3
T=2.050 touch.taken finger=0 by=MenuLayer,KeyLayer,TimelineProbe
T=2.050 touch.ended finger=0 at=320,760
T=2.067 node.faded id=21 name=area17.jpg opacity=85
T=2.067 window name=mes_window picture=mes_window2.png at=320,418 z=6 covers=area17.jpg
T=2.083 node.faded id=21 name=area17.jpg opacity=170
T=2.100 node.faded id=21 name=area17.jpg opacity=255
T=2.233 touch.began finger=0 at=320,760
T=2.233 tap.taken did=end talk=1 row=3
T=2.233 touch.taken finger=0 by=MenuLayer,KeyLayer,TimelineProbe
T=2.233 node.hidden id=13 name=pc1_event.png
T=2.233 node.hidden id=14 name=face1_3.png
T=2.233 node.hidden id=17 name=mes_window
T=2.233 node.hidden id=18 name=mes_label
T=2.233 node.hidden id=19 name=name_window3.png
T=2.233 node.hidden id=20 name=name_label
T=2.233 node.shown id=22 name=KeyLayer at=0,0 z=0 opacity=255
T=2.233 node.shown id=30 name=MenuLayer at=0,0 z=0 opacity=255
T=2.233 window name=mes_window shown=0
T=2.233 touch.ended finger=0 at=320,760
)";

class TimelineTest : public TalkSceneTest {
protected:
    void SetUp() override {
        TalkSceneTest::SetUp();
        static const bool put =
            content::put_content("TimelineProbe", content::parse_content("probe/TimelineProbe.yaml", kTimelineProbe));
        (void)put;
        // Starts away from the 7 that row 2 stores, so that the step makes a real change.
        set_int("map28flg", 0);
        set_int("english", 1);
        // Done before a timeline is attached, so these writes are not in the expected text. The
        // commit numbers there go on from earlier commits, the first being 5, so one more commit
        // during setup would shift them.
        flush();
    }
};

TEST_F(TimelineTest, ASmallTalkLineForLine) {
    // Gives row 1 a voice file to play: its line has voice id 1 and voice_button=1. Rows 2 and 3
    // have no file, and their lines show id=-1 and voice_button=0.
    g.put_data_file("event9_1.mp3");
    TimelineProbe* p = open<TimelineProbe>(0, 0);
    // Lets the place run a few frames first, so that its own start does not mix with the talk.
    g.advance(5);
    std::ostringstream out;
    engine::Timeline tl(out);
    engine::set_timeline(&tl);
    tl.diff_nodes();  // what the place built is the baseline
    // Throws away the text of the baseline but not what the timeline remembers of the nodes, so
    // that later frames write just the changes.
    out.str("");
    p->open_talk("sid", 1, -1);
    // Sixty frames make one second, far more than the few letters of "Right." need at 0.01 seconds
    // each. The tap at T=1.000 therefore goes on to row 2 instead of finishing the typing.
    g.advance(60);
    tap();
    // Three frames bring the cover to 255 at T=1.050, with animestop still 1. The tap made there
    // is the one reported as ignored.
    g.advance(3);
    tap();
    // Leaves time for the cover to go, the window to resume at T=1.100 and the line to be typed,
    // so the talk is ready for a tap at T=2.050.
    g.advance(60);
    // Both taps fall at T=2.050: the first leaves row 2, and the second finds row 3 still being
    // typed and finishes it. The one frame after them is T=2.067.
    next();
    // Ten frames lead to T=2.233, past the moment the cover is full at T=2.100, and the next tap
    // ends the talk on its last row.
    g.advance(10);
    tap();
    // The expected text stops at T=2.233, so whatever these two frames wrote after the close would
    // fail the comparison.
    g.advance(2);
    engine::set_timeline(nullptr);
    // Compares the whole text, so the order of lines within one moment counts too, such as the
    // write of animestop coming before the line of row 2.
    EXPECT_EQ(out.str(), kExpected);
}

TEST_F(TimelineTest, ALineIsToldInTheLanguageItIsShownIn) {
    // Replaces the 1 from SetUp before the place is opened, so the talk is read in Japanese from
    // its first line.
    set_int("english", 0);
    flush();
    TimelineProbe* p = open<TimelineProbe>(0, 0);
    g.advance(5);
    std::ostringstream out;
    engine::Timeline tl(out);
    engine::set_timeline(&tl);
    // No frame is run after this: the line is told as soon as the talk opens, before the
    // typewriter has typed it.
    p->open_talk("sid", 1, -1);
    // Looks for one stretch of the text, up to the name, and leaves the face, portrait and voice
    // button unchecked. The Japanese name holds a space and is therefore written in quotes, while
    // name=Sid in the other test has none.
    EXPECT_NE(out.str().find(" line talk=1 row=1 lang=ja text=よし。 window=mes_window2.png shown=1 at=320,418 z=6 "
                             "covers=- plate=name_window3.png name=\"シ ド\" "),
              std::string::npos)
        << out.str();
}

}  // namespace
}  // namespace test
}  // namespace ril
