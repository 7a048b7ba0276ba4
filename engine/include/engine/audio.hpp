#pragma once
// Music and sound effects. The default backend only records what was asked of it (headless runs and
// tests); the desktop host installs the SDL_mixer backend.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void play_music(const std::string& name, bool loop) = 0;
    virtual void stop_music() = 0;
    virtual void set_music_volume(float v) = 0;  // 0..1
    virtual float music_volume() const = 0;
    virtual int play_effect(const std::string& name) = 0;  // id, -1 when it cannot play
    virtual void stop_effect(int id) = 0;
    virtual void unload_effect(const std::string& name) = 0;
    virtual void set_effects_volume(float v) = 0;  // 0..1, shared by every effect
    virtual float effects_volume() const = 0;
    virtual void pause_all() = 0;
    virtual void resume_all() = 0;
};

void set_audio_backend(std::unique_ptr<AudioBackend> backend);  // null restores the recorder
AudioBackend& audio_backend();

void play_music(const std::string& name, bool loop);
void stop_music();
void set_music_volume(float v);
float music_volume();
int play_effect(const std::string& name);
void stop_effect(int id);
void unload_effect(const std::string& name);
void set_effects_volume(float v);
float effects_volume();
void pause_all();
void resume_all();

// What the recording backend saw. kind is one of "play_music", "stop_music", "music_volume",
// "play_effect", "stop_effect", "unload_effect", "effects_volume", "pause_all", "resume_all";
// name is the sound (empty where none), id the effect id (-1 where none), volume the level set
// (or the volume in force for a play). A play_effect whose file is not found has id -1. Only the
// latest events are kept (at most kAudioEventsKept).
struct AudioEvent {
    std::string kind;
    std::string name;
    int id = -1;
    float volume = 1.0f;
    bool loop = false;  // play_music only
};
constexpr std::size_t kAudioEventsKept = 2048;
const std::vector<AudioEvent>& audio_events();
void clear_audio_events();
// The music the recorder is playing; empty after stop_music().
std::string current_music();

}  // namespace engine
