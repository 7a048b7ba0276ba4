/*
 * Runs replay scripts, given as text, through parse_replay and inspects the events or the error
 * that come back. A script is read line by line: an "at" sets the time, and commands after it take
 * that time until the next one. Bad text yields no events at all, only a message that starts with
 * the line at fault.
 */
#include <gtest/gtest.h>

#include "engine/replay.hpp"

using engine::parse_replay;
using Kind = engine::ReplayEvent::Kind;

TEST(Replay, ParsesEveryCommandWithItsTime) {
    std::string err;
    auto r = parse_replay(
        "# demo\n"
        "at 1.5 tap 320 500\n"
        "tap yes.png   # same time\n"
        "at 2\n"
        "down 1 10 20\n"
        "move 1 11.5 -3\n"
        "at 2.25 up 1 12 20\n"
        "shot title-1\n"
        "\n"
        "at 3 quit",
        &err);
    ASSERT_TRUE(r) << err;
    // Ten lines give seven events: the comment, the lone "at 2" and the blank line add none.
    ASSERT_EQ(r->size(), 7u);
    const auto& e = *r;
    EXPECT_EQ(e[0].kind, Kind::Tap);
    EXPECT_DOUBLE_EQ(e[0].at, 1.5);
    EXPECT_FLOAT_EQ(e[0].x, 320);
    EXPECT_FLOAT_EQ(e[0].y, 500);
    EXPECT_EQ(e[1].kind, Kind::TapPicture);
    EXPECT_EQ(e[1].name, "yes.png");
    EXPECT_DOUBLE_EQ(e[1].at, 1.5);
    EXPECT_EQ(e[2].kind, Kind::Down);
    EXPECT_EQ(e[2].id, 1);
    EXPECT_DOUBLE_EQ(e[2].at, 2);
    EXPECT_FLOAT_EQ(e[3].y, -3);
    EXPECT_EQ(e[4].kind, Kind::Up);
    EXPECT_DOUBLE_EQ(e[4].at, 2.25);
    EXPECT_EQ(e[5].kind, Kind::Shot);
    EXPECT_EQ(e[5].name, "title-1");
    EXPECT_EQ(e[5].line, 8);
    EXPECT_EQ(e[6].kind, Kind::Quit);
    EXPECT_DOUBLE_EQ(e[6].at, 3);
    // An empty script is a success with no events, distinct from the empty optional of a failure.
    EXPECT_TRUE(parse_replay("", &err)->empty());
}

TEST(Replay, BadLinesNameTheirLine) {
    struct Case {
        const char* text;
        const char* line;
    } cases[] = {
        {"tap 1 2\njump 3", "replay line 2:"},
        {"at", "replay line 1:"},
        {"at soon tap 1 2", "replay line 1:"},
        {"at 2\nat 1", "replay line 2:"},           // time going back
        {"at -1 quit", "replay line 1:"},
        {"tap 1 2 3", "replay line 1:"},
        {"tap 1 x", "replay line 1:"},
        {"\n\ndown 1 2", "replay line 3:"},
        {"move x 1 2", "replay line 1:"},
        {"up -1 1 2", "replay line 1:"},
        {"tap nan 2", "replay line 1:"},
        {"shot ../../etc/passwd", "replay line 1:"},  // shot names stay inside the shots folder
        {"shot a/b", "replay line 1:"},
        {"shot", "replay line 1:"},
        {"quit now", "replay line 1:"},
        {"key", "replay line 1:"},
        {"tap 1 2\nkeyup  # no name", "replay line 2:"},
    };
    for (const auto& c : cases) {
        std::string err;
        EXPECT_FALSE(parse_replay(c.text, &err)) << c.text;
        // rfind with position 0 can match only at the start, so the message must begin with the
        // line number's prefix.
        EXPECT_EQ(err.rfind(c.line, 0), 0u) << c.text << " -> " << err;
    }
}

TEST(Replay, KeyLinesTakeTheRestOfTheLineAsTheKeyName) {
    std::string err;
    auto r = parse_replay("key Return\nat 1 keydown Keypad   Enter # comment\nkeyup Right", &err);
    ASSERT_TRUE(r) << err;
    ASSERT_EQ(r->size(), 3u);
    EXPECT_EQ((*r)[0].kind, Kind::Key);
    EXPECT_EQ((*r)[0].name, "Return");
    EXPECT_EQ((*r)[1].kind, Kind::KeyDown);
    // The run of spaces inside the name shrinks to one and the trailing comment is cut, which
    // leaves the name spelled as SDL spells it.
    EXPECT_EQ((*r)[1].name, "Keypad Enter");
    EXPECT_DOUBLE_EQ((*r)[1].at, 1);
    EXPECT_EQ((*r)[2].kind, Kind::KeyUp);
}
