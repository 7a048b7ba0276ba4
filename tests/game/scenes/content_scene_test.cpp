// The content side of the talk pattern on a made-up place: chests drawn from their key, figures
// walking on the people timer, trigger rows that fire once, chains that run on through timed
// steps and wait at the others, and talks picked by part and story stage with derived counts.
#include "game/scenes/content/Check.hpp"
#include "game/scenes/content/Content.hpp"
#include "game/scenes/content/Form.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"
#include "talk_scene_fixture.hpp"

namespace ril {

struct ContentProbecls : place::PlaceRecord {};

// This probe's definition is filled in by hand, where the later probes take theirs from a form.
// Its content has no form line, so the cover, the yes/no box and the other switches come from the
// lines in data().
class ContentProbe : public place::talk::TalkScene<ContentProbe, ContentProbecls> {
public:
    static const place::PlaceDef& data() {
        // Built on the first call and kept for the rest of the run. content_of looks the class up
        // by name, so the content has to be put under "ContentProbe" before the first call; the
        // fixture's SetUp sees to that.
        static const place::PlaceDef d = [] {
            place::PlaceDef d;
            d.class_name = "ContentProbe";
            d.map_id = 1;
            d.yes_no = true;
            d.fade_overlay = true;
            d.casino = d.gps = true;
            // Comes last, so the tables of the content are laid over a definition that already has
            // its name, map id and switches.
            place::apply_content(d, place::content_of("ContentProbe"));
            return d;
        }();
        return d;
    }
};

// A probe whose form and tables are its content's, on a map id of its own.
static place::PlaceDef form_probe_def(const char* class_name, int map_id) {
    // The form gives the starting definition, then the name and map id are set on it, and the
    // tables go on at the end. The content is looked up by class name twice, so it has to be put
    // before a probe's data() first runs; each test below does this ahead of its first open.
    place::PlaceDef d = content::place_def_of(place::content_of(class_name).form);
    d.class_name = class_name;
    d.map_id = map_id;
    place::apply_content(d, place::content_of(class_name));
    return d;
}

// A place the warp spell never leaves: the form's rebuild gate.
struct RebuildProbecls : place::PlaceRecord {};

class RebuildProbe : public place::talk::TalkScene<RebuildProbe, RebuildProbecls> {
public:
    static const place::PlaceDef& data() {
        static const place::PlaceDef d = form_probe_def("RebuildProbe", 2);
        return d;
    }
};

// A place whose held talks take taps while the party menu is open.
struct MenuTapProbecls : place::PlaceRecord {};

class MenuTapProbe : public place::talk::TalkScene<MenuTapProbe, MenuTapProbecls> {
public:
    static const place::PlaceDef& data() {
        static const place::PlaceDef d = form_probe_def("MenuTapProbe", 3);
        return d;
    }
};

// A place of three people reached from a side each.
struct ReachProbecls : place::PlaceRecord {};

class ReachProbe : public place::talk::TalkScene<ReachProbe, ReachProbecls> {
public:
    static const place::PlaceDef& data() {
        static const place::PlaceDef d = form_probe_def("ReachProbe", 4);
        return d;
    }
};

// A place whose unspoken lines keep the portrait window.
struct WindowProbecls : place::PlaceRecord {};

class WindowProbe : public place::talk::TalkScene<WindowProbe, WindowProbecls> {
public:
    static const place::PlaceDef& data() {
        static const place::PlaceDef d = form_probe_def("WindowProbe", 5);
        return d;
    }
};

// A place whose lines put the portrait window up first.
struct FrameProbecls : place::PlaceRecord {};

class FrameProbe : public place::talk::TalkScene<FrameProbe, FrameProbecls> {
public:
    static const place::PlaceDef& data() {
        static const place::PlaceDef d = form_probe_def("FrameProbe", 5);
        return d;
    }
};

// A place whose trigger moves only the leader's target before its talk.
struct TargetProbecls : place::PlaceRecord {};

class TargetProbe : public place::talk::TalkScene<TargetProbe, TargetProbecls> {
public:
    static const place::PlaceDef& data() {
        static const place::PlaceDef d = form_probe_def("TargetProbe", 6);
        return d;
    }
};

namespace test {
namespace {

// The stage picks the trigger: "story_flg" 0 starts aside after moving the target, 1 starts lift.
// The talk lift and the chain lift take turns. Row one hides the window, covers the screen for 1 s
// and calls the chain's first step, which brings the window back and lifts the cover over 2 s. Row
// two calls the chain again, and only then is "map10flg4" set.
constexpr const char* kTargetProbe = R"(class: TargetProbe
form: {kind: town, fade_overlay: true}
spawns:
  - {entry: default, at: [697, 720], facing: 9}
triggers:
  - {when: "story_flg == 0", once: build, do: [{hold: true}, {stand: target, at: [877, 900]}, {talk: aside}]}
  - {when: "story_flg == 1", once: build, do: [{hold: true}, {talk: lift}]}
talks:
  aside:
    - {who: sid 1, ja: ここだ。, en: Here.}
  lift:
    - {ja: 暗い。, en: Dark., do: [{window: hold}, {cover: in, seconds: 1}, {chain: lift}]}
    - {ja: 次。, en: Next., do: [{chain: lift}]}
chains:
  lift:
    - [{window: resume}, {cover: out, seconds: 2, together: true}]
    - [{set: {map10flg4: 1}}]
)";


// The four lines are the four speaker cases in order: no speaker, a speaker named in both
// languages, one whose English name is empty, and a portrait. The test lists its expected windows
// by line, so a row added or moved here needs the same change there. The person stands one tile of
// 45 above the start, so facing up is enough to reach the spot.
constexpr const char* kWindowProbe = R"(class: WindowProbe
form: {kind: town, portraits: portrait_window}
speakers:
  villager: {ja: 村人, en: Villager}
  crowd: {ja: 村人, en: ""}
spawns:
  - {entry: default, at: [697, 720], facing: 9}
people:
  - {no: 1, at: [697, 765], picture: npc3.png, anime: FRONT1}
spots:
  - {no: 1, at: [697, 765], talk: welcome}
talks:
  welcome:
    - {ja: ようこそ。, en: Welcome.}
    - {who: villager, ja: 王子さま！, en: Prince!}
    - {who: crowd, ja: 王子さま！, en: Prince!}
    - {who: zuzize 1, ja: やあ。, en: Hello.}
)";

// The same place whose lines put the portrait window up first, with a speaker with no name.
static std::string frame_probe() {
    // Works on a copy of the other probe's text so that the two places differ only in what is
    // swapped.
    std::string s = kWindowProbe;
    // Replaces the first match only. A piece that is not found gives npos, and replace then throws
    // std::out_of_range, so an edit to the source text that breaks a swap stops the test instead
    // of passing unnoticed.
    auto swap = [&s](const std::string& from, const std::string& to) { s.replace(s.find(from), from.size(), to); };
    swap("class: WindowProbe", "class: FrameProbe");
    swap("portrait_window", "portrait_frame");
    // Adds a row whose speaker is set but empty, right after the row that sets none. This place
    // therefore has five lines, and the expected windows in the test gain an entry at the second
    // position.
    swap("Welcome.}\n", "Welcome.}\n    - {who: \"\", ja: だれか。, en: Someone.}\n");
    return s;
}

// Both people stand one tile from the start, story above and chat to the right, so the test picks
// the talk by turning the leader and never walks. Only story holds the map, from its first line;
// chat is the same kind of talk without the hold.
constexpr const char* kMenuTapProbe = R"(class: MenuTapProbe
form: {kind: town, menu_taps_on_hold: true}
spawns:
  - {entry: default, at: [697, 720], facing: 9}
people:
  - {no: 1, at: [697, 765], picture: npc3.png, anime: FRONT1}
  - {no: 2, at: [742, 720], picture: npc3.png, anime: FRONT2}
spots:
  - {no: 1, at: [697, 765], talk: story}
  - {no: 2, at: [742, 720], talk: chat}
talks:
  story:
    - {ja: 聞いて。, en: Listen., do: [{hold: true}]}
    - {ja: それで。, en: And so.}
    - {ja: おしまい。, en: The end.}
  chat:
    - {ja: やあ。, en: Hi.}
    - {ja: またね。, en: Bye.}
)";

// The people stand 450 apart, ten tiles, so a leader placed near one cannot reach another. Each
// spot opens one side only, which lets a case on the opposite side expect no talk at all.
constexpr const char* kReachProbe = R"(class: ReachProbe
form: {kind: town}
spawns:
  - {entry: default, at: [697, 720], facing: 9}
people:
  - {no: 1, at: [697, 1350], picture: npc3.png, anime: FRONT1}
  - {no: 2, at: [1147, 1350], picture: npc3.png, anime: FRONT2}
  - {no: 3, at: [1597, 1350], picture: npc3.png, anime: FRONT3}
spots:
  - {no: 1, at: [697, 1350], from: [left], talk: hi}
  - {no: 2, at: [1147, 1350], from: [right], talk: hi}
  - {no: 3, at: [1597, 1350], from: [above], talk: hi}
talks:
  hi:
    - {ja: やあ。, en: Hi.}
)";

// Two entrances in different places, so the test can tell which one the leader was put on by
// "pc_x" alone: 877 for entry 2 and 697 for the default.
constexpr const char* kRebuildProbe = R"(class: RebuildProbe
form: {kind: town, gate: rebuild}
spawns:
  - {entry: 2, at: [877, 900], facing: 1}
  - {entry: default, at: [697, 720], facing: 9}
)";

// Distances here are in tiles of 45 and the tests count on them. From the start at (697, 720) the
// door is one tile right and the exit two, each chest four tiles to a side, and the person four
// tiles up. Spot 1 has two rows, and from stage 5 both could apply; the one with the condition
// comes first and is the one expected. In the chains, each inner list is one step.
constexpr const char* kContentProbe = R"(class: ContentProbe
speakers:
  keeper: {ja: 番人, en: Keeper}
spawns:
  - {entry: default, at: [697, 720], facing: 9}
gates:
  - {at: [742, 720], tile: 482, open: "map10flg4 == 1"}   # a locked door beside the start
exits:
  - {at: [787, 720], to: Map1, entry: 0}   # behind the door
people:
  - {no: 1, at: [697, 900], picture: npc3.png, anime: FRONT1}
figures:
  - {name: walker, at: [517, 900], picture: "pc5_%d.png", code: 1, walk: 2}
  - {name: statue, at: [877, 900], picture: statue.png}
  - {name: sign, at: [697, 990], caption: sign, z: 8}
texts:
  sign: {ja: 茶屋, en: Tea house}
spots:
  - {no: 1, at: [697, 900], talk: later, when: "story_flg >= 5"}
  - {no: 1, at: [697, 900], talk: early}
chests:
  - {no: 1, talk: 21, key: item1_1_1, at: [517, 720], item: 1, sprite: true, mark_hidden: "story_flg >= 60"}
  - {no: 2, talk: 22, key: item1_1_2, at: [877, 720], item: 3, sprite: true}
triggers:
  - {when: "map10flg == 1", once: build, go_on: true, do: [{add: {map10flg2: 1}}]}
talks:
  early:
    - {ja: はやい。, en: Early.}
    - {ja: まだ。, en: Not yet.}
    - {ja: 英語にない行。, ja_only: true}
  later:
    - {ja: おそい。, en: Late.}
  # The keeper speaks the line only while the gift stays with him.
  gift:
    - {ja: 剣を手に入れた。, en: Got the sword., alt: [{when: "map10flg3 == 4", who: keeper, ja: 預かっておく。, en: I'll keep it.}]}
  sleep:
    - {ja: すう。, en: Zzz., do: [{voice_scene: 9}, {voice_button: false}]}
    - {ja: むにゃ。, en: Mumble., do: [{voice_button: true}]}
  # A voiced line whose window waits while the walker goes, then one said at once.
  held:
    - {who: sid 1, ja: 待て。, en: Wait., do: [{voice_scene: 9}, {window: hold}, {move: walker, to: [517, 990], seconds: 0.5},
                                             {window: resume, who: sid 1}]}
    - {who: sid 1, ja: よし。, en: Good.}
chains:
  walk:
    - [{people_timer: start}, {move: walker, to: [[517, 990], [607, 990]], seconds: 0.5}]
    - [{turn: walker, code: 13}, {set: {map10flg3: 1}}]
    - [{wait: 1}, {people_timer: stop}, {set: {map10flg3: 2}}]
  apart:
    - [{record: 12}, {turn: member2, code: 9, at: [607, 720]}, {people_timer: start, party: 2}]
    - [{turn: member2, code: 1}, {move: member2, to: [607, 900], seconds: 0.5}]
    - [{hide: member2}, {people_timer: stop}]
  cast:
    - [{people_timer: start, party: 2, cast: true}, {turn: leader, code: 9, walk: 2}, {turn: member2, code: 13}]
    - [{people_timer: stop}, {turn: leader, code: 1}, {turn: member2, code: 1}]
  vocab:
    - [{anime: person 1, play: LEFT1}, {set_flag: {door_key3: true}}, {add: {gold: 500}},
       {set: {encount_bkup: encount_cancel, encount_cancel: 0}}]
  reward:
    - [{add: {gold: 600}, uncapped: true}]
  dark:
    - [{cover: in, seconds: 0.1}, {order: window, z: 10}]
  pan:
    - [{wait: 1}]
    - [{move: cover, to: [340, 1395], seconds: 2}]
    - [{set: {map10flg3: 5}}]
  stepped:
    - [{hold: true}, {steps: [[832, 720], 2, [787, 765], [787, 810]], every: 0.2, picture: "pc5_%d.png"}]
    - [{set: {eventstop: 0, map10flg3: 9}}]
  free_steps:
    - [{steps: [[832, 720]], every: 0.2}]
    - [{set: {map10flg3: 9}}]
  leave:
    - [{stand_party: true, at: [787, 720], view: [0, 0]}, {open: Map2_1, entry: 0, fade: 1}]
  leave_white:
    - [{stand_party: true, at: [787, 720], view: [0, 0]}, {open: Map2_1, entry: 0, fade: 1, white: true}]
  murmur:
    - [{talk: sleep, no: 9}]
  gift:
    - [{talk: gift, no: 9}]
  hail:
    - [{talk: held, no: 9}]
  night:
    - [{cover: in, seconds: 0.1}, {stay: 0, uncover: false}, {set: {map10flg3: 8}}]
  spring:
    - [{rest: 20}]
  handed:
    - [{give: 146, chara: 0}]
  card:
    - [{fade_in: card, seconds: 1}]
    - [{set: {map10flg3: 7}}]
  shut:
    - [{menu: close}]
  sign:
    - [{fade_in: sign, seconds: 1}]
    - [{fade_out: sign, seconds: 1}]
records:
  - {chara: 12, values: {pw: 16, lv: 14}, bag: [107, 203], clear_spells: 3, spells: [1], blessing: true}
)";

// True when one of `faults` says `what`.
bool has_fault(const std::vector<std::string>& faults, const std::string& what) {
    // Matches a part of the message, so a test can leave out the file path and give only the tail
    // from the line number on, such as ":3: unknown key".
    for (const std::string& f : faults)
        if (f.find(what) != std::string::npos) return true;
    return false;
}

class ContentSceneTest : public TalkSceneTest {
protected:
    // The base fixture is set up first, and the content is put before a test body can open the
    // probe, since the probe's definition reads it on first use.
    void SetUp() override {
        TalkSceneTest::SetUp();
        // Once for the binary: the class's tables point into its content from its first build.
        static const bool put = content::put_content("ContentProbe", content::parse_content("probe/ContentProbe.yaml", kContentProbe));
        (void)put;
    }
};

TEST_F(ContentSceneTest, ChestSpritesShowOpenFromTheirKeyAndWhenOpened) {
    // Set before the place is built, so chest 2 has to be drawn open from its key alone, while
    // chest 1, whose key is untouched, is drawn closed. That gives the one picture of each kind
    // checked below.
    set_int("item1_1_2", 1);
    set_int("max_item", 2);  // room in the bag
    ContentProbe* p = open<ContentProbe>(0, 0);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(g.find_all_pictures("takara1.png").size(), 1u);
    ASSERT_EQ(g.find_all_pictures("takara2.png").size(), 1u);
    EXPECT_EQ(g.find_all_pictures("takara2.png")[0]->position(), (engine::Vec2{877, 700}));  // below its spot
    // Three steps left: the closed chest is the next tile.
    walk(p, 4, 3);
    // Three tiles left of 697 is 562, and the chest stands at 517, one tile further on. The talk
    // number is the chest's own 21, not its no.
    ASSERT_EQ(p->kaiwa_no, 21);
    EXPECT_TRUE(p->rec().bikuri->visible());
    ok();
    EXPECT_EQ(get_int("item1_1_1"), 1);
    // The sprite changes in the place already standing, without building it again: the closed
    // picture is gone and both chests now show the open one.
    EXPECT_EQ(g.find_all_pictures("takara2.png").size(), 2u);
    EXPECT_TRUE(g.find_all_pictures("takara1.png").empty());
}

TEST_F(ContentSceneTest, AChestWhoseMarkIsHiddenShowsNoneYetStillOpens) {
    // Exactly the stage at which "mark_hidden" begins to hold, so the edge of the condition is
    // tested too.
    set_int("story_flg", 60);
    set_int("max_item", 2);
    ContentProbe* p = open<ContentProbe>(0, 0);
    ASSERT_NE(p, nullptr);
    walk(p, 4, 3);
    // The talk is still offered though the mark is not, so hiding the mark must not take the chest
    // out of reach.
    ASSERT_EQ(p->kaiwa_no, 21);
    EXPECT_FALSE(p->rec().bikuri->visible());
    ok();
    EXPECT_EQ(get_int("item1_1_1"), 1);
}

TEST_F(ContentSceneTest, TalksArePickedByStageAndTheirCountsAreDerivedPerLanguage) {
    // The counts follow from the rows: early has three, one of them "ja_only", so it gives 3 in
    // Japanese and 2 in English, and later has one. Both spots carry number 1, so "kaiwa_no"
    // cannot tell them apart, and the first line's text shows which talk was picked.
    struct Case {
        int stage, english, max;
        const char* first;
    } cases[] = {{0, 0, 3, "はやい。"}, {0, 1, 2, "Early."}, {5, 0, 1, "おそい。"}};
    for (const Case& c : cases) {
        set_int("story_flg", c.stage);
        set_int("english", c.english);
        ContentProbe* p = open<ContentProbe>(0, 0);
        walk(p, 1, 3);  // up to the person
        ASSERT_EQ(p->kaiwa_no, 1) << c.stage;
        EXPECT_EQ(p->kaiwa_max, c.max) << c.stage << " " << c.english;
        ok();
        EXPECT_EQ(p->talk.text(), c.first);
    }
}

TEST_F(ContentSceneTest, FiguresStandOrWalkAndChainsRunOnThroughTimedSteps) {
    // Meets the trigger's condition before the place is built. The trigger is marked "go_on" and
    // adds to "map10flg2" instead of setting it, so a second firing would show as 2.
    set_int("map10flg", 1);
    ContentProbe* p = open<ContentProbe>(0, 0);
    engine::Sprite* walker = p->figure("walker");
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->picture(), "pc5_1.png");
    EXPECT_EQ(p->figure("statue")->picture(), "statue.png");
    g.advance_seconds(0.5);
    EXPECT_EQ(get_int("map10flg2"), 1);  // once a build, though the tick ran many times

    // The first step moves through two points, and its 0.5 s is for each of them, 1 s in all.
    // After 0.7 s the walker is therefore on the second leg and the next step has not run; by 1.3
    // s it has arrived and the flag is set.
    p->run_chain("walk");
    g.advance_seconds(0.7);
    EXPECT_NE(walker->picture(), "pc5_1.png");  // the people timer steps its walk frames
    EXPECT_EQ(get_int("map10flg3"), 0);
    g.advance_seconds(0.6);
    // The move took its time, then the next step ran; it ends untimed, so the chain waits.
    EXPECT_EQ(walker->position(), (engine::Vec2{607, 990}));
    EXPECT_EQ(get_int("map10flg3"), 1);
    // Two steps have run on one call, the second because the first was timed. The count then stays
    // at 2 through the next two seconds, until the chain is called again.
    EXPECT_EQ(p->event_cnt, 2);
    g.advance_seconds(2.0);
    EXPECT_EQ(get_int("map10flg3"), 1);
    // The third step starts with a wait of 1 s. At 0.5 s the flag still reads 1; at 1.1 s the
    // timer has been stopped and the flag reads 2.
    p->run_chain("walk");
    g.advance_seconds(0.5);
    EXPECT_EQ(get_int("map10flg3"), 1);  // the wait holds the rest of the step
    g.advance_seconds(0.6);
    EXPECT_EQ(get_int("map10flg3"), 2);
    std::string still = walker->picture();
    g.advance_seconds(1.0);
    EXPECT_EQ(walker->picture(), still);  // the timer has stopped
    p->run_chain("walk");                 // past the last step: nothing
    EXPECT_EQ(p->event_cnt, 3);
    EXPECT_EQ(get_int("map10flg2"), 1);
}

TEST_F(ContentSceneTest, ARecordIsWrittenWholeAndAMemberStandsApartFacingItsWalkCode) {
    set_int("member", 2);
    set_int("member2", 12);
    set_int("pc12_mahou2", 9);
    // The 9s mark the spell slots so that the clearing can be seen. The record clears three slots
    // and then teaches spell 1, so slot 1 ends as 1, slots 2 and 3 as 0, and slot 4 keeps its 9.
    set_int("pc12_mahou3", 9);
    set_int("pc12_mahou4", 9);
    set_int("pc12_item_cnt", 7);
    flush();
    ContentProbe* p = open<ContentProbe>(0, 0);
    set_int("eventstop", 1);  // a story scene holds the map
    flush();
    // Taken after the test's own flush, so a higher count afterwards can only come from the chain.
    // The step has to save what it writes, not just leave it in memory.
    long flushes = g.store().flush_count();
    p->run_chain("apart");
    EXPECT_GT(g.store().flush_count(), flushes);
    struct Case {
        const char* key;
        // The stored keys are made from the record's short names and its character number, as pw
        // with 12 gives "pw12". The bag count is the length of the bag, 2, and replaces the 7 set
        // above.
        int value;
    } cases[] = {{"pw12", 16},        {"lv12", 14},         {"pc12_item1", 107}, {"pc12_item2", 203},
                 {"pc12_item_cnt", 2}, {"pc12_mahou1", 1},  {"pc12_mahou2", 0},  {"pc12_mahou3", 0},
                 {"pc12_mahou4", 9},   {"pc12_mahoucnt", 1}};
    for (const Case& c : cases) EXPECT_EQ(get_int(c.key), c.value) << c.key;
    EXPECT_TRUE(get_bool("jobchange12"));

    engine::Sprite* member = p->record().pc_sprite(1);
    EXPECT_EQ(member->position(), (engine::Vec2{607, 720}));
    EXPECT_EQ(member->picture(), "pc12_9.png");
    g.advance_seconds(1.1);  // the people tick steps its frames within the way it faces
    // Dividing by 4 drops the frame and leaves the way faced: 9, 10 and 11 all give 2, while 1, 2
    // and 3 give 0. The picture may be on a later frame, so it is compared with the one built from
    // the current code.
    EXPECT_EQ(p->pc_dir2 / 4, 9 / 4);
    EXPECT_NE(member->picture(), "pc12_9.png");
    EXPECT_EQ(member->picture(), key("pc12_%d.png", p->pc_dir2));
    // One call runs the two steps that are left. The member is turned down and then moved up the
    // map for 0.5 s, and as the move is timed the chain runs on and hides it. The move must leave
    // the facing alone.
    p->run_chain("apart");
    g.advance_seconds(0.6);
    EXPECT_EQ(member->position(), (engine::Vec2{607, 900}));
    EXPECT_EQ(p->pc_dir2 / 4, 0);  // faced down all the way
    EXPECT_FALSE(member->visible());
}

// A scene staged for the first party draws slot k as character k while its timer runs, whoever
// the members are, and the members' own sheets once it stops.
TEST_F(ContentSceneTest, ACastTimerDrawsEachSlotAsItsCharacterUntilItStops) {
    set_int("member", 2);
    // Members 6 and 7 are chosen so that no slot holds the character of its own number; otherwise
    // the cast pictures and the members' own would be the same and the test would prove nothing.
    set_int("member1", 6);
    set_int("member2", 7);
    flush();
    ContentProbe* p = open<ContentProbe>(0, 0);
    set_int("eventstop", 1);
    flush();
    p->run_chain("cast");
    engine::Sprite* leader = p->record().pc_sprite(0);
    engine::Sprite* member = p->record().pc_sprite(1);
    EXPECT_EQ(leader->picture(), "pc1_9.png");
    EXPECT_EQ(member->picture(), "pc2_13.png");
    g.advance_seconds(1.1);
    EXPECT_EQ(leader->picture(), key("pc1_%d.png", p->pc_dir));
    EXPECT_EQ(member->picture(), key("pc2_%d.png", p->pc_dir2));
    EXPECT_EQ(p->pc_dir / 4, 9 / 4) << "marking time facing up";
    // The second step stops the timer before it turns the two, so the turns draw from the members'
    // own sheets again, 6 and 7.
    p->run_chain("cast");
    EXPECT_EQ(leader->picture(), "pc6_1.png");
    EXPECT_EQ(member->picture(), "pc7_1.png");
}

TEST_F(ContentSceneTest, APersonsAnimationAFlagMoneyHeldToTheCapAndAKeyCopiedBeforeItIsCleared) {
    // Gold goes from 700 by 500 to 1200 and is held to 1000. The reward then adds 600 to that and
    // is not held, which gives 1600.
    set_int("max_gold", 1000);
    set_int("gold", 700);
    set_int("encount_cancel", 1);
    flush();
    ContentProbe* p = open<ContentProbe>(0, 0);
    ASSERT_NE(p->person_of("person 1"), nullptr);
    EXPECT_EQ(p->person_of("person 1")->anime(), "FRONT1");
    p->run_chain("vocab");
    EXPECT_EQ(p->person_of("person 1")->anime(), "LEFT1");
    EXPECT_TRUE(get_bool("door_key3"));
    EXPECT_EQ(get_int("gold"), 1000);
    // Both keys are written by one set. The copy has to read "encount_cancel" while it is still 1;
    // if the clearing came first, the copy would be 0.
    EXPECT_EQ(get_int("encount_bkup"), 1);
    EXPECT_EQ(get_int("encount_cancel"), 0);
    // A story reward given whole passes the cap.
    p->run_chain("reward");
    EXPECT_EQ(get_int("gold"), 1600);
}

TEST_F(ContentSceneTest, ARestOnTheSpotRestoresTheLivingAndTakesItsPrice) {
    set_int("member", 2);
    set_int("member1", 1);
    set_int("member2", 2);
    // Both characters get the same limits and the same low magic, so the only difference that
    // matters is the 0 hit points given to the second one below.
    for (int c : {1, 2}) {
        set_int(keys::max_hp(c), 80);
        set_int(keys::max_mp(c), 30);
        set_int(keys::now_mp(c), 4);
    }
    set_int("now_hp1", 9);
    set_int("now_hp2", 0);
    set_int("gold", 100);
    flush();
    ContentProbe* p = open<ContentProbe>(0, 0);
    p->run_chain("spring");
    EXPECT_EQ(get_int("now_hp1"), 80);
    EXPECT_EQ(get_int("now_mp1"), 30);
    EXPECT_EQ(get_int("now_hp2"), 0) << "the fallen stay down";
    EXPECT_EQ(get_int("now_mp2"), 4);
    EXPECT_EQ(get_int("gold"), 80);
    EXPECT_FALSE(g.played("play_effect", "yado.mp3")) << "no night";
}

TEST_F(ContentSceneTest, AGiftToThePartyGoesToTheFirstMemberWithRoom) {
    set_int("member", 2);
    set_int("member1", 1);
    set_int("member2", 2);
    set_int("max_item", 15);
    // The first bag is exactly at "max_item", the limit where no more goes in. The second holds 3,
    // so the gift lands in its fourth slot and the count becomes 4.
    set_int("pc1_item_cnt", 15);
    set_int("pc2_item_cnt", 3);
    flush();
    ContentProbe* p = open<ContentProbe>(0, 0);
    p->run_chain("handed");
    EXPECT_EQ(get_int("pc1_item_cnt"), 15) << "a full bag is passed over";
    EXPECT_EQ(get_int("pc2_item_cnt"), 4);
    EXPECT_EQ(get_int("pc2_item4"), 146);
}

TEST_F(ContentSceneTest, TheWindowRaisedOverTheCoverIsDrawnAboveIt) {
    ContentProbe* p = open<ContentProbe>(0, 0);
    engine::Sprite* cover = p->rec().overlay;
    ASSERT_NE(cover, nullptr);
    // Guards the test itself: if the window already stood above the cover, the check after the
    // chain would pass without the order effect having done anything.
    ASSERT_LT(p->nodes.mes_window->z(), cover->z() + 1) << "the window starts level with or under the cover";
    p->run_chain("dark");
    g.advance_seconds(0.3);
    EXPECT_GT(p->nodes.mes_window->z(), cover->z());
    // The nodes are of different classes, and a braced list in a for loop needs one type, hence
    // the casts to their common base. These nodes have to rise along with the window, or it would
    // cover its own text, name and button.
    for (engine::Node* n : {static_cast<engine::Node*>(p->nodes.mes_label), static_cast<engine::Node*>(p->nodes.name_window),
                            static_cast<engine::Node*>(p->nodes.name_label), static_cast<engine::Node*>(p->nodes.voice_menu)})
        EXPECT_GT(n->z(), p->nodes.mes_window->z()) << "what the window shows stays above it";
}

TEST_F(ContentSceneTest, AVoiceWithoutAPlateShowsItsButtonOnlyWhereTheLineAsks) {
    for (int n : {1, 2}) g.put_data_file("event9_" + std::to_string(n) + ".mp3");
    ContentProbe* p = open<ContentProbe>(0, 0);
    p->run_chain("murmur");
    g.advance_seconds(0.3);
    ASSERT_EQ(p->kaiwa_cnt, 1);
    EXPECT_TRUE(g.played("play_effect", g.data_folder() + "event9_1.mp3"));
    EXPECT_FALSE(p->nodes.voice_menu->visible());
    next();
    EXPECT_TRUE(g.played("play_effect", g.data_folder() + "event9_2.mp3"));
    EXPECT_TRUE(p->nodes.voice_menu->visible());
}

TEST_F(ContentSceneTest, AVoicedLineHeldForAnActionIsVoicedOnceWhenItsWindowComesBack) {
    for (int n : {1, 2}) g.put_data_file("event9_" + std::to_string(n) + ".mp3");
    // Counts the plays of one file by its full name. A plain "was it played" could not tell a line
    // voiced once from one voiced both when it was made and when its window came back.
    auto plays = [&](int line) {
        const std::string file = g.data_folder() + "event9_" + std::to_string(line) + ".mp3";
        int n = 0;
        for (const engine::AudioEvent& e : g.audio()) n += e.kind == "play_effect" && e.name == file;
        return n;
    };
    ContentProbe* p = open<ContentProbe>(0, 0);
    p->run_chain("hail");
    // The walker's move takes 0.5 s with the window away. The check at 0.2 s falls inside it, and
    // the one at 0.8 s comes after the window has been resumed.
    g.advance_seconds(0.2);
    ASSERT_EQ(p->kaiwa_cnt, 1);
    EXPECT_EQ(plays(1), 0) << "no voice while the window is away";
    g.advance_seconds(0.6);
    EXPECT_EQ(plays(1), 1);
    EXPECT_TRUE(p->nodes.voice_menu->visible());
    next();
    ASSERT_EQ(p->kaiwa_cnt, 2);
    EXPECT_EQ(plays(2), 1) << "a line that holds nothing is voiced as it is produced";
    EXPECT_EQ(plays(1), 1);
}

TEST_F(ContentSceneTest, ALinesAltGivesItsOwnSpeakerWhileItHolds) {
    // The alternative needs "map10flg3" to be 4. At 0 the plain row is used, which sets no
    // speaker, so the label is empty and the plate hidden; at 4 the keeper's name shows in the
    // language set.
    struct Case { int flag, english; const char* plate; } cases[] = {
        {0, 0, ""}, {4, 0, "番人"}, {4, 1, "Keeper"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        set_int("map10flg3", c.flag);
        set_int("english", c.english);
        ContentProbe* p = open<ContentProbe>(0, 0);
        p->run_chain("gift");
        g.advance_seconds(0.3);
        ASSERT_EQ(p->kaiwa_cnt, 1);
        EXPECT_EQ(p->nodes.name_label->text(), c.plate);
        EXPECT_EQ(p->nodes.name_window->visible(), c.flag != 0);
    }
}

TEST_F(ContentSceneTest, ANightThatLeadsIntoAnotherSceneKeepsTheScreenDark) {
    ContentProbe* p = open<ContentProbe>(0, 0);
    p->run_chain("night");
    g.advance_seconds(4.3);
    EXPECT_EQ(get_int("map10flg3"), 8) << "the list runs on after the night";
    EXPECT_EQ(p->rec().overlay->opacity(), 255);
    // Waits on well past the point where the list has finished, so an uncovering that was merely
    // late would still be caught.
    g.advance_seconds(3.0);
    EXPECT_EQ(p->rec().overlay->opacity(), 255) << "never uncovered";
}

TEST_F(ContentSceneTest, TheCoverPansAfterALeadInAndTheChainRunsOnWhenItArrives) {
    ContentProbe* p = open<ContentProbe>(0, 0);
    engine::Sprite* cover = p->rec().overlay;
    ASSERT_NE(cover, nullptr);
    engine::Vec2 from = cover->position();
    // A single call is enough, as the wait and the move are both timed. The checks fall at 0.9 s
    // inside the wait, at 2.1 s inside the 2 s move, and at 3.1 s after the arrival at 3 s.
    p->run_chain("pan");
    g.advance_seconds(0.9);
    EXPECT_EQ(cover->position(), from) << "the lead-in holds";
    g.advance_seconds(1.2);
    EXPECT_NE(cover->position(), from);
    EXPECT_EQ(get_int("map10flg3"), 0);
    g.advance_seconds(1.0);
    EXPECT_EQ(cover->position(), (engine::Vec2{340, 1395}));
    EXPECT_EQ(get_int("map10flg3"), 5);
}

TEST_F(ContentSceneTest, ANodeTheShellNamesFadesByItsName) {
    ContentProbe* p = open<ContentProbe>(0, 0);
    engine::Label* card = engine::Label::create("card", "Verdana-Bold", 24);
    // The label starts clear so that the fade has something to do. It is added to the scene and
    // then given a name, and the name is what the chain's "fade_in" finds it by.
    card->set_opacity(0);
    p->add_child(card, 7);
    p->name_node("card", card);
    p->run_chain("card");
    g.advance_seconds(0.5);
    EXPECT_GT(card->opacity(), 0);
    EXPECT_EQ(get_int("map10flg3"), 0);
    g.advance_seconds(0.6);
    EXPECT_EQ(card->opacity(), 255);
    EXPECT_EQ(get_int("map10flg3"), 7);
}

TEST_F(ContentSceneTest, ACaptionWaitsClearInTheLanguageInForceAndFadesInAndOut) {
    for (bool english : {false, true}) {
        set_int("english", english ? 1 : 0);
        ContentProbe* p = open<ContentProbe>(0, 0);
        // Looks the caption up by its words, so drawing the other language's text would leave
        // nothing to find.
        engine::Node* sign = g.find_text(english ? "Tea house" : "茶屋");
        ASSERT_NE(sign, nullptr);
        EXPECT_EQ(sign->opacity(), 0);
        EXPECT_EQ(sign->position(), (engine::Vec2{697, 990}));
        p->run_chain("sign");
        // Nearly through the 1 s fade in, so the sign is almost solid. By 2.2 s the fade out has
        // ended as well, started by the same single call.
        g.advance_seconds(0.9);
        EXPECT_GT(sign->opacity(), 200);
        EXPECT_TRUE(g.shown(sign));
        g.advance_seconds(1.3);
        EXPECT_EQ(sign->opacity(), 0);
    }
}

TEST_F(ContentSceneTest, AnOpenPartyMenuClosesForTheStory) {
    ContentProbe* p = open<ContentProbe>(0, 0);
    g.advance_seconds(0.5);
    ASSERT_TRUE(g.tap_picture("menu.png"));
    g.advance();
    ASSERT_EQ(get_int("menu"), 1);
    p->run_chain("shut");
    g.advance_seconds(0.5);
    EXPECT_EQ(get_int("menu"), 0);
    EXPECT_TRUE(g.shown(g.find_picture("menu.png"))) << "back to its button";
    // Closed already, it changes nothing.
    set_int("eventstop", 1);
    p->run_chain("shut");
    EXPECT_EQ(get_int("eventstop"), 1);
}

TEST(ContentCaptions, ACaptionNamesAKnownTextAndIsNoPicture) {
    content::PlaceContent c = content::parse_content("game/places/world/Map1.yaml", R"(class: Map1
texts:
  sign: {ja: 茶屋, en: Tea house}
figures:
  - {name: a, at: [0, 0], caption: nowhere}
  - {name: b, at: [0, 0], caption: sign, picture: x.png}
)");
    std::vector<std::string> faults = content::check_content(c);
    auto has = [&](const std::string& what) { return has_fault(faults, what); };
    EXPECT_TRUE(has(":5: figure a names text \"nowhere\", which does not exist"));
    EXPECT_TRUE(has(":6: a figure is a picture or a caption, not both"));
}

TEST_F(ContentSceneTest, AStepWalkTheMapDoesNotHoldKeepsThePadOffTheLeader) {
    ContentProbe* p = open<ContentProbe>(0, 0);
    g.advance_seconds(0.3);
    set_int("move", 2);  // the pad held down all the while
    p->run_chain("free_steps");
    // Stops on the very frame the chain sets its flag, before the held pad can walk the leader off
    // the last step. The limit of 120 frames keeps a chain that never gets there from hanging the
    // test.
    for (int f = 0; f < 120 && get_int("map10flg3") != 9; ++f) g.advance();
    ASSERT_EQ(get_int("map10flg3"), 9);
    // Steps 0.2 s apart outlast a glide: the leader stands on the last step as the walk ends.
    EXPECT_EQ(std::pair(p->pc_x, p->pc_y), std::pair(832, 720));
    EXPECT_EQ(p->rec().pc_sprite1->position(), (engine::Vec2{832, 720}));
    EXPECT_EQ(get_int("eventstop"), 0);
    // Once it has ended the pad walks the leader again.
    g.advance_seconds(0.5);
    // The pad value 2 is down, and y grows upward, so walking again makes "pc_y" smaller.
    EXPECT_LT(p->pc_y, 720);
}

TEST_F(ContentSceneTest, AStepWalkGoesThroughTheLockedDoorAndOverTheExitAtItsPace) {
    ContentProbe* p = open<ContentProbe>(0, 0);
    g.advance_seconds(0.3);
    p->run_chain("stepped");
    struct Step {
        int frame, x, y;
        std::string picture;
    };
    // Read after the chain was started, and the first step is taken at once, so entry 0 is already
    // the first tile and not the start.
    std::vector<Step> steps{{0, p->pc_x, p->pc_y, p->rec().pc_sprite1->picture()}};
    for (int f = 1; f <= 120 && get_int("map10flg3") != 9; ++f) {
        g.advance();
        // Only a change of place or picture is written down. The steps spent standing still show
        // up because the picture moves on while x and y stay the same.
        if (p->pc_x != steps.back().x || p->pc_y != steps.back().y || p->rec().pc_sprite1->picture() != steps.back().picture)
            steps.push_back({f, p->pc_x, p->pc_y, p->rec().pc_sprite1->picture()});
        // Asked on every frame and not just at the end, because the walk passes over the exit at
        // (787, 720) on its second step.
        EXPECT_TRUE(scene_requests().empty()) << "frame " << f;
    }
    // Right through the door and over the exit, two steps marking time, a diagonal, then up;
    // facing follows x on the diagonal. One step every 0.2 s (12 frames), the first at once.
    const Step want[] = {{0, 742, 720, "pc5_14.png"},  {12, 787, 720, "pc5_15.png"}, {24, 832, 720, "pc5_16.png"},
                         {36, 832, 720, "pc5_13.png"}, {48, 832, 720, "pc5_14.png"}, {60, 787, 765, "pc5_6.png"},
                         {72, 787, 810, "pc5_10.png"}};
    ASSERT_EQ(steps.size(), std::size(want));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // One frame either way is allowed in the timing, but places and pictures must match
        // exactly.
        EXPECT_NEAR(steps[i].frame, want[i].frame, 1) << "step " << i;
        EXPECT_EQ(std::pair(steps[i].x, steps[i].y), std::pair(want[i].x, want[i].y)) << "step " << i;
        EXPECT_EQ(steps[i].picture, want[i].picture) << "step " << i;
    }
    EXPECT_EQ(p->pc_pos[0], (Point{787, 810}));
    // The chain goes on one interval after the last step.
    EXPECT_EQ(get_int("map10flg3"), 9);
    EXPECT_FALSE(p->scripted_walk);
    // Walls and exits hold again once it has ended.
    p->rec().pc_sprite1->set_position(697, 720);
    // The leader's place is held in the sprite, in "pc_pos" and in "pc_x" and "pc_y". All are put
    // back together, or the walk that follows would start from values that disagree.
    p->pc_pos[0] = {697, 720};
    p->pc_x = 697;
    p->pc_y = 720;
    walk(p, 3, 1);
    EXPECT_EQ(p->pc_x, 697);
    set_int("map10flg4", 1);
    // Two tiles this time: the first goes through the door, now open, and the second lands on the
    // exit that the scripted walk crossed freely.
    walk(p, 3, 2);
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0].class_name, "Map1");
}

TEST_F(ContentSceneTest, AnOpenLeavesThePlaceSoTheGlideItLeftTestsNoExit) {
    // Placed on the exit and leaving at once: the view's glide ends after the request and must
    // not take the exit as well, whichever colour the fade goes through.
    for (bool white : {false, true}) {
        SCOPED_TRACE(white ? "white" : "black");
        // The list of requests outlasts a scene, so without this the second pass would also count
        // the request of the first.
        clear_scene_requests();
        ContentProbe* p = open<ContentProbe>(0, 0);
        g.advance_seconds(0.3);
        p->run_chain(white ? "leave_white" : "leave");
        g.advance_seconds(0.5);
        // The exit under the party leads to Map1 and the chain opens Map2_1. If the exit were
        // taken too, there would be a second request.
        ASSERT_EQ(scene_requests().size(), 1u);
        EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map2_1", 0, 1.0f, white}));
    }
}

TEST(ContentSteps, AStepWalkOfTheWrongShapeIsAFault) {
    const char* text =
        "class: Map1\n"
        "chains:\n"
        "  a:\n"
        "    - [{steps: []}]\n"
        "    - [{steps: [0, [697, 720]]}]\n"
        "    - [{steps: [[697, 720, 3]]}]\n"
        "    - [{steps: [[697, 720]], every: 0}]\n"
        "    - [{steps: [[697, 720]], seconds: 1}]\n"
        "    - [{steps: [[697, 720]], every: 0.1, picture: pc2_%d.png}]\n";
    // These faults come from parsing alone, without the later check. Six rows give five faults,
    // one for each of the first five; the last row has a proper interval and a picture and is
    // accepted.
    std::vector<std::string> f = content::parse_content("x/Map1.yaml", text).errors;
    std::vector<std::string> want = {
        "x/Map1.yaml:4: steps should be a list of points [x, y] and counts of steps standing",
        "x/Map1.yaml:5: a count of steps standing should be 1 or more",
        "x/Map1.yaml:6: steps should be a point [x, y]",
        "x/Map1.yaml:7: every should be more than 0 seconds",
        "x/Map1.yaml:8: effect \"steps\" takes no argument \"seconds\"",
    };
    EXPECT_EQ(f, want);
}

TEST(ContentRecords, ARecordNamedButMissingOrWithAnUnknownKeyIsAFault) {
    content::PlaceContent c = content::parse_content("game/places/world/Map1.yaml", R"(class: Map1
records:
  - {chara: 12, values: {pw: 16, nonsense: 3}}
chains:
  join:
    - [{record: 13}]
)");
    std::vector<std::string> faults = content::check_content(c);
    auto has = [&](const std::string& what) { return has_fault(faults, what); };
    // The fault names the full key, made of the record's entry and its character number, since
    // that is what is looked up among the known keys.
    EXPECT_TRUE(has(":3: unknown key \"nonsense12\""));
    EXPECT_TRUE(has(":6: no record of character 13"));
}

TEST(ContentSet, AValueNamingAKeyMustNameOneOfTheCatalogue) {
    content::PlaceContent c = content::parse_content("game/places/world/Map1.yaml", R"(class: Map1
chains:
  keep:
    - [{set: {encount_bkup: encount_cancel}}]
    - [{set: {encount_bkup: nonsense}}]
)");
    std::vector<std::string> faults = content::check_content(c);
    // Exactly one fault, so the row above that copies from a known key has to pass.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find(":5: unknown key \"nonsense\""), std::string::npos) << faults[0];
}

TEST_F(ContentSceneTest, AGateOfTheContentHoldsOnTheGeneratedMapUntilItOpens) {
    ContentProbe* p = open<ContentProbe>(0, 0);
    // The checks below are about the map made up for a place without one of its own, so the test
    // stops here if a real map was loaded.
    ASSERT_TRUE(p->grid.placeholder);
    place::TileCoord t;
    ASSERT_TRUE(p->grid.tile_at(742, 720, t));
    EXPECT_EQ(p->grid.meta_gid(t), 482u);
    walk(p, 3, 1);
    EXPECT_EQ(p->pc_x, 697);  // the door holds
    // The key is changed while the place stands, and the same step right is tried again. The
    // gate's condition must therefore be read at the time of the step and not once at building.
    set_int("map10flg4", 1);
    walk(p, 3, 1);
    EXPECT_EQ(p->pc_x, 742);
}

}  // namespace
}  // namespace test
}  // namespace ril

namespace ril::test {
namespace {

TEST_F(ContentSceneTest, TheRebuildGateBuildsThePlaceAgainAtItsEntranceOnTheWarpSpell) {
    static const bool put =
        content::put_content("RebuildProbe", content::parse_content("probe/RebuildProbe.yaml", kRebuildProbe));
    (void)put;
    // An ordinary stage value that must come through the rebuild unchanged; it is checked again
    // after the spell.
    set_int("story_flg", 40);
    flush();
    RebuildProbe* p = open<RebuildProbe>(2, 2);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->pc_x, 877);
    set_scene_opener(nullptr);  // the rebuild is only asked for
    g.advance_seconds(0.5);
    EXPECT_TRUE(scene_requests().empty()) << "no spell, no rebuild";
    set_int("ruura", 7);
    set_int("menu", 1);
    flush();
    g.advance_seconds(0.5);
    ASSERT_EQ(scene_requests().size(), 1u);
    // The place was opened at entry 2, yet the request asks for entry 0, which the content sends
    // to its default spawn. The 3.0 is the fade.
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"RebuildProbe", 0, 3.0f}));
    EXPECT_EQ(get_int("ruura"), 0);
    EXPECT_EQ(get_int("menu"), 0);
    EXPECT_EQ(get_int("start_pos"), 0);
    EXPECT_EQ(get_int("story_flg"), 40);
    // Runs past the 3 s fade with the scene still standing, as nothing opens the new one. Clearing
    // the spell's key is what a later tick has to respect, and no second request may follow.
    g.advance_seconds(3.5);
    EXPECT_EQ(scene_requests().size(), 1u) << "asked once";
}

// `from` names the side the leader stands on, two steps away and facing the spot; the other
// side two steps away stays out of reach.
TEST_F(ContentSceneTest, ASpotsReachSidesAreTheSidesItsContentNames) {
    static const bool put = content::put_content("ReachProbe", content::parse_content("probe/ReachProbe.yaml", kReachProbe));
    (void)put;
    // Spot 1 at 697 is reached from 607, 90 to its left, facing right, but not from 787. The
    // upright cases stand 135 away and the sideways ones 90. The last two stand 45 away, on the
    // side that is named.
    struct Case { int x, y, dir, no; } cases[] = {
        {607, 1350, 13, 1}, {787, 1350, 5, 0},     // from the left
        {1237, 1350, 5, 2}, {1057, 1350, 13, 0},   // from the right
        {1597, 1485, 1, 3}, {1597, 1215, 9, 0},    // from above, not from below
        {652, 1350, 13, 1}, {1192, 1350, 5, 2},    // the next square on either side as always
    };
    ReachProbe* p = open<ReachProbe>(0, 0);
    ASSERT_NE(p, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        // The whole party is put on the same point, sprites and stored places alike, followed by
        // the leader's own coordinates and facing. This replaces a walk, which could touch other
        // spots on the way.
        for (int slot = 0; slot < 4; ++slot) {
            p->record().pc_sprite(slot)->set_position(static_cast<float>(c.x), static_cast<float>(c.y));
            p->pc_pos[slot] = {static_cast<float>(c.x), static_cast<float>(c.y)};
        }
        p->pc_x = c.x;
        p->pc_y = c.y;
        p->pc_dir = c.dir;
        // A few frames let the place look for a spot again. The cases expecting 0 come right after
        // ones that found a talk, so they also show that the number is cleared.
        g.advance(10);
        EXPECT_EQ(p->kaiwa_no, c.no);
    }
}

// A portrait-window place keeps that window on lines that name nobody; a portrait-frame place
// keeps it only where no speaker is named at all (a speaker with no name takes the plain one).
TEST_F(ContentSceneTest, PortraitWindowPlacesKeepThatWindowWhereTheirRuleSays) {
    static const bool put =
        content::put_content("WindowProbe", content::parse_content("probe/WindowProbe.yaml", kWindowProbe)) &&
        content::put_content("FrameProbe", content::parse_content("probe/FrameProbe.yaml", frame_probe()));
    (void)put;
    // Takes the scene as a generic pointer because the two probes are separate classes. A failed
    // ASSERT inside returns from this lambda only, so the other place is still tried.
    auto walk = [this](auto* p, std::vector<std::string> windows) {
        ASSERT_NE(p, nullptr);
        p->pc_dir = 9;
        g.advance(10);
        ok();
        for (std::size_t line = 1; line <= windows.size(); ++line) {
            SCOPED_TRACE(line);
            ASSERT_EQ(p->kaiwa_cnt, static_cast<int>(line));
            EXPECT_EQ(p->nodes.mes_window->picture(), windows[line - 1]);
            next();
        }
    };
    // nobody, (a speaker with no name,) a name, a speaker unnamed in English alone, a portrait
    for (int english : {0, 1}) {
        SCOPED_TRACE(english);
        set_int("english", english);
        // The third line's speaker has an empty name in English but still takes the plain window,
        // so the expected list is the same in both languages.
        walk(open<WindowProbe>(0, 0), {"mes_window2.png", "mes_window3.png", "mes_window3.png", "mes_window2.png"});
        walk(open<FrameProbe>(0, 0),
             {"mes_window2.png", "mes_window3.png", "mes_window3.png", "mes_window3.png", "mes_window2.png"});
    }
}

// The open menu takes a tap unless the talk under it holds the map; a place without the rule
// gives the menu every tap.
TEST_F(ContentSceneTest, AHeldTalkAdvancesUnderTheOpenMenuWhereTheFormSaysSo) {
    static const bool put =
        content::put_content("MenuTapProbe", content::parse_content("probe/MenuTapProbe.yaml", kMenuTapProbe));
    (void)put;
    // The third number turns the leader to one of the two people, and "held_line" is the value
    // "eventstop" must have on the first line. Advancing under the menu is expected exactly where
    // that value is 1.
    struct Case { int x, y, dir, held_line; bool advances; } cases[] = {
        {697, 720, 9, 1, true},     // the story talk holds the map from its first line
        {697, 720, 13, 0, false},  // the chat leaves "eventstop" at 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        MenuTapProbe* p = open<MenuTapProbe>(0, 0);
        ASSERT_NE(p, nullptr);
        p->pc_dir = c.dir;
        g.advance(10);
        ok();
        ASSERT_EQ(p->kaiwa_cnt, 1);
        EXPECT_EQ(get_int("eventstop"), c.held_line);
        g.advance_seconds(0.5);  // typed whole
        set_int("menu", 1);
        flush();
        tap();
        g.advance();
        EXPECT_EQ(p->kaiwa_cnt, c.advances ? 2 : 1);
        // The keys outlast the scene, so the menu is shut and the map let go before the next case
        // opens its place.
        set_int("menu", 0);
        set_int("eventstop", 0);
        flush();
    }
    // Without the rule, the open menu takes the tap even from a held talk.
    ContentProbe* plain = open<ContentProbe>(0, 0);
    // Stands the party at 855, one tile under the person at 900. Only y needs setting for the
    // leader, as the start already has x at 697.
    for (int slot = 0; slot < 4; ++slot) {  // below the first person
        plain->record().pc_sprite(slot)->set_position(697, 855);
        plain->pc_pos[slot] = {697, 855};
    }
    plain->pc_y = 855;
    plain->pc_dir = 9;
    g.advance(10);
    ok();
    ASSERT_EQ(plain->kaiwa_cnt, 1);
    g.advance_seconds(0.5);
    set_int("menu", 1);
    // This talk does not hold the map by itself, so the hold is set by hand. With both keys at 1
    // the state matches the case above that advanced, and the form's rule is the only difference.
    set_int("eventstop", 1);
    flush();
    tap();
    g.advance();
    EXPECT_EQ(plain->kaiwa_cnt, 1);
}

TEST_F(ContentSceneTest, TheLeadersTargetAloneMovesTheTalkAndLeavesTheSprite) {
    static const bool put =
        content::put_content("TargetProbe", content::parse_content("probe/TargetProbe.yaml", kTargetProbe));
    (void)put;
    TargetProbe* p = open<TargetProbe>(0, 0);
    ASSERT_NE(p, nullptr);
    // No walking or tapping is needed: the trigger fires by itself at stage 0, moves the target
    // and starts the talk.
    g.advance(10);
    ASSERT_EQ(p->kaiwa_cnt, 1);
    EXPECT_EQ(p->record().pc_sprite(0)->position(), (engine::Vec2{697, 720}));
    EXPECT_EQ(p->pc_x, 697);
    EXPECT_EQ(p->pc_y, 720);
    // Over the target, with its window where the view's edge keeps the window on the screen.
    EXPECT_EQ(p->nodes.pc_event->position(), (engine::Vec2{static_cast<float>(p->mes_x), 900}))
        << "the portrait stands at the target";
    // The target was put at y 900, so 900 - 150 gives 750. Measured from the leader, who is still
    // at 720, it would have been 570.
    EXPECT_EQ(p->mes_y, 750) << "the window opens 150 below the target";
}

// A cover lifting beside its list: the line takes taps from the fade's start, and the chain's
// step waits for the next call instead of running on when the fade ends.
TEST_F(ContentSceneTest, ACoverLiftingTogetherLeavesTapsFreeAndTheChainWaiting) {
    static const bool put =
        content::put_content("TargetProbe", content::parse_content("probe/TargetProbe.yaml", kTargetProbe));
    (void)put;
    // Selects the second trigger, and with it the talk whose rows call the chain.
    set_int("story_flg", 1);
    TargetProbe* p = open<TargetProbe>(0, 0);
    ASSERT_NE(p, nullptr);
    // The cover takes 1 s to come in and then starts to lift over 2 s, so 1.3 s falls early in the
    // lifting. At that moment the line must already be there and "animestop" already 0.
    g.advance_seconds(1.3);
    ASSERT_EQ(p->kaiwa_cnt, 1);
    EXPECT_EQ(get_int("animestop"), 0);
    ASSERT_NE(p->nodes.overlay, nullptr);
    EXPECT_GT(p->nodes.overlay->opacity(), 0) << "still lifting";
    // At 4.3 s the lifting, due to end at about 3 s, is over. Without "together" a timed step
    // would run the chain on, and the flag would be set by now.
    g.advance_seconds(3);
    EXPECT_EQ(get_int("map10flg4"), 0) << "the fade's end runs no step";
    // The second row calls the chain again, and this call runs the step that sets the flag.
    next();
    EXPECT_EQ(p->kaiwa_cnt, 2);
    EXPECT_EQ(get_int("map10flg4"), 1);
}

}  // namespace
}  // namespace ril::test
