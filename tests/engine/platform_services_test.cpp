/*
 * Checks the platform layer: opening addresses, alerts, location, settings and logging. Calls pass
 * through the engine, which keeps its own record of them and also forwards them to an installed
 * handler, so the tests compare both sides. Location draws on settings or on a fake source, and
 * settings come from direct calls or the environment. All this state outlives a single test, so
 * the fixture clears it on both sides of each one.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/settings.hpp"

namespace {

class Platform : public ::testing::Test {
protected:
    void SetUp() override {
        engine::clear_platform_records();
        engine::clear_settings();
    }
    void TearDown() override {
        // The handler a test installs points at vectors local to that test's body, so it must not
        // stay installed for the next one.
        engine::set_platform_handler(nullptr);
        engine::clear_platform_records();
        engine::clear_settings();
    }
};

TEST_F(Platform, OnlyWebAddressesAreOpenedAndHandedToTheHandler) {
    // Ownership of the handler moves to the engine, so it writes through pointers into vectors
    // that the test keeps and can read afterwards.
    struct Handler : engine::PlatformHandler {
        std::vector<std::string>* opened;
        std::vector<std::string>* shown;
        void open_url(const std::string& url) override { opened->push_back(url); }
        void show_alert(const std::string& t, const std::string& m) override { shown->push_back(t + "|" + m); }
    };
    std::vector<std::string> opened, shown;
    auto h = std::make_unique<Handler>();
    h->opened = &opened;
    h->shown = &shown;
    engine::set_platform_handler(std::move(h));

    // The scheme is matched without regard to case, the host may not be empty, and a space or line
    // break anywhere refuses the whole address.
    const struct {
        const char* url;
        bool ok;
    } cases[] = {
        {"http://example.invalid/shop?id=3", true},
        {"https://example.invalid/map", true},
        {"HTTPS://example.invalid/", true},
        {"ftp://example.invalid/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"http://", false},
        {"http:///path", false},
        {"https://a b", false},
        {"https://example.invalid/\n--help", false},
        {" http://example.invalid/", false},
        {"", false},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        EXPECT_EQ(engine::open_url(c.url), c.ok) << c.url;
        // Accepted addresses are expected unchanged and in table order, so "HTTPS" keeps its
        // capitals; a refused one must reach neither the record nor the handler.
        if (c.ok) expected.push_back(c.url);
    }
    EXPECT_EQ(engine::opened_urls(), expected);
    EXPECT_EQ(opened, expected);

    engine::show_alert("Update", "A new version is out.");
    ASSERT_EQ(engine::alerts().size(), 1u);
    EXPECT_EQ(engine::alerts()[0].title, "Update");
    EXPECT_EQ(engine::alerts()[0].message, "A new version is out.");
    EXPECT_EQ(shown, std::vector<std::string>{"Update|A new version is out."});
}

TEST_F(Platform, LocationIsZeroUntilAFixAndAfterAReset) {
    EXPECT_EQ(engine::location_latitude(), 0.0);
    engine::location_start();
    EXPECT_EQ(engine::location_latitude(), 0.0);  // no source at all

    engine::set_setting("gps_latitude", "35.681236");
    engine::set_setting("gps_longitude", "139.767125");
    engine::location_start();
    EXPECT_DOUBLE_EQ(engine::location_latitude(), 35.681236);
    EXPECT_DOUBLE_EQ(engine::location_longitude(), 139.767125);
    engine::location_reset();
    EXPECT_EQ(engine::location_latitude(), 0.0);
    EXPECT_EQ(engine::location_longitude(), 0.0);

    // The latitude setting still holds 35.681236, yet latitude reads 0: one bad coordinate
    // discards the pair.
    engine::set_setting("gps_longitude", "east");  // unreadable: no fix rather than a wrong one
    engine::location_start();
    EXPECT_EQ(engine::location_latitude(), 0.0);

    engine::location_reset();
    // The last argument is the number of ticks before the fix. The tick ahead of location_start()
    // is not counted, the first one after it still reads 0, and the second brings 43.0.
    engine::set_fake_location(43.0, 141.35, 2);  // the fake wins over settings
    engine::location_tick();                     // not started: nothing counts
    engine::location_start();
    EXPECT_EQ(engine::location_latitude(), 0.0);
    engine::location_tick();
    EXPECT_EQ(engine::location_latitude(), 0.0);
    engine::location_tick();
    EXPECT_EQ(engine::location_latitude(), 43.0);
    EXPECT_EQ(engine::location_longitude(), 141.35);
}

TEST_F(Platform, SettingsComeFromCallsAndTheEnvironment) {
    EXPECT_FALSE(engine::setting("voice_url"));
    engine::set_setting("voice_url", "http://127.0.0.1:1/");
    EXPECT_EQ(engine::setting("voice_url"), "http://127.0.0.1:1/");
    ::setenv("RIL_SET_version_url", "http://127.0.0.1:2/version3.txt", 1);
    ::setenv("RIL_SET_", "nameless", 1);
    // One of the two variables counts: the prefix is cut off to give "version_url", and a variable
    // with nothing after the prefix is skipped.
    EXPECT_EQ(engine::load_settings_from_environment(), 1);
    EXPECT_EQ(engine::setting("version_url"), "http://127.0.0.1:2/version3.txt");
    ::unsetenv("RIL_SET_version_url");
    ::unsetenv("RIL_SET_");
    engine::clear_settings();
    EXPECT_FALSE(engine::setting("voice_url"));
}

TEST(Log, SilentUnlessEnabled) {
    ::testing::internal::CaptureStderr();
    engine::log("hidden %d", 1);
    engine::set_log_enabled(true);
    engine::log("shown %d %s", 2, "x");
    // The switch is global and would otherwise stay on for later tests.
    engine::set_log_enabled(false);
    std::string out = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(out.find("hidden"), std::string::npos);
    EXPECT_NE(out.find("shown 2 x"), std::string::npos);
}

}  // namespace
