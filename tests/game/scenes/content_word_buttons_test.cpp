// Scene content: a question of word buttons, read in both languages, and the faults of a
// button list that mixes words with pictures or leaves a language out.
#include <gtest/gtest.h>

#include "game/scenes/content/Check.hpp"
#include "game/scenes/place/PlaceScene.hpp"

namespace ril::test {
namespace {

// One text holds a sound question and two bad ones. The parsed content is used although the text
// has faults, so errors are not asserted empty here: the good row must still be read in full.
TEST(ContentCheck, WordButtonsAreReadInBothLanguagesAndNeverMixedWithPictures) {
    const char* text =
        "class: Map4\n"
        "talks:\n"
        "  q:\n"
        "    - {do: [{choose: [{ja: w1, en: Weapon}, {ja: w2, en: Armor}]}], answers: {1: a, 2: a}}\n"
        "    - {id: a, ja: x, en: y, do: [{choose: [{ja: w1, en: Weapon}, no.png]}]}\n"
        "    - {ja: x, en: y, do: [{choose: [{ja: w1}]}]}\n";
    place::register_place_scenes();
    content::PlaceContent c = content::parse_content("x/Map4.yaml", text);
    ASSERT_EQ(c.talks.count("q"), 1u);
    const content::Effect& words = c.talks.at("q").rows.at(0).effects.at(0);
    // The two languages are kept as parallel lists, where the same index is the same button: w1
    // goes with Weapon, w2 with Armor.
    EXPECT_EQ(words.words_ja, (std::vector<std::string>{"w1", "w2"}));
    EXPECT_EQ(words.words_en, (std::vector<std::string>{"Weapon", "Armor"}));
    EXPECT_TRUE(words.pictures.empty());
    std::vector<std::string> f = content::check_content(c);
    std::vector<std::string> want = {
        "x/Map4.yaml:5: choose takes pictures or words, not both",
        "x/Map4.yaml:6: a word button needs ja and en",
    };
    EXPECT_EQ(f, want);
}

// Three rows cover a spacing that is given, one that is absent and one that is negative.
TEST(ContentCheck, AQuestionsSpacingIsReadAndNeverBelowZero) {
    const char* text =
        "class: Map4\n"
        "talks:\n"
        "  q:\n"
        "    - {do: [{choose: [yes.png, no.png], spacing: 50}], answers: {1: a, 2: a}}\n"
        "    - {id: a, ja: x, en: y, do: [{choose: [yes.png, no.png]}], answers: {1: b, 2: b}}\n"
        "    - {id: b, ja: x, en: y, do: [{choose: [yes.png, no.png], spacing: -5}]}\n";
    place::register_place_scenes();
    content::PlaceContent c = content::parse_content("x/Map4.yaml", text);
    ASSERT_EQ(c.talks.count("q"), 1u);
    EXPECT_EQ(c.talks.at("q").rows.at(0).effects.at(0).spacing, 50);
    // An absent spacing is stored as -1, which a file may not write itself because negative values
    // are refused. A written 0 therefore stays distinct from no spacing at all.
    EXPECT_EQ(c.talks.at("q").rows.at(1).effects.at(0).spacing, -1) << "absent: the yes/no buttons' smargin";
    std::vector<std::string> f = content::check_content(c);
    EXPECT_EQ(f, (std::vector<std::string>{"x/Map4.yaml:6: spacing should be 0 or more"}));
}

}  // namespace
}  // namespace ril::test
