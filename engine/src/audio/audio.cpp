/*
 * Sends the game's sound requests to one replaceable backend and, for music, effects and volumes,
 * writes a timeline line when a timeline is installed. Until another backend is set, requests go
 * to one that plays nothing and keeps them in a process-wide list. The backend is called before
 * the line is written because the line carries what it answers: the effect id, or the volume as it
 * now stands. The backend and the list are shared without a lock, so calls must not overlap
 * between threads.
 */
#include "engine/audio.hpp"

#include <algorithm>

#include "engine/files.hpp"
#include "engine/timeline.hpp"

namespace engine {

namespace {

// Only NaN differs from itself, and std::clamp would hand it back unchanged, so it is caught
// first: NaN gives 0, -0.5 gives 0, 1.7 gives 1.
float clamp01(float v) { return v != v ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

// The list stands outside the recorder, so it outlives a change of backend.
std::vector<AudioEvent>& events() {
    static std::vector<AudioEvent> e;
    return e;
}

// A long run asks for sounds at every change of place: only the latest ones are kept.
void record(AudioEvent ev) {
    auto& e = events();
    // Dropping the oldest quarter at once spares shifting the whole list for each new event. With
    // a limit of 1000, the next event first removes 250, then becomes the 751st.
    if (e.size() >= kAudioEventsKept) e.erase(e.begin(), e.begin() + static_cast<std::ptrdiff_t>(e.size() / 4));
    e.push_back(std::move(ev));
}

// Remembers what was asked, so headless runs and tests can see what would have played.
class RecordingAudio final : public AudioBackend {
public:
    void play_music(const std::string& name, bool loop) override {
        music_ = name;
        // An id of -1 marks an event that belongs to no started effect.
        record({"play_music", name, -1, music_volume_, loop});
    }
    void stop_music() override {
        music_.clear();
        record({"stop_music", "", -1, music_volume_});
    }
    void set_music_volume(float v) override {
        // Clamped before it is stored, so music_volume() and later events tell the volume in
        // force, not the one asked for.
        music_volume_ = clamp01(v);
        record({"music_volume", "", -1, music_volume_});
    }
    float music_volume() const override { return music_volume_; }
    int play_effect(const std::string& name) override {
        // Like the desktop: a sound with no file does not start (the request is still recorded).
        if (name.empty()) return -1;
        // Ids count up from 1 and a missing file uses none: found, missing, found gives 1, -1, 2.
        int id = find_asset(name) ? next_id_++ : -1;
        record({"play_effect", name, id, effects_volume_});
        return id;
    }
    void stop_effect(int id) override { record({"stop_effect", "", id, effects_volume_}); }
    void unload_effect(const std::string& name) override {
        record({"unload_effect", name, -1, effects_volume_});
    }
    void set_effects_volume(float v) override {
        effects_volume_ = clamp01(v);
        record({"effects_volume", "", -1, effects_volume_});
    }
    float effects_volume() const override { return effects_volume_; }
    void pause_all() override { record({"pause_all", "", -1, 0}); }
    void resume_all() override { record({"resume_all", "", -1, 0}); }

    const std::string& music() const { return music_; }

private:
    std::string music_;
    float music_volume_ = 1.0f;
    float effects_volume_ = 1.0f;
    int next_id_ = 1;
};

// Starts with a recorder and is never left empty, which lets audio_backend() dereference it
// without a test.
std::unique_ptr<AudioBackend>& backend_slot() {
    static std::unique_ptr<AudioBackend> b = std::make_unique<RecordingAudio>();
    return b;
}

}  // namespace

// Null brings in a fresh recorder, with volumes at 1 and ids from 1 again. The previous backend is
// destroyed here, so references got earlier from audio_backend() must not be kept across this
// call.
void set_audio_backend(std::unique_ptr<AudioBackend> backend) {
    backend_slot() = backend ? std::move(backend) : std::make_unique<RecordingAudio>();
}
AudioBackend& audio_backend() { return *backend_slot(); }

namespace {
// A voice is an effect played from the data folder (the downloaded voices).
bool is_voice(const std::string& name, std::string* inside) {
    std::string in = Timeline::in_data_folder(name);
    // The prefix is six characters long, so "$DATA/a/b.ogg" leaves "a/b.ogg" in *inside. When the
    // answer is false, *inside is untouched.
    if (in.rfind("$DATA/", 0) != 0) return false;
    *inside = in.substr(6);
    return true;
}
}  // namespace

void play_music(const std::string& name, bool loop) {
    audio_backend().play_music(name, loop);
    if (auto* tl = timeline()) tl->event("sound.music").add("name", name).add("loop", loop);
}
void stop_music() {
    audio_backend().stop_music();
    if (auto* tl = timeline()) tl->event("sound.music_stop");
}
void set_music_volume(float v) {
    audio_backend().set_music_volume(v);
    if (auto* tl = timeline()) tl->event("sound.music_volume").add("volume", music_volume());
}
float music_volume() { return audio_backend().music_volume(); }
int play_effect(const std::string& name) {
    const int id = audio_backend().play_effect(name);
    if (auto* tl = timeline()) {
        std::string voice;
        if (is_voice(name, &voice)) tl->event("sound.voice").add("name", voice).add("id", id);
        else tl->event("sound.effect").add("name", name).add("id", id);
    }
    return id;
}
void stop_effect(int id) {
    audio_backend().stop_effect(id);
    if (auto* tl = timeline()) tl->event("sound.effect_stop").add("id", id);
}
void unload_effect(const std::string& name) {
    audio_backend().unload_effect(name);
    if (auto* tl = timeline()) {
        std::string voice;
        // is_voice() fills voice before the choice is made, so the short name is ready when it is
        // picked.
        tl->event("sound.unload").add("name", is_voice(name, &voice) ? voice : name);
    }
}
void set_effects_volume(float v) {
    audio_backend().set_effects_volume(v);
    if (auto* tl = timeline()) tl->event("sound.effects_volume").add("volume", effects_volume());
}
float effects_volume() { return audio_backend().effects_volume(); }
void pause_all() { audio_backend().pause_all(); }
void resume_all() { audio_backend().resume_all(); }

// This is the live list: a later request may move or drop its entries, so copy what must last.
const std::vector<AudioEvent>& audio_events() { return events(); }
void clear_audio_events() { events().clear(); }

std::string current_music() {
    // Only the recorder can tell the name; with another backend, or with no music asked for, the
    // result is empty.
    if (auto* rec = dynamic_cast<RecordingAudio*>(backend_slot().get())) return rec->music();
    return {};
}

}  // namespace engine
