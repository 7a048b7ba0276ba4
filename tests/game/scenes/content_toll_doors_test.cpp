// Content rows added for tolls, doors and generated-map tiles: what is read, and the faults the
// check names.
#include <gtest/gtest.h>

#include "game/scenes/content/Check.hpp"
#include "game/scenes/content/Content.hpp"
#include "game/scenes/place/PlaceScene.hpp"

namespace ril::test {
namespace {

// A text without faults goes through the parser alone, and the fields it fills are read back. The
// talk's second row holds only an effect and still counts, so the four rows make `to: 3` the row
// with b and `short: 4` the row with c.
TEST(ContentTollDoors, AnswersDoorsAndTilesAreRead) {
    const char* text =
        "class: Map1\n"
        "doors:\n"
        "  - {gid: 482, key: key18_1_1}\n"
        "tiles:\n"
        "  - {map: 1, column: [1237, ~, ~]}\n"
        "  - {gid: 482, at: [472, 2115]}\n"
        "talks:\n"
        "  toll:\n"
        "    lines:\n"
        "      - {ja: a, en: a}\n"
        "      - {do: [{ask: true}]}\n"
        "      - {ja: b, en: b}\n"
        "      - {ja: c, en: c}\n"
        "    answers:\n"
        "      yes: {sound: se_btn.mp3, pay: 2000, set: {map21flg: 1}, to: 3, short: 4}\n"
        "      no: 4\n";
    content::PlaceContent c = content::parse_content("x/Map1.yaml", text);
    // The streamed message is evaluated only when the assertion fails, so errors[0] is read only
    // when there is one.
    ASSERT_TRUE(c.errors.empty()) << c.errors[0];
    const content::TalkDef* t = c.talk("toll");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->rows.size(), 4u);
    ASSERT_EQ(t->answers.size(), 2u);
    // Answers are keyed by number from 1, not by position from 0: yes is 1 and no is 2.
    const content::AnswerDef& yes = t->answers.at(1);
    EXPECT_EQ(yes.to, 3);
    EXPECT_EQ(yes.short_line, 4);
    EXPECT_EQ(yes.pay, 2000);
    EXPECT_EQ(yes.sound, "se_btn.mp3");
    ASSERT_EQ(yes.keys.size(), 1u);
    EXPECT_EQ(yes.keys[0].key, "map21flg");
    // The short form `no: 4` gives just the line to go to, so its pay stays 0.
    EXPECT_EQ(t->answers.at(2).to, 4);
    EXPECT_EQ(t->answers.at(2).pay, 0);
    ASSERT_EQ(c.doors.size(), 1u);
    EXPECT_EQ(c.doors[0].gid, 482);
    ASSERT_EQ(c.tiles.size(), 2u);
    // `map: 1` fills the same field as `gid: 482` in the row below. In `column: [1237, ~, ~]` a
    // `~` leaves that end open, and the open far end reads as the largest int.
    EXPECT_EQ(c.tiles[0].gid, 1);
    EXPECT_EQ(c.tiles[0].where.x0, 1237);
    EXPECT_EQ(c.tiles[0].where.y1, 2147483647);
    EXPECT_EQ(c.tiles[1].gid, 482);
}

TEST(ContentTollDoors, FaultsAreNamedByLine) {
    const char* text =
        "class: Map1\n"
        "doors:\n"
        "  - {gid: 482}\n"
        "  - {gid: 484, key: kye18_1_1}\n"
        "tiles:\n"
        "  - {at: [1, 2], row: [1, 2, 3]}\n"
        "talks:\n"
        "  toll:\n"
        "    lines:\n"
        "      - {ja: a, en: a}\n"
        "    answers:\n"
        "      yes: {pay: 10, to: 1}\n"
        "      no: {to: 1, short: 9, pay: 5, set: {nokey: 1}}\n";
    place::register_place_scenes();
    std::vector<std::string> f = content::check_content(content::parse_content("x/Map1.yaml", text));
    std::vector<std::string> want = {
        "x/Map1.yaml:3: a door names its tile (gid) and its key",
        "x/Map1.yaml:6: a tile row has one area (at, row or column)",
        "x/Map1.yaml:12: a paying answer gives both pay: and short:",
        "x/Map1.yaml:4: unknown key \"kye18_1_1\" (not in the key catalogue)",
        "x/Map1.yaml:13: unknown key \"nokey\" (not in the key catalogue)",
        "x/Map1.yaml:8: talk \"toll\" answers 2 with line 9, past its 1 lines",
    };
    EXPECT_EQ(f, want);
}

}  // namespace
}  // namespace ril::test
