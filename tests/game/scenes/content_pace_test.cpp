// The people timer at the walk's pace: the party marking time in a staged scene steps its frames
// every "pcmove" seconds where the content asks for it, every "npcmove" seconds otherwise.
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

// A walker's probe; `Restarts`: its form restarts the people timer when the party menu closes.
template <bool Restarts>
struct StrollProbecls : place::PlaceRecord {};

template <bool Restarts>
class StrollProbe : public place::talk::TalkScene<StrollProbe<Restarts>, StrollProbecls<Restarts>> {
public:
    static constexpr const char* kName = Restarts ? "RestartProbe" : "KeepProbe";
    static const place::PlaceDef& data() {
        static const place::PlaceDef d = [] {
            place::PlaceDef p = test::content_probe_def(kName);
            p.restart_npc_timer = Restarts;
            return p;
        }();
        return d;
    }
};

struct TurnProbecls : place::PlaceRecord {};
class TurnProbe : public place::talk::TalkScene<TurnProbe, TurnProbecls> {
public:
    static const place::PlaceDef& data() {
        static const place::PlaceDef d = test::content_probe_def("TurnProbe");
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

// A save whose paces are missing or out of range keeps the walk's clamped paces: the figures
// never step every frame.
TEST_F(PaceTest, MissingOrWildPacesKeepTheClampedOnes) {
    for (float bad : {0.0f, -1.0f, 100.0f}) {
        SCOPED_TRACE(bad);
        set_float("pcmove", bad);
        set_float("npcmove", bad);
        flush();
        EXPECT_EQ(frames("people"), 4) << "0.5 s";
        int walk = frames("walk");
        EXPECT_GE(walk, 10) << "0.135 to 0.2 s";
        EXPECT_LE(walk, 15);
    }
}

// A figure walks on the people timer while the party walks freely. Where the form restarts that
// timer with the menu's close, the figure's next step comes a whole "npcmove" after the close;
// elsewhere it keeps the beat it had.
template <bool Restarts>
int frames_to_the_walkers_step_after_the_menu(harness::Game& g) {
    const std::string name = StrollProbe<Restarts>::kName;
    static const bool put = content::put_content(name, content::parse_content("probe/" + name + ".yaml", "class: " + name + R"(
spawns:
  - {entry: default, at: [697, 720], facing: 9}
figures:
  - {name: walker, at: [787, 900], picture: npc%d.png, code: 1, walk: 3}
chains:
  stroll:
    - [{people_timer: start}]
)"));
    (void)put;
    set_int("start_pos", 0);
    set_int("menu", 0);
    set_int("stopAnime", 0);
    flush();
    g.run(StrollProbe<Restarts>::createScene(0), true);
    auto* p = static_cast<StrollProbe<Restarts>*>(StrollProbe<Restarts>::live_record()->field_layer);
    p->run_chain("stroll");
    engine::Sprite* walker = p->figure("walker");
    if (!walker) return -1;
    g.advance(5);
    set_int("menu", 1);
    flush();
    g.advance(12);  // a walk tick sees the menu open
    set_int("menu", 0);
    flush();
    for (int f = 0; f < 20 && get_int("stopAnime") == 1; ++f) g.advance();
    if (get_int("stopAnime") != 0) return -2;  // no walk tick saw it close
    const std::string last = walker->picture();
    int frames = 0;
    while (walker->picture() == last && frames < 60) g.advance(), ++frames;
    return frames;
}

TEST_F(PaceTest, TheMenusCloseRestartsThePeopleTimerOnlyWhereTheFormSaysSo) {
    EXPECT_GE(frames_to_the_walkers_step_after_the_menu<true>(g), 29) << "0.5 s counted from the close";
    const int kept = frames_to_the_walkers_step_after_the_menu<false>(g);
    EXPECT_GE(kept, 0);
    EXPECT_LT(kept, 29) << "the people timer keeps its beat";
}

// The menu's close restarts each person's own loop, or the one its row names for then.
TEST_F(PaceTest, TheMenusCloseRestartsTheLoopAPersonsRowNamesForIt) {
    static const bool put = content::put_content("TurnProbe", content::parse_content("probe/TurnProbe.yaml", R"(class: TurnProbe
spawns:
  - {entry: default, at: [697, 720], facing: 9}
people:
  - {no: 1, at: [787, 900], picture: npc3.png, anime: RIGHT1, menu_anime: FRONT1}
  - {no: 2, at: [607, 900], picture: npc4.png, anime: RIGHT2}
)"));
    (void)put;
    set_int("start_pos", 0);
    set_int("menu", 0);
    set_int("stopAnime", 0);
    flush();
    g.run(TurnProbe::createScene(0), true);
    auto* p = static_cast<TurnProbe*>(TurnProbe::live_record()->field_layer);
    Human* first = p->person_of("person 1");
    Human* second = p->person_of("person 2");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->anime(), "RIGHT1") << "the row's own loop at the build";
    g.advance(5);
    set_int("menu", 1);
    flush();
    g.advance(12);
    set_int("menu", 0);
    flush();
    for (int f = 0; f < 20 && get_int("stopAnime") == 1; ++f) g.advance();
    ASSERT_EQ(get_int("stopAnime"), 0) << "a walk tick saw the menu close";
    EXPECT_EQ(first->anime(), "FRONT1");
    EXPECT_EQ(second->anime(), "RIGHT2");
}

}  // namespace
}  // namespace test
}  // namespace ril
