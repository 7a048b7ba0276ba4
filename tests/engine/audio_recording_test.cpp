/*
 * Drives the engine's audio functions with and without an installed backend. With none, a recorder
 * answers the calls and keeps a list of events; an installed backend receives them in its place,
 * and nothing is recorded. Both are global state, as are the asset paths, so the fixture resets
 * them around each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "engine/audio.hpp"
#include "engine/files.hpp"
#include "support/temp_dir.hpp"

namespace {

class Audio : public ::testing::Test {
protected:
    void SetUp() override {
        engine::set_audio_backend(nullptr);
        engine::clear_audio_events();
        // The temporary stream closes at the end of the statement, so the file is on disk before
        // any sound is looked up. One byte is enough, because the recorder needs the file to
        // exist, not to hold real audio.
        std::ofstream(assets.file("se_kaidan.mp3")) << "x";
        engine::clear_asset_paths();
        engine::add_asset_path(assets.path());
    }
    void TearDown() override {
        engine::set_audio_backend(nullptr);
        engine::clear_asset_paths();
    }
    testsupport::TempDir assets;
};

TEST_F(Audio, TheRecorderSeesWhatPlayedWithItsVolume) {
    engine::set_music_volume(0.4f);
    engine::play_music("bgm_f1.mp3", true);
    EXPECT_EQ(engine::current_music(), "bgm_f1.mp3");
    engine::set_effects_volume(1.7f);  // clamped
    EXPECT_EQ(engine::effects_volume(), 1.0f);
    engine::set_effects_volume(-1.0f);
    EXPECT_EQ(engine::effects_volume(), 0.0f);
    engine::set_effects_volume(0.5f);
    int a = engine::play_effect("se_kaidan.mp3");
    int b = engine::play_effect("se_kaidan.mp3");
    EXPECT_GT(a, 0);
    EXPECT_NE(a, b);
    // An empty name is refused without an event, unlike a missing file, which is recorded with id
    // -1.
    EXPECT_EQ(engine::play_effect(""), -1);
    engine::stop_effect(a);
    engine::unload_effect("se_kaidan.mp3");
    engine::stop_music();
    EXPECT_EQ(engine::current_music(), "");

    const auto& ev = engine::audio_events();
    // One event for the music volume, one for the music, three for the effects volume, two for the
    // effects, then stop, unload and stop music make ten. Reading a volume or the current music
    // adds none.
    ASSERT_EQ(ev.size(), 10u);
    EXPECT_EQ(ev[1].kind, "play_music");
    EXPECT_EQ(ev[1].name, "bgm_f1.mp3");
    EXPECT_TRUE(ev[1].loop);
    EXPECT_FLOAT_EQ(ev[1].volume, 0.4f);
    EXPECT_EQ(ev[5].kind, "play_effect");
    EXPECT_EQ(ev[5].id, a);
    // Events carry the volume in force when the sound was asked for: effects take the effects
    // volume, music its own.
    EXPECT_FLOAT_EQ(ev[5].volume, 0.5f);
    EXPECT_EQ(ev[7].kind, "stop_effect");
    EXPECT_EQ(ev[7].id, a);
    EXPECT_EQ(ev[8].kind, "unload_effect");
    EXPECT_EQ(ev[9].kind, "stop_music");
    engine::clear_audio_events();
    EXPECT_TRUE(engine::audio_events().empty());
}

TEST_F(Audio, AnInstalledBackendReceivesTheCalls) {
    struct Silent : engine::AudioBackend {
        std::vector<std::string>* calls;
        void play_music(const std::string& n, bool) override { calls->push_back("music " + n); }
        void stop_music() override {}
        void set_music_volume(float) override {}
        float music_volume() const override { return 0.25f; }
        int play_effect(const std::string&) override { return -1; }  // e.g. a missing file
        void stop_effect(int) override {}
        void unload_effect(const std::string&) override {}
        void set_effects_volume(float) override {}
        float effects_volume() const override { return 0; }
        void pause_all() override { calls->push_back("pause"); }
        void resume_all() override {}
    };
    std::vector<std::string> calls;
    auto s = std::make_unique<Silent>();
    // Set before the move, since s is empty afterwards. The list belongs to the test, so it can be
    // read while the engine owns the backend.
    s->calls = &calls;
    engine::set_audio_backend(std::move(s));
    engine::play_music("battle_bgm4.mp3", false);
    engine::pause_all();
    EXPECT_EQ(engine::play_effect("efse1.mp3"), -1);
    // The 0.25 can only be the backend's answer, as no volume was set here.
    EXPECT_EQ(engine::music_volume(), 0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"music battle_bgm4.mp3", "pause"}));
    EXPECT_TRUE(engine::audio_events().empty());

    engine::set_audio_backend(nullptr);  // back to recording
    engine::play_music("bgm_d2.mp3", true);
    EXPECT_EQ(engine::current_music(), "bgm_d2.mp3");
}

TEST_F(Audio, TheRecorderStartsOnlySoundsWithAFileAndKeepsABoundedRecord) {
    EXPECT_EQ(engine::play_effect("se_none.mp3"), -1);
    ASSERT_EQ(engine::audio_events().size(), 1u);
    EXPECT_EQ(engine::audio_events()[0].name, "se_none.mp3");  // still seen as asked
    EXPECT_EQ(engine::audio_events()[0].id, -1);

    // A voice in a data folder given as a relative path is found: the folder is made absolute.
    testsupport::TempDir work;
    // The working directory belongs to the whole process, so it is saved here and put back before
    // the results are compared.
    char here[4096];
    ASSERT_NE(::getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(::chdir(work.path().c_str()), 0);
    engine::set_data_folder("rel-data");
    std::string folder = engine::data_folder();
    // An ofstream creates files but not folders, so the voice can be found only if set_data_folder
    // has already made the folder.
    std::ofstream(folder + "event3_1.mp3") << "x";
    int voice = engine::play_effect(folder + "event3_1.mp3");
    int missing = engine::play_effect(folder + "event3_2.mp3");
    ASSERT_EQ(::chdir(here), 0);
    // Compared after leaving the work folder: the stored path is absolute and ends in a slash,
    // which is why file names are appended to it directly.
    EXPECT_EQ(folder, work.path() + "/rel-data/");
    EXPECT_GT(voice, 0);
    EXPECT_EQ(missing, -1);
    engine::set_data_folder(work.path());

    for (int i = 0; i < 20000; ++i) engine::play_effect("se_kaidan.mp3");
    EXPECT_LE(engine::audio_events().size(), engine::kAudioEventsKept);
    EXPECT_EQ(engine::audio_events().back().kind, "play_effect");
    // The voice above already took an id, so after 20000 more effects the newest id lies beyond
    // 20000. Ids keep counting whatever the length of the record.
    EXPECT_GT(engine::audio_events().back().id, 20000);
}

}  // namespace
