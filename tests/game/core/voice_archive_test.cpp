// Voice archives: the address of each archive and unpacking one into the data folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/settings.hpp"
#include "game/core/VoiceDownload.hpp"
#include "support/temp_dir.hpp"
#include "voice_zip.hpp"

using namespace ril;
using ril_test::files_in;
using ril_test::make_zip;
using ril_test::read_bytes;
using ril_test::write_bytes;

namespace {

// Clears the settings on every way out of the test, failed assertions included, so a pattern set
// here can't reach other tests.
struct SettingsGuard {
    ~SettingsGuard() { engine::clear_settings(); }
};

TEST(VoiceArchive, AddressTakesTheNumberAtTheFirstPercentD) {
    SettingsGuard guard;
    struct Case {
        const char* pattern;
        int n;
        const char* address;
    } cases[] = {
        {"http://127.0.0.1:8080/voice%d.zip", 3, "http://127.0.0.1:8080/voice3.zip"},
        {"http://h/v/%d/voice%d.zip", 14, "http://h/v/14/voice%d.zip"},
        {"http://h/%s%n%x/voice%d.zip", 1, "http://h/%s%n%x/voice1.zip"},  // nothing else is formatted
        {"http://h/voice.zip", 2, "http://h/voice.zip"},
    };
    // With 14, the pattern with two "%d" changes only in the first place and keeps the second as
    // plain text; a pattern without one comes back unchanged.
    for (const auto& c : cases) {
        engine::set_setting("voice_archive_url", c.pattern);
        EXPECT_EQ(voice_archive_address(c.n), c.address) << c.pattern;
    }
    // Removes the last pattern now, since the guard only acts at the end and the next check needs
    // the default address.
    engine::clear_settings();
    EXPECT_NE(voice_archive_address(5).find("5"), std::string::npos) << "the build's default has the number too";
}

// Gives each test its own root folder with the archive in.zip next to data/, so a file that lands
// outside the data folder shows up in the listing of the root.
class VoiceUnpack : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(root.file("data"));
        // Made in advance, so that a nested entry would have a place to land and can't fail merely
        // for want of a folder.
        std::filesystem::create_directory(root.file("data/sub"));
    }
    VoiceUnpackResult unpack(const std::string& zip_bytes) {
        write_bytes(root.file("in.zip"), zip_bytes);
        return unpack_voice_archive(root.file("in.zip"), folder);
    }
    std::set<std::string> data_files() {
        auto f = files_in(folder);
        // The listing includes the subfolder made in SetUp, which isn't an unpacked file.
        f.erase("sub");
        return f;
    }

    testsupport::TempDir root;
    // Ends in a slash, because file names are appended to it directly. It is built from root and
    // so has to be declared after it.
    std::string folder = root.file("data/");
};

TEST_F(VoiceUnpack, OnlyPlainVoiceFilesAreWrittenAndNothingOutsideTheFolder) {
    // "voice/" has 6 characters and ".mp3" has 4, so 390 letters make an entry name of 400. The
    // 252 letters used further down give a file name of 256, one more than the usual limit of 255.
    const std::string long_name(390, 'n');
    auto r = unpack(make_zip({
        {"voice/", ""},
        {"voice/event1_1.mp3", "one"},
        {"voice/../escaped.mp3", "x"},
        {"voice/sub/nested.mp3", "x"},
        {"voice/" + long_name + ".mp3", "x"},  // a 400-byte entry name
        {"voice/" + std::string(252, 'm') + ".mp3", "x"},  // longer than a file name may be
        {"other/event2_1.mp3", "x"},
        {"event3_1.mp3", "x"},
        {"vo", "x"},
        {"voice/ril.sqlite", "x"},
        {"voice/voice.zip", "x"},
        {"voice/.hidden.mp3", "x"},
        {"voice/a b.mp3", "x"},
        {"voice/..mp3", "x"},
        {"voice/event1_2.mp3", std::string(5000, 'v')},
    }));
    // Unsuitable entries are passed over and don't make the unpacking fail.
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.written, (std::vector<std::string>{"event1_1.mp3", "event1_2.mp3"}));
    EXPECT_EQ(data_files(), (std::set<std::string>{"event1_1.mp3", "event1_2.mp3"}));
    EXPECT_TRUE(files_in(folder + "sub").empty());
    // "voice/../escaped.mp3", joined to the data folder, would end up here beside in.zip.
    EXPECT_EQ(files_in(root.path()), (std::set<std::string>{"data", "in.zip"}));
    EXPECT_EQ(read_bytes(folder + "event1_1.mp3"), "one");
    EXPECT_EQ(read_bytes(folder + "event1_2.mp3"), std::string(5000, 'v'));
}

TEST_F(VoiceUnpack, FourHundredEntriesAtMost) {
    std::vector<ril_test::ZipFile> files;
    for (int i = 1; i <= 400; ++i) files.push_back({"voice/event9_" + std::to_string(i) + ".mp3", "v"});
    auto r = unpack(make_zip(files, false));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(data_files().size(), 400u);

    // Removes the 400 files of the first round, which would hide whether the second wrote
    // anything. The folder comes back without "sub", so its plain listing has to be empty.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    // One entry over the limit refuses the whole archive; the first 400 aren't kept.
    files.push_back({"voice/event9_401.mp3", "v"});
    r = unpack(make_zip(files, false));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(files_in(folder).empty());
}

TEST_F(VoiceUnpack, DamagedArchivesFailAndTakeTheirFilesBack) {
    const std::string good = ril_test::voice_archive(1);
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"garbage", "<html><body>502 Bad Gateway</body></html>"},
        {"cut in half", good.substr(0, good.size() / 2)},
        {"without its last bytes", good.substr(0, good.size() - 10)},
        {"bad checksum in the second entry", ril_test::zip_with_bad_checksum()},
    };
    // All rows unpack into the same folder, so a file left behind by one would show in the next.
    // In the checksum row the damage is in the second entry, so the first may already be on disk
    // and has to be removed again.
    for (const auto& c : cases) {
        auto r = unpack(c.bytes);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_TRUE(r.written.empty()) << c.what;
        EXPECT_TRUE(data_files().empty()) << c.what;
    }
}

}  // namespace
