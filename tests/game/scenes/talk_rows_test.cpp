// Asking a live place which row of its talk shows, by the row's id, on a made-up place: the id's
// line differs by language, the last line is the last one read, and stepping to a row an answer
// led past fails.
#include "game/scenes/content/Content.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"
#include "talk_scene_fixture.hpp"

namespace ril {

struct RowProbecls : place::PlaceRecord {};

class RowProbe : public place::talk::TalkScene<RowProbe, RowProbecls> {
public:
    // Built on the first call and kept for the rest of the run, so the content of RowProbe has to
    // be put before a scene of this class is opened.
    static const place::PlaceDef& data() {
        static const place::PlaceDef d = [] {
            place::PlaceDef d;
            d.class_name = "RowProbe";
            d.map_id = 1;
            // The question row puts up the yes and no buttons.
            d.yes_no = true;
            place::apply_content(d, place::content_of("RowProbe"));
            return d;
        }();
        return d;
    }
};

namespace test {
namespace {

constexpr const char* kRowProbe = R"(class: RowProbe
spawns:
  - {entry: default, at: [697, 720], facing: 9}
spots:
  - {no: 1, at: [697, 765], talk: chat}
talks:
  chat:
    - {ja: ひとつ。, en: One.}
    - {en_only: true, en: "In English only."}
    - {id: middle, ja: ふたつ。, en: Two.}
    - {id: question, ja: "いく？", en: "Go?", do: [{ask: true}], answers: {yes: agreed, no: declined}}
    - {id: declined, ja: そうか。, en: I see.}
    - {do: [{close: true}]}
    - {id: agreed, ja: よし。, en: Good.}
)";

class TalkRows : public TalkSceneTest {
protected:
    void SetUp() override {
        TalkSceneTest::SetUp();
        // A static, so that the content is parsed and put once, however many tests run in the
        // process.
        static const bool put = content::put_content("RowProbe", content::parse_content("probe/RowProbe.yaml", kRowProbe));
        (void)put;
    }
    // Opens the place in one language and leaves its talk on the first line. The spot is one
    // square of 45 from the spawn, 720 + 45 = 765, so direction 9 brings it into reach once the
    // mark check has run.
    RowProbe* talk(bool en) {
        set_int("english", en ? 1 : 0);
        flush();
        RowProbe* p = open<RowProbe>(0, 0);
        p->pc_dir = 9;
        g.advance_seconds(1);
        EXPECT_EQ(p->kaiwa_no, 1);
        ok();
        return p;
    }
    void answer(const char* button) {
        ASSERT_TRUE(g.tap_picture(button));
        g.advance();
    }
};

TEST_F(TalkRows, ARowIsFoundByItsIdInTheLanguageInForce) {
    struct Case {
        bool en;
        int middle;
    };
    for (const Case c : {Case{false, 2}, Case{true, 3}}) {
        SCOPED_TRACE(c.en ? "en" : "ja");
        RowProbe* p = talk(c.en);
        ASSERT_EQ(p->kaiwa_cnt, 1);
        EXPECT_EQ(row_id(p), "");
        EXPECT_FALSE(on_last_line(p));
        ASSERT_TRUE(step_to(p, "middle"));
        EXPECT_EQ(p->kaiwa_cnt, c.middle);
        EXPECT_TRUE(step_to(p, "middle")) << "already there";
        ASSERT_TRUE(step_to(p, "question"));
        // An id that no row has fails without tapping on, so the question's buttons are still
        // there for the answer below.
        EXPECT_FALSE(step_to(p, "nowhere"));
        answer("yes.png");
        EXPECT_EQ(row_id(p), "agreed");
        EXPECT_TRUE(on_last_line(p)) << "the talk's last row";
        next();
        EXPECT_EQ(p->kaiwa_cnt, 0);
        EXPECT_EQ(row_id(p), "") << "closed";
        EXPECT_FALSE(on_last_line(p));
    }
}

TEST_F(TalkRows, TheLastLineIsTheLastReadAndARowPassedByIsNotReached) {
    RowProbe* p = talk(false);
    ASSERT_TRUE(step_to(p, "question"));
    answer("no.png");
    EXPECT_EQ(row_id(p), "declined");
    EXPECT_TRUE(on_last_line(p)) << "only the closing row follows";
    // The tap after declined meets the closing row, which sets kaiwa_cnt to 0 and ends the
    // stepping.
    EXPECT_FALSE(step_to(p, "agreed")) << "the talk closes first";
    EXPECT_EQ(p->kaiwa_cnt, 0);
}

}  // namespace
}  // namespace test
}  // namespace ril
