// Scene content: an answer whose line a named hook of the class chooses, and the check's
// messages for the effects the first region's places brought (the rest, the coupon, a member
// standing on a point).
#include <gtest/gtest.h>

#include "game/scenes/content/Check.hpp"
#include "game/scenes/place/PlaceScene.hpp"

namespace ril::test {
namespace {

// Reads small YAML texts with parse_content(), looks at the fields that came out, then compares
// the full message list of check_content(). Rows with faults are still parsed, so one text can
// serve both the good and the refused forms. The places are registered first because a hook is
// checked against the class that the text names. Messages carry line numbers of the text itself,
// so a line added to it shifts the expected ones.
TEST(ContentCheck, HookChosenAnswersAndTheNewEffectsAreCheckedByLine) {
    const char* text =
        "class: Map95_1\n"
        "talks:\n"
        "  q:\n"
        "    lines:\n"
        "      - {id: ask, ja: x, en: y, do: [{ask: true}]}\n"
        "      - {id: two, ja: a, en: b, do: [{stay: 0}, {coupon: 7, music_back: bgm_f3.mp3}, {stand: member2, at: [1, 2]}]}\n"
        "      - {ja: a, en: b, do: [{stand: party, at: [1, 2]}, {stand: leader}]}\n"
        "    answers:\n"
        "      yes: {hook: kst_check, 1: two, 2: seven}\n"
        "      no: {hook: nowhere, 1: ask}\n";
    place::register_place_scenes();
    content::PlaceContent c = content::parse_content("x/Map95_1.yaml", text);
    ASSERT_EQ(c.talks.count("q"), 1u);
    const content::TalkDef& q = c.talks.at("q");
    // Answers are keyed by choice, 1 for yes. Within one, each result of the hook leads to a row
    // id: 1 to "two" and 2 to "seven", a row that the talk lacks.
    ASSERT_EQ(q.answers.count(1), 1u);
    EXPECT_EQ(q.answers.at(1).hook, "kst_check");
    EXPECT_EQ(q.answers.at(1).by_result, (std::map<int, std::string>{{1, "two"}, {2, "seven"}}));
    std::vector<std::string> f = content::check_content(c);
    std::vector<std::string> want = {
        "x/Map95_1.yaml:7: stand is \"leader\", \"member2\", \"member3\", \"member4\" or \"target\"",
        "x/Map95_1.yaml:7: stand needs \"at\"",
        "x/Map95_1.yaml:9: talk \"q\" answers with row \"seven\", which it has not",
        "x/Map95_1.yaml:10: hook \"nowhere\" is not registered by Map95_1",
    };
    EXPECT_EQ(f, want);
}

// The same hook is accepted for Map95_1 above and refused for Map99_1 here, since registration
// counts by class.
TEST(ContentCheck, ATopUpAnswerAndItsEffectReadTheItemAndTheCount) {
    const char* text =
        "class: Map99_1\n"
        "talks:\n"
        "  q:\n"
        "    lines:\n"
        "      - {id: ask, ja: x, en: y, do: [{ask: true}]}\n"
        "      - {id: give, ja: a, en: b, do: [{top_up: 2, most: 3}, {top_up: 4}]}\n"
        "      - {id: full, ja: a, en: b}\n"
        "    answers:\n"
        "      yes: {top_up: [2, 3], 1: give, 3: full}\n"
        "      no: {top_up: 2, 1: ask}\n"
        "  r:\n"
        "    lines:\n"
        "      - {id: ask, ja: x, en: y, do: [{ask: true}]}\n"
        "    answers:\n"
        "      yes: {top_up: [2, 3], hook: kst_check, 1: ask}\n";
    place::register_place_scenes();
    content::PlaceContent c = content::parse_content("x/Map99_1.yaml", text);
    const content::AnswerDef& yes = c.talks.at("q").answers.at(1);
    EXPECT_EQ(yes.top_up_item, 2);
    EXPECT_EQ(yes.top_up_most, 3);
    // Result 2 is given no row, and the check reports nothing for that.
    EXPECT_EQ(yes.by_result, (std::map<int, std::string>{{1, "give"}, {3, "full"}}));
    const content::Effects& give = c.talks.at("q").rows[1].effects;
    ASSERT_EQ(give.size(), 2u);
    EXPECT_EQ(give[0].op, content::Op::TopUp);
    EXPECT_EQ(give[0].number, 2);
    EXPECT_EQ(give[0].most, 3);
    std::vector<std::string> want = {
        "x/Map99_1.yaml:10: top_up should be [ITEM, MOST]",
        "x/Map99_1.yaml:6: top_up needs \"most\"",
        "x/Map99_1.yaml:6: top_up names an item and a count (most) of 1 or more",
        "x/Map99_1.yaml:15: an answer is chosen by a hook or a top_up, not both",
        "x/Map99_1.yaml:15: hook \"kst_check\" is not registered by Map99_1",
    };
    EXPECT_EQ(content::check_content(c), want);
}

}  // namespace
}  // namespace ril::test
