// Faults a content file can hide from play: each injected alone into a copy of a built-in file,
// each refused by the check with the line it stands on.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/scenes/content/Check.hpp"
#include "game/scenes/place/PlaceScene.hpp"

namespace ril::test {
namespace {

// Reads a file by its path from the repository root, two folders above the fixtures. A file that
// can't be opened gives an empty text, which the test then reports as a text not found.
std::string source(const std::string& path) {
    std::ifstream f(std::string(RIL_FIXTURES) + "/../../" + path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// For each row the untouched file must pass the check, then one text is replaced in memory and the
// check must give one fault, at the line where the text stood. The files on disk are not written.
TEST(ContentFaults, EachInjectedFaultIsRefusedWithItsFileAndLine) {
    struct Case {
        const char* file;
        const char* was;  // a text found once in the file
        // The replacement must break one thing only, because a second fault of any kind fails the
        // case.
        const char* now;  // what it becomes
        // The start of the expected message, without its file and line. It may stop early, as the
        // row for Map48_1 does in the middle of its list of entries.
        const char* what;
    };
    const Case cases[] = {
        {"game/places/kawagoe/Map62_1.yaml", "  price: 15\n", "  price: -15\n", "the inn's price -15 is below 0"},
        {"game/places/kawagoe/Map62_1.yaml", "{no: 74, part: 1, at: [922, 1575], talk: staircase",
         "{no: 74, part: 1, talk: staircase",
         "the spot names no point (at:) and no person of number 74 stands in its part"},
        {"game/places/kawagoe/Map62_1.yaml", "{row: [2182, 2272, 3510], part: 1, to: self, entry: 2}",
         "{row: [2182, 2272, 3510], part: 1, to: self, entry: 18}",
         "the exit leads to entry 18 of Map62_1, which it does not define (its entries: 0 1 2 3 4 5 6 7 8 9 10 11 "
         "12 13 14 15 16 17 99)"},
        {"game/places/kawagoe/Map62_1.yaml", "{at: [697, 900], part: 2, to: self, entry: 1}",
         "{at: [697, 900], part: 2, to: Map63_1, entry: 555}", "the exit leads to entry 555 of Map63_1"},
        {"game/places/kawagoe/Map68_1.yaml", "entry: 126, set: {map68flg: 2, start_pos: 126}}",
         "entry: 126, set: {map68flg: 2, start_pos: 777}}", "the return opens entry 777 of Map68_1"},
        {"game/places/kawagoe/Map99_1.yaml", "do: [{shop: 2, stock: 231}]", "do: [{shop: 2, stock: 9999}]",
         "shop 2 has no stock 9999"},
        {"game/places/kawagoe/Map62_1.yaml", "at: [2002, 1575], picture: npc36.png", "at: [2002, 1575], picture: npc36.pgn",
         "picture \"npc36.pgn\" is not a .png or .jpg file"},
        // A story battle returns, and an opened scene is built, at the "start_pos" written before it.
        {"game/places/homeland/Map7_1.yaml", "map7flg: 1, start_pos: 4}}, {battle: story",
         "map7flg: 1, start_pos: 777}}, {battle: story",
         "the story battle returns to entry 777 of Map7_1, which it does not define (its entries: 0 1 2 3 4)"},
        // Where any entry without a row is built as the default one, a number written still names a
        // listed entry.
        {"game/places/minuma/Map48_1.yaml", "{set: {start_pos: 29}}, {battle: story, at: [1147, 1665]",
         "{set: {start_pos: 777}}, {battle: story, at: [1147, 1665]",
         "the story battle returns to entry 777 of Map48_1, which it does not define (its entries: 0 1 2 3 4 5 6 7"},
        {"game/places/sakura/Map26_1.yaml", "map26flg: 1, start_pos: 1}}, {window: hide}, {open: Map27_1",
         "map26flg: 1, start_pos: 777}}, {window: hide}, {open: Map27_1", "the scene opens at entry 777 of Map27_1"},
        {"game/places/minuma/Map48_1.yaml", "key: item48_1_16, at: [1012, 2205], sprite: true, item: 16}",
         "key: item48_1_16, at: [1012, 2205], sprite: true, item: 9999}", "the chest's item 9999 is in no item table"},
        {"game/places/kawagoe/Map62_1.yaml", "at: [472, 2835], money: 50,", "at: [472, 2835], money: -1850,",
         "a chest's money -1850 is below 0"},
        {"game/places/homeland/Map2_1.yaml", "{rest: 0}", "{rest: -5}", "rest's price -5 is below 0"},
        {"game/places/kita/Map21_1.yaml", "pay: 2000, set: {map21flg: 1}", "pay: -2000, set: {map21flg: 1}",
         "a payment cannot be negative (pay: -2000)"},
        {"game/places/colosseum/Map24_4.yaml", "at: [562, 1530], picture: npc16.png", "at: [562, 1530], picture: npcc16.png",
         "picture \"npcc16.png\" is drawn by no row of the picture table (tools/pictures/pictures.tsv)"},
        // The four rounds share their number; one left to its order would take another talk's.
        {"game/places/colosseum/Map24_4.yaml", "{talk: round1, no: 4}", "{talk: round1}",
         "talk \"round1\" takes number 4 by its order, and talk \"round2\" has it too: give its number (no:)"},
    };
    place::register_place_scenes();
    for (const Case& c : cases) {
        std::string text = source(c.file);
        // This offset serves both the line count and the replacement, so it is taken from the text
        // before it changes.
        const std::size_t at = text.find(c.was);
        ASSERT_NE(at, std::string::npos) << c.file << ": " << c.was;
        // A second match would leave it open which place the fault belongs to. The search starts
        // one character on, so even an overlapping match is found.
        ASSERT_EQ(text.find(c.was, at + 1), std::string::npos) << c.file << ": not once: " << c.was;
        // The clean result beforehand ties the fault found later to the replacement alone.
        ASSERT_TRUE(content::check_content(content::parse_content(c.file, text)).empty()) << c.file << " as it is";
        const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
        text.replace(at, std::string(c.was).size(), c.now);
        // The changed text is parsed under the same path, because that path opens the expected
        // message.
        std::vector<std::string> faults = content::check_content(content::parse_content(c.file, text));
        // Stopping here also protects the read of the first fault below; the message itself tests
        // for an empty list before it quotes one.
        ASSERT_EQ(faults.size(), 1u) << c.now << (faults.empty() ? "" : ": " + faults[0]);
        const std::string want = std::string(c.file) + ":" + std::to_string(line) + ": " + c.what;
        // Only as much of the fault as was expected is compared. A shorter fault yields its whole
        // text from substr and compares unequal, without throwing.
        EXPECT_EQ(faults[0].substr(0, want.size()), want) << c.now;
    }
}

}  // namespace
}  // namespace ril::test
