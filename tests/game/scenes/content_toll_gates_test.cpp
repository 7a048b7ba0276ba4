// Content rows for tolls and for gates that run along a row or column: what is read, the faults
// the check names.
#include <gtest/gtest.h>

#include "game/scenes/content/Check.hpp"
#include "game/scenes/content/Content.hpp"
#include "game/scenes/place/PlaceScene.hpp"

namespace ril::test {
namespace {

// Here the answers name rows by id instead of by number. The test checks both the name as stored
// and the line it resolves to.
TEST(ContentTollGates, AnswersAndGateRunsAreRead) {
    const char* text =
        "class: Map1\n"
        "gates:\n"
        "  - {column: [1237, ~, ~], tile: 2, open: \"map21flg != 0\"}\n"
        "talks:\n"
        "  toll:\n"
        "    lines:\n"
        "      - {ja: a, en: a}\n"
        "      - {do: [{ask: true}]}\n"
        "      - {id: paid, ja: b, en: b}\n"
        "      - {id: short, ja: c, en: c}\n"
        "    answers:\n"
        "      yes: {sound: se_btn.mp3, pay: 2000, set: {map21flg: 1}, to: paid, short: short}\n"
        "      no: short\n";
    content::PlaceContent c = content::parse_content("x/Map1.yaml", text);
    ASSERT_TRUE(c.errors.empty()) << c.errors[0];
    const content::TalkDef* t = c.talk("toll");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->rows.size(), 4u);
    ASSERT_EQ(t->answers.size(), 2u);
    const content::AnswerDef& yes = t->answers.at(1);
    ASSERT_EQ(yes.cases.size(), 1u);
    // line_of turns an id into a line counted from 1. The row that only asks has no id but is
    // counted, so paid is 3 and short is 4.
    EXPECT_EQ(t->line_of(yes.cases[0].to, false), 3);
    EXPECT_EQ(t->line_of(yes.short_to, true), 4);
    EXPECT_EQ(yes.pay, 2000);
    EXPECT_EQ(yes.sound, "se_btn.mp3");
    ASSERT_EQ(yes.keys.size(), 1u);
    EXPECT_EQ(yes.keys[0].key, "map21flg");
    // A bare `no: short` becomes one case whose target is the row id. In the yes answer, `short:
    // short` is the argument's name followed by a row that happens to have the same id.
    EXPECT_EQ(t->answers.at(2).cases.at(0).to, "short");
    EXPECT_EQ(t->answers.at(2).pay, 0);
    ASSERT_EQ(c.gates.size(), 1u);
    // A gate given by column is marked as a run, and its area is kept in `along`. The column's x
    // is 1237, and the open lower end reads as the largest int, so the gate has no end downwards.
    EXPECT_TRUE(c.gates[0].run);
    EXPECT_EQ(c.gates[0].along.x0, 1237);
    EXPECT_EQ(c.gates[0].along.y1, 2147483647);
}

TEST(ContentTollGates, FaultsAreNamedByLine) {
    const char* text =
        "class: Map1\n"
        "gates:\n"
        "  - {tile: 482, open: \"1\", row: [1, 90, 3], column: [1, 2, 3]}\n"
        "  - {tile: 484, open: \"kye18_1_1\", at: [1, 2]}\n"
        "talks:\n"
        "  toll:\n"
        "    lines:\n"
        "      - {id: a, ja: a, en: a}\n"
        "    answers:\n"
        "      yes: {pay: 10, to: a}\n"
        "      no: {to: a, short: nine, pay: 5, set: {nokey: 1}}\n";
    place::register_place_scenes();
    std::vector<std::string> f = content::check_content(content::parse_content("x/Map1.yaml", text));
    std::vector<std::string> want = {
        "x/Map1.yaml:3: a gate stands at a point, a row or a column",
        "x/Map1.yaml:10: a paying answer gives both pay: and short:",
        "x/Map1.yaml:4: unknown key \"kye18_1_1\" (not in the key catalogue)",
        "x/Map1.yaml:11: unknown key \"nokey\" (not in the key catalogue)",
        "x/Map1.yaml:11: talk \"toll\" answers with row \"nine\", which it has not",
    };
    EXPECT_EQ(f, want);
}

}  // namespace
}  // namespace ril::test
