// Scene content: an answer whose line a named hook of the class chooses, and the check's
// messages for the effects the first region's places brought (the rest, the coupon, a member
// standing on a point).
#include <gtest/gtest.h>

#include "game/scenes/content/Check.hpp"
#include "game/scenes/place/PlaceScene.hpp"

namespace ril::test {
namespace {

TEST(ContentCheck, HookChosenAnswersAndTheNewEffectsAreCheckedByLine) {
    const char* text =
        "class: Map4\n"
        "talks:\n"
        "  q:\n"
        "    lines:\n"
        "      - {id: ask, ja: x, en: y, do: [{ask: true}]}\n"
        "      - {id: two, ja: a, en: b, do: [{stay: 0}, {coupon: 7, music_back: bgm_f3.mp3}, {stand: member2, at: [1, 2]}]}\n"
        "      - {ja: a, en: b, do: [{stand: party, at: [1, 2]}, {stand: leader}]}\n"
        "    answers:\n"
        "      yes: {hook: tonic_check, 1: two, 2: seven}\n"
        "      no: {hook: nowhere, 1: ask}\n";
    place::register_place_scenes();
    content::PlaceContent c = content::parse_content("x/Map4.yaml", text);
    ASSERT_EQ(c.talks.count("q"), 1u);
    const content::TalkDef& q = c.talks.at("q");
    ASSERT_EQ(q.answers.count(1), 1u);
    EXPECT_EQ(q.answers.at(1).hook, "tonic_check");
    EXPECT_EQ(q.answers.at(1).by_result, (std::map<int, std::string>{{1, "two"}, {2, "seven"}}));
    std::vector<std::string> f = content::check_content(c);
    std::vector<std::string> want = {
        "x/Map4.yaml:7: stand is \"leader\", \"member2\", \"member3\" or \"member4\"",
        "x/Map4.yaml:7: stand needs \"at\"",
        "x/Map4.yaml:9: talk \"q\" answers with row \"seven\", which it has not",
        "x/Map4.yaml:10: hook \"nowhere\" is not registered by Map4",
    };
    EXPECT_EQ(f, want);
}

}  // namespace
}  // namespace ril::test
