// Scene content: conditions, the check's messages on fixtures with one fault each, and the
// built-in files read clean.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/core/Keys.hpp"
#include "game/scenes/content/Check.hpp"
#include "game/scenes/place/PlaceScene.hpp"
#include "game/core/registry/SceneRegistry.hpp"

namespace ril::test {
namespace {

using content::Expr;
using content::SceneValues;

// Follows scene content from text to a list of faults. Expr turns a condition into something that
// can be evaluated against the game's keys and a SceneValues, parse_content() reads a place's YAML
// and notes errors by line, and check_content() returns the messages. Most comparisons take the
// whole list, so an extra message fails as surely as an absent one. Other tests join a shared
// file, resolve answers to row numbers, and scan the sources for dialogue that belongs in content
// files.
TEST(ContentExpr, EvaluatesKeysSceneValuesRangesAndLogic) {
    set_int("story_flg", 8);
    set_int("map3flg2", 1);
    SceneValues s;
    s.part = 2;
    s.dir = 3;
    s.pc_x = -1592;
    struct Case {
        const char* text;
        // A comparison gives 1 or 0, but a bare key gives its own value, so "story_flg" is 8. A
        // key that was never set reads as 0. In the longest case 8 >= 9 fails, $part 2 > 1 holds
        // and map3flg2 is 1, which makes 1.
        int value;
    } cases[] = {
        {"story_flg == 8", 1},         {"story_flg != 8", 0},           {"story_flg < 8 || map3flg2", 1},
        {"$part == 2 && !map3flg2", 0}, {"$dir in 1..4", 1},              {"$dir in 5..8", 0},
        {"$pc_x == -1592", 1},          {"(story_flg >= 9 || $part > 1) && map3flg2 == 1", 1},
        {"unset_key == 0", 1},          {"story_flg", 8},                {"!(story_flg <= 7)", 1},
    };
    for (const Case& c : cases) {
        std::string error;
        Expr e = Expr::parse(c.text, error);
        ASSERT_EQ(error, "") << c.text;
        EXPECT_EQ(e.value(s), c.value) << c.text;
    }
}

// A refusal must do both: give a reason and leave the expression empty, so that no half-read
// condition can be evaluated. Text left over after a complete condition, as in "a == 1 )", is
// refused too.
TEST(ContentExpr, RefusesBrokenConditionsWithAReason) {
    for (const char* text : {"story_flg ==", "(story_flg == 1", "$nowhere == 1", "story_flg in 1", "a == 1 )", "#"}) {
        std::string error;
        Expr e = Expr::parse(text, error);
        EXPECT_NE(error, "") << text;
        EXPECT_TRUE(e.empty()) << text;
    }
}

// A file that cannot be opened gives an empty string and no error. A misspelt fixture folder
// therefore shows up as a wrong fault count or message in the caller.
std::string file_text(const std::string& path) {
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Each fixture holds a single fault and must give exactly one message, so a check that also
// complains about something else fails here.
TEST(ContentCheck, EachFixtureFailsWithItsFileLineAndFault) {
    struct Case {
        const char* folder;
        int line;
        const char* what;
    } cases[] = {
        {"missing_talk", 7, "spot 1 names talk \"goodbye\", which does not exist"},
        {"unknown_effect", 10, "unknown effect \"dance\""},
        {"unknown_key", 7, "unknown key \"stroy_flg\" (not in the key catalogue)"},
        {"unknown_exit", 5, "\"Field99\" is not in the place catalogue"},
        {"facing_without_exact", 7, "only an exact spot gives a facing"},
        {"no_english", 10, "the line has no English (en:)"},
        {"unquoted_break", 10, "ja holds a written \\n: quote the text so it breaks the line"},
        {"duplicate_talk", 7, "talk \"toll\" written twice"},
        {"duplicate_field", 4, "field \"facing\" written twice in spawns"},
        {"missing_brace", 8, "illegal block entry"},
        {"open_quote", 6, "end of map flow not found"},
        {"bad_pay", 11, "pay should be a whole number"},
        {"misspelt_short", 11, "unknown field \"shrt\" in an answer"},
        {"pay_out_of_range", 11, "pay 99999999999 is out of range (-2147483648 to 2147483647)"},
        {"answer_by_number", 6, "an answer names a row by its id, not by a line number (3)"},
        {"answer_nowhere", 6, "talk \"rest\" answers with row \"night\", which it has not"},
        {"loop_stalls", 7, "loop \"to_and_fro\": its step 2 ends in nothing that takes time, so the loop would stop there"},
        {"uncapped_key", 10, "uncapped lets gold pass its cap: the add names gold"},
        {"step_not_leader", 10, "only the leader takes a stand as a step"},
        {"cycle_unnumbered", 10, "figure circle cycles its frames, but its picture \"mj1.png\" has no %d to number them"},
        {"unreachable_row", 9,
         "no path reaches this row of talk \"rest\" (the row before leaves the talk and no answer leads here)"},
    };
    place::register_place_scenes();
    for (const Case& c : cases) {
        // This path is only the label that the messages begin with. The text is read through
        // RIL_FIXTURES, so the expected messages do not depend on where the tree lies.
        std::string file = std::string("tests/fixtures/content/") + c.folder + "/Map1.yaml";
        content::PlaceContent parsed = content::parse_content(file, file_text(std::string(RIL_FIXTURES) + "/content/" + c.folder + "/Map1.yaml"));
        std::vector<std::string> faults = content::check_content(parsed);
        // The count is asserted before the first message is read, as an empty list has none. It
        // also ends the loop, so the folders after a failing one are not tried.
        ASSERT_EQ(faults.size(), 1u) << c.folder << (faults.empty() ? "" : ": " + faults[0]);
        EXPECT_EQ(faults[0], file + ":" + std::to_string(c.line) + ": " + c.what);
    }
}

// A place is drawn from a tile map that its part rows or its shell's table name; a file with no
// form is no place yet (a place to come holding only its battle returns).
TEST(ContentCheck, APlaceNamesItsTileMap) {
    // Only the first text is at fault: it has a form, but neither a part row nor a table names a
    // tmx. The last text lacks the tile map as well, yet passes because it has no form.
    struct Case { const char* text; bool fault; } cases[] = {
        {"class: Map1\nform: {kind: town}\nspawns:\n  - {entry: default, at: [697, 720], facing: 9}\n", true},
        {"class: Map1\nform: {kind: town}\nparts:\n  - {part: 1, map: 1, tmx: map1.tmx}\n", false},
        {"class: Map1\nform: {kind: town}\ntables:\n  rooms:\n    - {tmx: map1.tmx, partner: 3}\n", false},
        {"class: Map1\nspawns:\n  - {entry: default, at: [697, 720], facing: 9}\n", false},
    };
    place::register_place_scenes();
    for (const Case& c : cases) {
        std::vector<std::string> f = content::check_content(content::parse_content("x/Map1.yaml", c.text));
        if (c.fault) {
            ASSERT_EQ(f.size(), 1u) << c.text;
            EXPECT_EQ(f[0], "x/Map1.yaml:2: the place names no tile map (give a part row its tmx)");
        } else {
            EXPECT_TRUE(f.empty()) << c.text << (f.empty() ? "" : f[0]);
        }
    }
}

// A class's folder is its region, so a class has one file under game/places/.
TEST(ContentCheck, AClassHasOneFile) {
    place::register_place_scenes();
    const char* text = "class: Map1\nform: {kind: town}\nparts:\n  - {part: 1, map: 1, tmx: map1.tmx}\n";
    EXPECT_TRUE(content::check_content(content::parse_content("game/places/world/Map1.yaml", text)).empty());
    // The same text passes under world and fails under kita, so the path alone makes the
    // difference. The message names the file that already holds the class.
    const std::vector<std::string> f =
        content::check_content(content::parse_content("game/places/kita/Map1.yaml", text));
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0], "game/places/kita/Map1.yaml:1: class \"Map1\" has another file, game/places/world/Map1.yaml");
}

// One text gathers many small mistakes, to show that reading goes on after each of them. Rows 6 to
// 10 stand directly under the talk's name, a shorter form than the one with a lines: field.
TEST(ContentCheck, RowsOfTheWrongShapeAreNamedByLine) {
    const char* text =
        "class: Map1\n"
        "spots:\n"
        "  - {no: 1, at: [652, 1800], talk: hi, lines: 3}\n"   // counts are never written
        "talks:\n"
        "  hi:\n"
        "    - {ja: x, en: y, do: [{music: a.mp3, seconds: 2}]}\n"
        "    - {ja: x, en: y, do: [{hook: nowhere}, {order: leader}]}\n"
        "    - {ja: x, en: y, who: nobody}\n"
        "    - {ja: x, en_only: true, ja_only: true}\n"
        "    - {ja: x, en: y, do: [{reload: 2, white: true}]}\n"  // white with no fade to show it
        "tables:\n"
        "  rooms:\n"
        "    - {tmx: a.tmx, partner: 3}\n"
        "    - [1, 2]\n"
        "    - {tmx: {x: 1}}\n"
        "parts:\n"
        "  - {part: 1, tmx: map1.tmx}\n"
        "walls:\n"
        "  - {tmx: [map1.tmx, mapl.tmx], row: [~, 652, 1800], code: -1}\n"
        "  - {part: 1}\n";
    place::register_place_scenes();
    std::vector<std::string> f = content::check_content(content::parse_content("x/Map1.yaml", text));
    std::vector<std::string> want = {
        "x/Map1.yaml:3: unknown field \"lines\" in spots",
        "x/Map1.yaml:19: code is a tile code (0: a free tile the map must reach)",
        "x/Map1.yaml:20: the wall has no area (at, row, column or box)",
        "x/Map1.yaml:6: effect \"music\" takes no argument \"seconds\"",
        "x/Map1.yaml:7: order needs \"z\"",
        "x/Map1.yaml:9: a line cannot be ja_only and en_only",
        "x/Map1.yaml:10: a fade through white needs \"fade\" seconds",
        "x/Map1.yaml:14: a row of a table should be a map",
        "x/Map1.yaml:15: a table's field should be a text",
        "x/Map1.yaml:19: wall names tile map \"mapl.tmx\", which no part row chooses",
        "x/Map1.yaml:7: hook \"nowhere\" is not registered by Map1",
        "x/Map1.yaml:8: unknown speaker \"nobody\" (not a party character nor in speakers:)",
    };
    EXPECT_EQ(f, want);
}

// Chest 1 holds both an item and a find, chest 2 records a key although it holds money, chest 3
// misspells hmj1 and chest 4 has no English. Chest 5 is the good example: a find may record keys
// and have monsters as well.
TEST(ContentCheck, AChestHoldsOneThingAndOnlyAStoryFindRecordsKeys) {
    const char* text =
        "class: Map1\n"
        "chests:\n"
        "  - {no: 1, talk: 1, key: item1_1_1, at: [652, 990], item: 4, found: {ja: x, en: y}}\n"
        "  - {no: 2, talk: 2, key: item1_1_2, at: [697, 990], money: 5, set: {hmj1: 1}}\n"
        "  - {no: 3, talk: 3, key: item1_1_3, at: [742, 990], found: {ja: x, en: y}, set: {hjm1: 1}}\n"
        "  - {no: 4, talk: 4, key: item1_1_4, at: [787, 990], found: {ja: x}}\n"
        "  - {no: 5, talk: 5, key: item1_1_5, at: [832, 990], found: {ja: x, en: y}, set: {hmj1: 1}, monsters: [220]}\n";
    std::vector<std::string> f = content::check_content(content::parse_content("x/Map1.yaml", text));
    std::vector<std::string> want = {
        "x/Map1.yaml:3: a chest holds an item, money or a story find",
        "x/Map1.yaml:4: only a story find (found) records keys",
        "x/Map1.yaml:6: a story find needs ja and en",
        "x/Map1.yaml:5: unknown key \"hjm1\" (not in the key catalogue)",
    };
    EXPECT_EQ(f, want);
}

// Each message becomes a failure of its own, so one run lists them all.
TEST(ContentCheck, TheBuiltInContentHasNoFault) {
    std::vector<std::string> faults = place::check_built_content();
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

}  // namespace
}  // namespace ril::test

namespace ril::test {
namespace {

// Scene text lives in content files: no source file of the places or the pattern holds a
// Japanese string or builds a conversation line with say(). Left out: the pattern's own line
// builders (the inn's lines come from the content; a monster chest's line pairs the shared
// Japanese text of Common with its English) and the placeholder of unbuilt scenes, which names
// them in the stored language.
TEST(ContentCheck, NoSceneSourceHoldsDialogue) {
    namespace fs = std::filesystem;
    // The fixtures folder lies two levels below the root of the tree, hence the two steps up.
    const fs::path root = fs::path(RIL_FIXTURES) / ".." / "..";
    const std::vector<std::string> not_moved = {"Script.hpp", "Chests.cpp", "Inn.cpp",
                                                // the placeholder's notice of an unbuilt place, no scene's line
                                                "SceneOpener.cpp"};
    for (const char* dir : {"game/places", "game/scenes"})
        for (const auto& e : fs::recursive_directory_iterator(root / dir)) {
            std::string ext = e.path().extension().string();
            if (ext != ".cpp" && ext != ".hpp") continue;
            std::string name = e.path().filename().string();
            bool skip = false;
            // Files are left out by name alone, in whichever folder of the two trees they lie.
            for (const std::string& n : not_moved) skip = skip || n == name;
            if (skip) continue;
            std::string text = file_text(e.path().string());
            bool japanese = false;
            // The bound keeps a whole three-byte character within the text, and it also makes a
            // text shorter than three bytes pass without a read.
            for (std::size_t i = 0; i + 2 < text.size(); ++i) {
                // The cast is needed because char may be signed, and 0xE3 would then compare as a
                // negative number. The mask lets second bytes 80 to 83 through: あ is E3 81 82.
                // Bytes that continue a character lie between 80 and BF, so the scan can go byte
                // by byte without taking one for a first byte.
                unsigned char a = static_cast<unsigned char>(text[i]);
                // Kana and the common kanji in UTF-8: E3 81-83 .., E4-E9 ..
                if ((a == 0xE3 && (static_cast<unsigned char>(text[i + 1]) & 0xFC) == 0x80) || (a >= 0xE4 && a <= 0xE9)) {
                    japanese = true;
                    break;
                }
            }
            EXPECT_FALSE(japanese) << e.path().string();
            // A plain text search: the letters count in a comment or at the end of a longer name
            // too.
            EXPECT_EQ(text.find("say("), std::string::npos) << e.path().string();
        }
}

}  // namespace
}  // namespace ril::test

namespace ril::test {
namespace {

// The values under with: fill the ${...} places of the shared file: price 120 reaches the inn's
// price and both questions, and yuugi 7 becomes the value of the first build key. The text itself
// has no talks, so hit_and_blow comes from the shared file.
TEST(ContentUse, ASharedFileJoinsWithItsParametersAndReportsWhatItLacks) {
    content::PlaceContent c = content::parse_content(
        "x/Probe.yaml", "class: Probe\nuse:\n  - {file: GameHall, with: {yuugi: 7, inn_talk: 3, inn_part: 2, price: 120}}\n");
    EXPECT_TRUE(c.errors.empty()) << (c.errors.empty() ? "" : c.errors[0]);
    ASSERT_TRUE(c.inn.present);
    EXPECT_EQ(c.inn.price, 120);
    EXPECT_EQ(c.inn.talk, 3);
    // Japanese prices are written in full-width digits.
    EXPECT_NE(c.inn.question_ja.find("１２０"), std::string::npos);
    EXPECT_NE(c.inn.question_en.find("120"), std::string::npos);
    ASSERT_EQ(c.build.size(), 1u);
    EXPECT_EQ(c.build[0].keys[0].value, 7);
    EXPECT_NE(c.talk("hit_and_blow"), nullptr);

    content::PlaceContent bad = content::parse_content(
        "x/Probe.yaml", "class: Probe\nuse:\n  - {file: GameHall, with: {yuugi: 7, inn_talk: 3, inn_part: 2}}\n"
                        "talks:\n  coins:\n    - {ja: あ, en: a}\n");
    // The messages are joined so that each can be searched for without relying on their order or
    // number. The second text leaves out price and defines a talk that the shared file also has.
    std::string all;
    for (const std::string& e : bad.errors) all += e + "\n";
    EXPECT_NE(all.find("game/places/shared/GameHall.yaml:"), std::string::npos) << all;
    EXPECT_NE(all.find("no value for ${price}"), std::string::npos) << all;
    EXPECT_NE(all.find("talk \"coins\" is given both"), std::string::npos) << all;
}

// Row numbers are counted per language. In Japanese the rows are start 1, question 2, rich 3, poor
// 4; in English the extra row takes 3 and moves rich to 4.
TEST(ContentAnswers, AQuestionRowLeadsByIdAndConditionInEachLanguage) {
    content::PlaceContent c = content::parse_content("x/Probe.yaml", R"(class: Probe
talks:
  t:
    - {id: start, ja: 一, en: one}
    - {do: [{ask: true}], answers: {yes: [{when: "coin >= 10", to: rich}, {to: poor}], no: start}}
    - {en_only: true, en: extra}
    - {id: rich, ja: 金持ち, en: rich}
    - {id: poor, ja: 貧乏, en: poor}
)");
    ASSERT_TRUE(c.errors.empty()) << c.errors[0];
    const content::TalkDef* t = c.talk("t");
    content::SceneValues v;
    set_int("coin", 10);
    // The arguments are the row, the choice (1 yes, 2 no), whether English is on, and the scene
    // values. With 10 coins the first condition holds and wins over the unconditional row after
    // it; with 9 the answer falls through to poor.
    EXPECT_EQ(t->answer(2, 1, false, v), 3);
    EXPECT_EQ(t->answer(2, 1, true, v), 4);
    set_int("coin", 9);
    EXPECT_EQ(t->answer(2, 1, false, v), 4);
    EXPECT_EQ(t->answer(2, 2, true, v), 1);
    EXPECT_EQ(t->answer(1, 1, false, v), 0);  // no question on that line
}

// The first step holds the accepted forms, and the three after it one refused value each. A
// refused value does not drop its step: steps[1] is still there, with once left false.
TEST(ContentCheck, MusicOnceAndAPartysRefillReadAndRefuseWhatTheyCannotBe) {
    const char* text =
        "class: Map1\n"
        "chains:\n"
        "  roll:\n"
        "    - [{music: sr1.mp3, once: true}, {refill: 0, only: mp}, {refill: 2}]\n"
        "    - [{music: sr2.mp3, once: twice}]\n"
        "    - [{refill: 0, only: both}]\n"
        "    - [{refill: 14}]\n";
    content::PlaceContent pc = content::parse_content("x/Map1.yaml", text);
    std::vector<std::string> want = {
        "x/Map1.yaml:5: once should be true or false",
        "x/Map1.yaml:6: refill only is hp or mp",
        "x/Map1.yaml:7: refill names a character 1-13, or 0 for the party",
    };
    EXPECT_EQ(content::check_content(pc), want);
    const content::ChainDef* roll = pc.chain("roll");
    ASSERT_NE(roll, nullptr);
    const content::Effects& first = roll->steps[0];
    ASSERT_EQ(first.size(), 3u);
    EXPECT_TRUE(first[0].once);
    EXPECT_EQ(first[1].number, 0);
    // The name field carries the "only" part of a refill, and stays empty when none is written.
    EXPECT_EQ(first[1].name, "mp");
    EXPECT_EQ(first[2].name, "");
    EXPECT_FALSE(roll->steps[1][0].once);
}

// A box is accepted on the caption and refused on the picture, and "by" is accepted only beside a
// move to the leader. The refused figure is still kept, which is why two are counted.
TEST(ContentCheck, ACaptionsBoxAndAMoveToTheLeaderReadAndRefuseWhatTheyCannotBe) {
    const char* text =
        "class: Map1\n"
        "figures:\n"
        "  - {name: card, caption: name, at: [0, 0], box: [700, 200], z: 7}\n"
        "  - {name: monk, picture: pc5_1.png, at: [0, 0], box: [10, 10]}\n"
        "texts:\n"
        "  name: {ja: x, en: y}\n"
        "chains:\n"
        "  card:\n"
        "    - [{move: card, to: leader, by: [-100, -200]}, {move: monk, to: [1, 2], by: [3, 4]}]\n";
    content::PlaceContent pc = content::parse_content("x/Map1.yaml", text);
    std::vector<std::string> want = {
        "x/Map1.yaml:4: only a caption has a box",
        "x/Map1.yaml:9: by offsets a move to: leader",
    };
    EXPECT_EQ(content::check_content(pc), want);
    ASSERT_EQ(pc.figures.size(), 2u);
    EXPECT_EQ(pc.figures[0].box, (content::Point2{700, 200}));
    const content::Effect& move = pc.chain("card")->steps[0][0];
    // A move to the leader has no fixed goal when it is read. It is marked by the flag, and the
    // offset is kept in "by" while the path stays empty.
    EXPECT_TRUE(move.to_leader);
    EXPECT_EQ(move.by, (content::Point2{-100, -200}));
    EXPECT_TRUE(move.path.empty());
}

}  // namespace
}  // namespace ril::test
