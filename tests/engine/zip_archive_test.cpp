/*
 * Exercises ZipArchive on good and damaged fixtures. The same archive is opened from disk and from
 * memory and must give the same listing and contents both ways. The second test takes one object
 * through a series of failures, each of which must leave an empty result and a telling message
 * without spoiling the next open. Listing and reading are checked separately because an archive
 * can list well and still hold unreadable data.
 */
#include <gtest/gtest.h>

#include "engine/files.hpp"

namespace {

const std::string kFixtures = RIL_FIXTURES;

std::string text(const std::vector<std::uint8_t>& v) { return std::string(v.begin(), v.end()); }

TEST(ZipArchive, WalksEntriesAndReadsStoredAndDeflatedOnes) {
    auto bytes = engine::read_file(kFixtures + "/voice_tiny.zip");
    ASSERT_TRUE(bytes);
    engine::ZipArchive from_file, from_memory;
    ASSERT_TRUE(from_file.open(kFixtures + "/voice_tiny.zip")) << from_file.error();
    ASSERT_TRUE(from_memory.open_memory(bytes->data(), bytes->size()));
    for (auto* zip : {&from_file, &from_memory}) {
        EXPECT_EQ(zip->global_entry_count(), 3);
        std::vector<engine::ZipEntryInfo> seen;
        EXPECT_TRUE(zip->for_each_entry([&](const engine::ZipEntryInfo& e) {
            seen.push_back(e);
            return true;
        }));
        ASSERT_EQ(seen.size(), 3u);
        EXPECT_EQ(seen[0].name, "event1_1.mp3");
        EXPECT_EQ(seen[0].uncompressed_size, 3u + 1024u);
        // Being smaller than its contents shows that this entry is compressed, so reading it goes
        // through inflation; the second entry covers the stored route.
        EXPECT_LT(seen[0].compressed_size, seen[0].uncompressed_size);
        EXPECT_EQ(seen[1].name, "event1_2.mp3");
        EXPECT_FALSE(seen[1].is_directory);
        EXPECT_TRUE(seen[2].is_directory);

        auto first = zip->read_entry("event1_1.mp3");
        ASSERT_TRUE(first) << zip->error();
        ASSERT_EQ(first->size(), 1027u);
        EXPECT_EQ(text(*first).substr(0, 3), "ID3");
        // Skips the three-byte tag and looks at the 256th byte after it. A value of 255 shows that
        // high bytes come through unchanged.
        EXPECT_EQ((*first)[3 + 255], 255);
        auto second = zip->read_entry("event1_2.mp3");
        ASSERT_TRUE(second);
        EXPECT_EQ(text(*second), "stored bytes");
    }
    // The callback answers true at 1 and false at 2, so the third entry is never visited. Stopping
    // early is no error, and the walk still returns true.
    int visited = 0;  // returning false stops the walk
    EXPECT_TRUE(from_file.for_each_entry([&](const engine::ZipEntryInfo&) { return ++visited < 2; }));
    EXPECT_EQ(visited, 2);
}

TEST(ZipArchive, DamagedArchivesGiveClearErrors) {
    engine::ZipArchive zip;
    EXPECT_FALSE(zip.open(kFixtures + "/no_such.zip"));
    EXPECT_NE(zip.error().find("no_such.zip"), std::string::npos);
    // After a failed open the count is -1, not 0, which sets it apart from an archive without
    // entries.
    EXPECT_EQ(zip.global_entry_count(), -1);
    EXPECT_FALSE(zip.read_entry("x"));

    EXPECT_FALSE(zip.open(kFixtures + "/tiny_csv.tmx"));
    EXPECT_NE(zip.error().find("not a zip"), std::string::npos) << zip.error();

    // Cut in half: the central directory at the end is gone.
    EXPECT_FALSE(zip.open(kFixtures + "/voice_truncated.zip"));
    EXPECT_NE(zip.error().find("voice_truncated.zip"), std::string::npos);

    // Damaged entry data: the directory is fine, reading the entry is not.
    ASSERT_TRUE(zip.open(kFixtures + "/voice_corrupt.zip")) << zip.error();
    // The walk needs only the directory, so it succeeds even though the first entry's data is
    // damaged.
    EXPECT_TRUE(zip.for_each_entry([](const engine::ZipEntryInfo&) { return true; }));
    EXPECT_FALSE(zip.read_entry("event1_1.mp3"));
    EXPECT_NE(zip.error().find("event1_1.mp3"), std::string::npos) << zip.error();
    // One failed read must not close the archive or block the entries after it.
    EXPECT_TRUE(zip.read_entry("event1_2.mp3")) << "an intact entry still reads";

    // The archive is still open here, so the message must blame the missing name, not the file.
    EXPECT_FALSE(zip.read_entry("absent.mp3"));
    EXPECT_NE(zip.error().find("no such entry"), std::string::npos);
}

}  // namespace
