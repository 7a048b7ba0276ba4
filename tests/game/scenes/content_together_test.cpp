// Moves side by side: a move `together: true` against the one-move chain it stands for, played
// frame by frame on one made-up place written both ways (the second written by the sweep from
// the first), and the sweep's rule on a small file: what it folds and what it keeps.
#include "game/scenes/content/Content.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"
#include "talk_scene_fixture.hpp"
#include "tools/content_sweep/Sweep.hpp"

namespace ril {

struct SideChainProbecls : place::PlaceRecord {};
struct SideTogetherProbecls : place::PlaceRecord {};

template <class Self, class Cls>
class SideProbe : public place::talk::TalkScene<Self, Cls> {
public:
    static const place::PlaceDef& data() {
        static const place::PlaceDef d = [] {
            place::PlaceDef d;
            d.class_name = Self::kName;
            d.map_id = 1;
            place::apply_content(d, place::content_of(Self::kName));
            return d;
        }();
        return d;
    }
};
class SideChainProbe : public SideProbe<SideChainProbe, SideChainProbecls> {
public:
    static constexpr const char* kName = "SideChainProbe";
};
class SideTogetherProbe : public SideProbe<SideTogetherProbe, SideTogetherProbecls> {
public:
    static constexpr const char* kName = "SideTogetherProbe";
};

namespace test {
namespace {

// Written with one-move chains: a line starts `a` beside the move of `b` (writes before and after
// it, flushed once when `b` starts), a chain's step starts `c` and waits, and the last line puts `a`
// back, so a second reading shows that the side move runs once a build.
constexpr const char* kSideChains = R"(class: SideChainProbe
spawns:
  - {entry: default, at: [697, 720], facing: up}
people:
  - {no: 1, at: [697, 765], picture: npc3.png, anime: FRONT1}
figures:
  - {name: a, at: [517, 900], picture: "pc5_%d.png", code: 1}
  - {name: b, at: [877, 900], picture: "pc6_%d.png", code: 1}
  - {name: c, at: [697, 1080], picture: "pc7_%d.png", code: 1}
spots:
  - {no: 1, talk: chat}
talks:
  chat:
    - {ja: 見て。, en: Look., do: [{set: {map10flg3: 1}}, {chain: a_walks}, {add: {map10flg2: 1}}, {move: b, to: [877, 1170], seconds: 0.6}, {set: {map10flg3: 2}}]}
    - {ja: まだ。, en: More., do: [{chain: line}]}
    - {ja: おわり。, en: The end., do: [{move: a, to: [517, 900]}, {move: c, to: [697, 1080]}]}
chains:
  line:
    - [{add: {map10flg2: 1}}, {chain: c_walks}]
    - [{set: {map10flg2: 5}}]
  # The walks beside the lines.
  a_walks:
    - [{move: a, to: [517, 1170], seconds: 1, facing: left}]
  c_walks:
    - [{move: c, to: [697, 1350], seconds: 0.5}]
)";

std::string with_class(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

class ContentTogether : public TalkSceneTest {
protected:
    void SetUp() override {
        TalkSceneTest::SetUp();
        static const std::string together = [] {
            const std::string text = with_class(kSideChains, "SideChainProbe", "SideTogetherProbe");
            content::PlaceContent expected = sweep::read("probe/SideTogetherProbe.yaml", text, true);
            int folded = 0;
            std::string out = sweep::fold_together_moves("probe/SideTogetherProbe.yaml", text, "", expected, folded);
            EXPECT_EQ(folded, 2);
            return out;
        }();
        static const bool put =
            content::put_content("SideChainProbe", content::parse_content("probe/SideChainProbe.yaml", kSideChains)) &&
            content::put_content("SideTogetherProbe", content::parse_content("probe/SideTogetherProbe.yaml", together));
        (void)put;
        together_text = together;
    }

    // The place as a player sees it, frame by frame, through two readings of its talk: the
    // figures (where, drawn how), the talk's line and text, the stored keys and their flushes.
    template <class P>
    std::vector<std::string> play(std::vector<int>& event_counts) {
        set_int("map10flg2", 0);
        set_int("map10flg3", 0);
        P* p = open<P>(0, 0);
        p->pc_dir = 9;  // facing the person
        g.advance_seconds(1);
        const long flushes = g.store().flush_count();
        std::vector<std::string> frames;
        auto look = [&] {
            std::string f;
            for (const char* name : {"a", "b", "c"}) {
                engine::Sprite* s = p->figure(name);
                f += std::string(name) + " " + std::to_string(s->position().x) + "," + std::to_string(s->position().y) +
                     " " + s->picture() + "; ";
            }
            f += "line " + std::to_string(p->kaiwa_cnt) + " " + p->talk.text() + "; ";
            f += "keys " + std::to_string(get_int("map10flg3")) + " " + std::to_string(get_int("map10flg2")) + " " +
                 std::to_string(g.store().flush_count() - flushes);
            frames.push_back(f);
            event_counts.push_back(p->event_cnt);
        };
        for (int reading = 0; reading < 2; ++reading) {
            ok();
            look();
            for (int frame = 0; frame < 160; ++frame) {
                if (frame % 40 == 39) tap();
                g.advance();
                look();
            }
        }
        return frames;
    }
    std::string together_text;
};

TEST_F(ContentTogether, ATogetherMoveRunsFrameByFrameAsTheOneMoveChainItFolds) {
    EXPECT_EQ(together_text.find("a_walks"), std::string::npos);
    EXPECT_NE(together_text.find("{move: a, to: [517, 1170], seconds: 1, facing: left, together: true}, {add"),
              std::string::npos)
        << together_text;
    EXPECT_EQ(together_text.find("# The walks beside the lines."), std::string::npos) << "its run went, so it went";
    std::vector<int> chain_counts, together_counts;
    const std::vector<std::string> chained = play<SideChainProbe>(chain_counts);
    const std::vector<std::string> together = play<SideTogetherProbe>(together_counts);
    ASSERT_EQ(chained.size(), together.size());
    for (std::size_t f = 0; f < chained.size(); ++f) ASSERT_EQ(chained[f], together[f]) << "frame " << f;
    // What the story saw: both walks, the writes and the second reading, which left `a` back home.
    auto seen = [&](const std::string& what) {
        return std::any_of(chained.begin(), chained.end(), [&](const std::string& f) { return f.find(what) != std::string::npos; });
    };
    EXPECT_TRUE(seen("a 517.000000,1170.000000 pc5_5.png"));
    EXPECT_TRUE(seen("c 697.000000,1350.000000"));
    EXPECT_NE(chained.back().find("a 517.000000,900.000000"), std::string::npos) << chained.back();
    EXPECT_NE(chained.back().find("c 697.000000,1080.000000"), std::string::npos) << chained.back();
    EXPECT_NE(chained.back().find("keys 2 5"), std::string::npos) << chained.back();
    // The one thing that differs: the side chain set event_cnt to its own count, 1.
    EXPECT_EQ(chain_counts.front(), 1);
    EXPECT_EQ(together_counts.front(), 0);
}

TEST(ContentTogetherReading, ATogetherMoveTakesTimeAndHoldsNothingOfItsList) {
    const content::PlaceContent c = content::parse_content("probe/Map99_1.yaml", R"(class: Map99_1
chains:
  side:
    - [{move: a, to: [1, 2], seconds: 1, together: true}]
    - [{move: a, to: [1, 2], seconds: 1, together: false}]
)");
    ASSERT_TRUE(c.errors.empty()) << c.errors.front();
    EXPECT_FALSE(content::ends_in_time(c.chain("side")->steps[0])) << "a step ending in it waits for the next call";
    EXPECT_TRUE(content::ends_in_time(c.chain("side")->steps[1]));
    const content::PlaceContent at_once = content::parse_content("probe/Map99_1.yaml", R"(class: Map99_1
chains:
  side:
    - [{move: a, to: [1, 2], together: true}]
)");
    ASSERT_EQ(at_once.errors.size(), 1u);
    EXPECT_NE(at_once.errors[0].find("takes seconds"), std::string::npos) << at_once.errors[0];
}

// What the rule folds: a chain of one timed move (a turn from its facing before it) that one
// call without a condition starts. What it keeps: a chain called twice, of two steps, of a move
// at once or of two moves, one a loop or a chest's fanfare names, one its shell names, and one
// whose call has a condition.
TEST(ContentSweep, FoldsOnlyAOneMoveChainThatOneCallStarts) {
    const std::string head = R"(class: Map99_1
spawns:
  - {entry: default, at: [697, 720], facing: up}
chests:
  - {no: 1, talk: 21, key: item99_1_1, at: [517, 945], item: 4, fanfare: found}
talks:
  go:
    - {ja: あ。, en: A., do: [{chain: solo}, {chain: twice}, {chain: pair}, {chain: instant}, {move: b, to: [3, 4], seconds: 1}]}
    - {ja: い。, en: I., do: [{chain: twice}, {chain: steps}, {chain: looped}, {loop: looped}, {chain: shelled}]}
    - {ja: う。, en: U., do: [{chain: guarded, when: "story_flg == 1"}, {chain: turned}]}
chains:
)";
    const std::string chains = R"(  # Two that go.
  solo:
    - [{move: a, to: [1, 2], seconds: 1}]
  turned:
    - [{move: c, to: [5, 6], seconds: 0.5, facing: left}]
  # These stay.
  twice:
    - [{move: a, to: [1, 2], seconds: 1}]
  steps:
    - [{move: a, to: [1, 2], seconds: 1}]
    - [{move: a, to: [3, 4], seconds: 1}]
  instant:
    - [{move: a, to: [1, 2]}]
  pair:
    - [{move: a, to: [1, 2], seconds: 1}, {move: b, to: [1, 2], seconds: 1}]
  looped:
    - [{move: a, to: [1, 2], seconds: 1}]
  found:
    - [{move: a, to: [1, 2], seconds: 1}]
  shelled:
    - [{move: a, to: [1, 2], seconds: 1}]
  guarded:
    - [{move: a, to: [1, 2], seconds: 1}]
)";
    const std::string shell = R"(register_hook("x", [this] { run_chain("shelled"); });)";
    const sweep::Result r =
        sweep::sweep("Map99_1.yaml", head + chains, sweep::Before::Swept, sweep::Only::Together, {}, shell);
    ASSERT_EQ(r.fault, "");
    EXPECT_EQ(r.counts.moves_together, 2);
    std::string want = head + chains;
    for (auto [from, to] : {std::pair{"{chain: solo}", "{move: a, to: [1, 2], seconds: 1, together: true}"},
                            std::pair{"{chain: turned}", "{move: c, to: [5, 6], seconds: 0.5, facing: left, together: true}"},
                            std::pair{"  # Two that go.\n  solo:\n    - [{move: a, to: [1, 2], seconds: 1}]\n", ""},
                            std::pair{"  turned:\n    - [{move: c, to: [5, 6], seconds: 0.5, facing: left}]\n", ""}})
        want.replace(want.find(from), std::string(from).size(), to);
    EXPECT_EQ(r.text, want);
    const sweep::Result again = sweep::sweep("Map99_1.yaml", r.text, sweep::Before::Swept, sweep::Only::Together, {}, shell);
    EXPECT_EQ(again.fault, "");
    EXPECT_FALSE(again.counts.changed());
    // The fold's proof is the tables': the file after reads as the file before with the fold
    // made in them, not as the file before.
    EXPECT_NE(sweep::differs(sweep::read("Map99_1.yaml", head + chains, true), sweep::read("Map99_1.yaml", r.text, true)), "");
    // The last chain of a section goes with the section.
    const sweep::Result alone = sweep::sweep(
        "Map99_1.yaml",
        "class: Map99_1\ntalks:\n  go:\n    - {ja: あ。, en: A., do: [{chain: solo}]}\n# Side moves.\nchains:\n  solo:\n"
        "    - [{move: a, to: [1, 2], seconds: 1}]\n",
        sweep::Before::Swept, sweep::Only::Together);
    EXPECT_EQ(alone.text, "class: Map99_1\ntalks:\n  go:\n    - {ja: あ。, en: A., do: [{move: a, to: [1, 2], seconds: 1, together: true}]}\n");
}

}  // namespace
}  // namespace test
}  // namespace ril
