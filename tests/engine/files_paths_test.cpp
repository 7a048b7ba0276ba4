/*
 * Creates real files in temporary folders and checks how the engine finds, writes, reads and
 * removes them. The search folders and the data folder are state held inside the engine, so the
 * first test clears the search list before and after use. The second follows one file from atomic
 * replacement to removal.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/files.hpp"
#include "support/temp_dir.hpp"

namespace {

TEST(Files, AssetsAreFoundInTheFirstFolderThatHasThem) {
    testsupport::TempDir a, b;
    std::ofstream(b.file("bgm_f1.mp3")) << "b";
    std::ofstream(a.file("npc2.png")) << "a";
    std::ofstream(b.file("npc2.png")) << "b";
    std::filesystem::create_directory(a.file("sub"));
    engine::clear_asset_paths();
    engine::add_asset_path(a.path());
    engine::add_asset_path(b.path() + "/");
    EXPECT_EQ(engine::asset_paths().size(), 2u);
    EXPECT_EQ(engine::find_asset("npc2.png"), a.file("npc2.png"));
    EXPECT_EQ(engine::find_asset("bgm_f1.mp3"), b.file("bgm_f1.mp3"));
    EXPECT_EQ(engine::find_asset(b.file("bgm_f1.mp3")), b.file("bgm_f1.mp3"));  // absolute as is
    // The name "sub" exists in the first folder but is a directory. Plain path joining would take
    // "sub/../npc2.png" to a real file, so its refusal shows that names climbing with ".." are
    // turned down.
    for (const char* name : {"missing.png", "", "sub", "../npc2.png", "sub/../npc2.png"}) {
        EXPECT_FALSE(engine::find_asset(name)) << name;
    }
    engine::clear_asset_paths();
    EXPECT_FALSE(engine::find_asset("npc2.png"));
}

TEST(Files, AtomicWritesReplaceWholeFilesAndLeaveNoTemporaries) {
    testsupport::TempDir dir;
    engine::set_data_folder(dir.path() + "/data");
    std::string folder = engine::data_folder();
    EXPECT_EQ(folder, dir.path() + "/data/");
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    std::string path = folder + "voice.zip";
    std::vector<std::uint8_t> big(100000, 7), small{1, 2, 3};
    ASSERT_TRUE(engine::write_file_atomic(path, big.data(), big.size()));
    // Three bytes replace 100000, so any tail left from the longer file would break the comparison
    // below.
    ASSERT_TRUE(engine::write_file_atomic(path, small.data(), small.size()));
    EXPECT_EQ(engine::read_file(path), small);
    EXPECT_TRUE(engine::file_exists(path));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);

    EXPECT_FALSE(engine::write_file_atomic(folder + "no/such/dir/x", small.data(), small.size()));
    EXPECT_TRUE(engine::remove_file(path));
    EXPECT_FALSE(engine::remove_file(path));
    EXPECT_FALSE(engine::file_exists(path));
    EXPECT_FALSE(engine::read_file(path));
    EXPECT_FALSE(engine::read_file(folder));  // a folder is not a file
}

}  // namespace
