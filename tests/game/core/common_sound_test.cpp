// Music, effects and voices against a scripted audio backend.
#include <set>
#include <string>
#include <vector>

#include "common_test_util.hpp"
#include "engine/audio.hpp"
#include "engine/files.hpp"

namespace ril::test {

namespace {

// The tests call the music, effect and voice methods of `c` and compare what reached the audio
// backend with an expected list, then read the names and ids left in the store. A fake backend is
// handed to the engine in `SetUp` and appends one `Call` per recorded request to the fixture's
// `calls`. Whole lists are compared, so a missing, additional or reordered call fails a test.
// Effect ids travel as floats in `value`, which holds small whole numbers exactly.
struct Call {
    std::string what, name;
    float value = 0;
    bool operator==(const Call&) const = default;
};

// Records every call; plays an effect only when its file is in `playable`.
class FakeAudio final : public engine::AudioBackend {
public:
    // Points at the fixture's `calls` and must be set before the first recorded call, since it is
    // used without a null check.
    std::vector<Call>* log;
    std::set<std::string> playable;
    // Starting at 7 keeps a real id distinct from 0 and from the -1 of a failed play. The first
    // effect played gets 7, the next 8.
    int next_id = 7;

    void play_music(const std::string& n, bool loop) override { log->push_back({loop ? "loop" : "once", n}); }
    void stop_music() override { log->push_back({"stop_music", ""}); }
    void set_music_volume(float v) override { log->push_back({"music_volume", "", v}); }
    float music_volume() const override { return 0; }
    int play_effect(const std::string& n) override {
        // A file that is not in `playable` yields -1 and uses up no id, so the ids of later
        // effects do not shift.
        int id = playable.count(n) ? next_id++ : -1;
        log->push_back({"effect", n, static_cast<float>(id)});
        return id;
    }
    void stop_effect(int id) override { log->push_back({"stop_effect", "", static_cast<float>(id)}); }
    void unload_effect(const std::string& n) override { log->push_back({"unload", n}); }
    void set_effects_volume(float v) override { log->push_back({"effects_volume", "", v}); }
    float effects_volume() const override { return 0; }
    void pause_all() override {}
    void resume_all() override {}
};

}  // namespace

class SoundTest : public CommonTest {
protected:
    std::vector<Call> calls;
    // Not owned: the engine holds the backend, and the tests use this only to fill `playable`.
    FakeAudio* audio = nullptr;
    void SetUp() override {
        CommonTest::SetUp();
        auto a = std::make_unique<FakeAudio>();
        a->log = &calls;
        // The raw pointer has to be taken before the move, which leaves `a` null.
        audio = a.get();
        engine::set_audio_backend(std::move(a));
        engine::set_data_folder(std::string(RIL_BIN_DIR) + "/sound_test_data");
        // Read back from the engine because the voice tests append file names straight to it and
        // compare the result with the stored path.
        folder = engine::data_folder();
    }
    void TearDown() override {
        // The backend is withdrawn while `calls`, which it writes to, still exists.
        engine::set_audio_backend(nullptr);
        CommonTest::TearDown();
    }
    std::string folder;
};

TEST_F(SoundTest, MusicReplacesTheLastFileAndKeepsItOnStop) {
    c.bgm_select("bgm_f1.mp3");
    c.bgm_select("bgm_town.mp3");
    // The store starts empty, so the first selection unloads an empty name. The second unloads the
    // file that the first one stored under "bgmname".
    EXPECT_EQ(calls, (std::vector<Call>{{"unload", ""},
                                        {"music_volume", "", 0.4f},
                                        {"loop", "bgm_f1.mp3"},
                                        {"unload", "bgm_f1.mp3"},
                                        {"music_volume", "", 0.4f},
                                        {"loop", "bgm_town.mp3"}}));
    calls.clear();
    // "0" asks for silence: the music stops before its file is unloaded, and the stored name
    // stays.
    c.bgm_select("0");
    EXPECT_EQ(calls, (std::vector<Call>{{"stop_music", ""}, {"unload", "bgm_town.mp3"}}));
    EXPECT_EQ(get_string("bgmname"), "bgm_town.mp3");
}

TEST_F(SoundTest, EndingMusicPlaysOnce) {
    set_string("bgmname", "bgm_last.mp3");
    c.bgm_ending("bgm_end.mp3");
    // Unlike `bgm_select`, the ending stops the old music explicitly and sets the volume after
    // starting the new file.
    EXPECT_EQ(calls, (std::vector<Call>{{"stop_music", ""},
                                        {"unload", "bgm_last.mp3"},
                                        {"once", "bgm_end.mp3"},
                                        {"music_volume", "", 0.4f}}));
    EXPECT_EQ(get_string("bgmname"), "bgm_end.mp3");
}

TEST_F(SoundTest, EffectsReleaseTheirPredecessor) {
    audio->playable = {"se_btn.mp3", "se_kaidan.mp3"};
    c.se_select("se_btn.mp3");
    c.se_select("se_kaidan.mp3");
    EXPECT_EQ(calls, (std::vector<Call>{{"unload", ""},
                                        {"effects_volume", "", 0.7f},
                                        {"effect", "se_btn.mp3", 7},
                                        {"unload", "se_btn.mp3"},
                                        {"effects_volume", "", 0.7f},
                                        {"effect", "se_kaidan.mp3", 8}}));
    EXPECT_EQ(get_string("sename"), "se_kaidan.mp3");
}

TEST_F(SoundTest, VoiceFromTheDataFolderCutsThePreviousOne) {
    set_int("voice_event", 12);
    std::string line3 = folder + "event12_3.mp3", line4 = folder + "event12_4.mp3";
    audio->playable = {line3, line4};
    EXPECT_EQ(c.voice_select(3), 1);
    EXPECT_EQ(get_string("voicename"), line3);
    EXPECT_EQ(get_int("voiceid"), 7);
    calls.clear();
    EXPECT_EQ(c.voice_select(4), 1);
    // The stop must carry the 7 saved in "voiceid" by the first call. The new voice then gets 8
    // and plays at full volume.
    EXPECT_EQ(calls, (std::vector<Call>{{"unload", line3},
                                        {"stop_effect", "", 7},
                                        {"effects_volume", "", 1.0f},
                                        {"effect", line4, 8}}));
}

// `playable` is left empty, so the backend answers -1. The method returns 0 but still stores both
// the id and the file name.
TEST_F(SoundTest, VoiceThatCannotPlayIsStoredAsMinusOne) {
    set_int("voice_event", 2);
    EXPECT_EQ(c.voice_select(1), 0);
    EXPECT_EQ(get_int("voiceid"), -1);
    EXPECT_EQ(get_string("voicename"), folder + "event2_1.mp3");
    calls.clear();
    c.voice_select(1);
    EXPECT_EQ(calls[1], (Call{"stop_effect", "", -1}));  // the next call stops nothing real
}

TEST_F(SoundTest, VoicesOffPlayNothing) {
    // The id and name are seeded with recognisable values so that any write made while voices are
    // off would show.
    set_int("voice_cancel", 1);
    set_int("voiceid", 5);
    set_string("voicename", "x");
    EXPECT_EQ(c.voice_select(1), 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(get_int("voiceid"), 5);
    EXPECT_EQ(get_string("voicename"), "x");
}

}  // namespace ril::test
