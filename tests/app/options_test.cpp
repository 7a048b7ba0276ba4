/*
 * Feeds argument lists to parse_options, which returns an optional result and fills err when it
 * refuses, then runs the host once with --check-content through string streams. One long list
 * covers the accepted spellings, an empty list the defaults, and a table of short lists the
 * refusals.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/host.hpp"
#include "app/options.hpp"

using ril::host::parse_options;

TEST(HostOptions, EveryOption) {
    std::string err;
    // A value may follow as the next argument or after '=', and repeats of --assets, --set and
    // --put add up in order instead of replacing each other.
    auto o = parse_options({"--assets", "a", "--assets=b", "--data", "/tmp/d", "--headless", "--replay", "r.txt",
                            "--shots", "out", "--timeline", "t.txt", "--seed", "42", "--scale", "0.5", "--start", "Map1:3", "--set",
                            "voice_url=http://127.0.0.1:8080/v/", "--set", "empty=", "--put", "story_flg=3", "--print-store", "--check-content"},
                           &err);
    ASSERT_TRUE(o) << err;
    EXPECT_EQ(o->assets, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(o->data, "/tmp/d");
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->replay, "r.txt");
    EXPECT_EQ(o->shots, "out");
    EXPECT_EQ(o->timeline, "t.txt");
    ASSERT_TRUE(o->seed);
    EXPECT_EQ(*o->seed, 42u);
    EXPECT_FLOAT_EQ(o->scale, 0.5f);
    EXPECT_EQ(o->start, "Map1:3");
    ASSERT_EQ(o->settings.size(), 2u);
    EXPECT_EQ(o->settings[0].first, "voice_url");
    EXPECT_EQ(o->settings[0].second, "http://127.0.0.1:8080/v/");  // the value keeps its '='-free rest
    EXPECT_EQ(o->settings[1].second, "");
    EXPECT_EQ(o->puts, (std::vector<std::pair<std::string, std::string>>{{"story_flg", "3"}}));
    EXPECT_TRUE(o->print_store);
    EXPECT_TRUE(o->check_content);
    EXPECT_FALSE(o->help);

    // No arguments is a valid call. The unset scale reads 0, which a user can't ask for, since
    // "--scale 0" is among the refusals below.
    auto d = parse_options({}, &err);
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->headless);
    EXPECT_FALSE(d->seed);
    EXPECT_EQ(d->scale, 0);
    EXPECT_TRUE(parse_options({"--help"}, &err)->help);
    EXPECT_TRUE(parse_options({"--version"}, &err)->version);
}

TEST(HostOptions, BadOptionsSayWhy) {
    // "--shots out" and "--timeline t.txt" are refused here alone but accepted above beside
    // --headless and --replay. The last two rows pass --headless, so the empty or absent timeline
    // value is itself under test.
    const std::vector<std::vector<std::string>> bad = {
        {"--frobnicate"}, {"--assets"}, {"--seed", "-1x"}, {"--seed", "ten"}, {"--scale", "0"},
        {"--scale", "big"}, {"--start", "Map1"}, {"--start", "Map1:x"}, {"--start", "../x:1"},
        {"--set", "novalue"}, {"--set", "=v"}, {"--put", "story_flg"}, {"--put", "=3"}, {"--put"}, {"--headless=1"}, {"--shots", "out"}, {"stray"},
        {"--timeline", "t.txt"}, {"--headless", "--timeline="}, {"--headless", "--timeline"},
    };
    for (const auto& args : bad) {
        std::string err;
        EXPECT_FALSE(parse_options(args, &err)) << args[0];
        EXPECT_FALSE(err.empty()) << args[0];
    }
}

namespace {
// `ril --check-content` reads the built-in content and exits: 0 and one summary line when clean.
TEST(HostOptions, CheckContentReportsTheBuiltInFilesClean) {
    std::ostringstream out, err;
    EXPECT_EQ(ril::host::run({"--check-content"}, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "content: no faults\n");
    EXPECT_EQ(err.str(), "");
}
}  // namespace
