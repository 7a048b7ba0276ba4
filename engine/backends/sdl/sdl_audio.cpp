// Sound on SDL_mixer: music streamed from a file, effects loaded once as chunks and played on free
// channels. Effect ids are handed out here (a channel is reused; an id is not).
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/sdl_audio.hpp"

namespace engine {

namespace {

// ALSA's library prints its own errors on stderr (eight lines on a machine without a sound card)
// when the mixer opens it. The game is quiet by default and says under --log that there is no
// sound, so its handler is replaced with one that says nothing. SDL loads the library itself when
// it opens audio; loading it first (kept for the process's life) makes it the same instance.
void quiet_sound_library(const char*, int, const char*, int, const char*, ...) {}

void quiet_alsa() {
    void* alsa = ::dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    auto set_handler = reinterpret_cast<int (*)(Handler)>(::dlsym(alsa, "snd_lib_error_set_handler"));
    if (set_handler) set_handler(quiet_sound_library);
}

int mixer_level(float v) { return static_cast<int>(std::clamp(v != v ? 0.0f : v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

class SdlAudio final : public AudioBackend {
public:
    bool start() {
        quiet_alsa();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log("no sound: %s", SDL_GetError());
            return false;
        }
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
            log("no sound: %s", Mix_GetError());
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(32);
        channel_ids_.assign(32, -1);
        opened_ = true;
        return true;
    }

    ~SdlAudio() override {
        if (!opened_) return;
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void play_music(const std::string& name, bool loop) override {
        stop_music();
        auto path = locate(name);
        if (!path) return;
        music_ = Mix_LoadMUS(path->c_str());
        if (!music_) {
            warn_once(name, Mix_GetError());
            return;
        }
        Mix_VolumeMusic(mixer_level(music_volume_));
        if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) log("cannot play %s: %s", name.c_str(), Mix_GetError());
    }

    void stop_music() override {
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        music_ = nullptr;
    }

    void set_music_volume(float v) override {
        music_volume_ = std::clamp(v != v ? 0.0f : v, 0.0f, 1.0f);
        Mix_VolumeMusic(mixer_level(music_volume_));
    }
    float music_volume() const override { return music_volume_; }

    int play_effect(const std::string& name) override {
        Mix_Chunk* chunk = chunk_for(name);
        if (!chunk) return -1;
        int channel = Mix_PlayChannel(-1, chunk, 0);
        if (channel < 0) return -1;  // every channel busy
        Mix_Volume(channel, mixer_level(effects_volume_));
        if (static_cast<std::size_t>(channel) >= channel_ids_.size()) channel_ids_.resize(channel + 1, -1);
        int id = next_id_++;
        channel_ids_[channel] = id;
        channel_chunks_[channel] = chunk;
        return id;
    }

    void stop_effect(int id) override {
        if (id < 0) return;
        for (std::size_t ch = 0; ch < channel_ids_.size(); ++ch) {
            if (channel_ids_[ch] == id) {
                if (Mix_Playing(static_cast<int>(ch))) Mix_HaltChannel(static_cast<int>(ch));
                channel_ids_[ch] = -1;
            }
        }
    }

    void unload_effect(const std::string& name) override {
        auto it = chunks_.find(name);
        if (it == chunks_.end()) return;
        // A chunk must not be freed while a channel still plays it.
        for (auto& [ch, chunk] : channel_chunks_) {
            if (chunk == it->second) {
                Mix_HaltChannel(ch);
                channel_ids_[ch] = -1;
                chunk = nullptr;
            }
        }
        Mix_FreeChunk(it->second);
        chunks_.erase(it);
    }

    void set_effects_volume(float v) override {
        effects_volume_ = std::clamp(v != v ? 0.0f : v, 0.0f, 1.0f);
        Mix_Volume(-1, mixer_level(effects_volume_));
    }
    float effects_volume() const override { return effects_volume_; }

    void pause_all() override {
        Mix_Pause(-1);
        Mix_PauseMusic();
    }
    void resume_all() override {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }

private:
    std::optional<std::string> locate(const std::string& name) {
        auto path = find_asset(name);
        if (!path) warn_once(name, "not found");
        return path;
    }

    void warn_once(const std::string& name, const char* why) {
        if (warned_.insert(name).second) log("sound %s: %s", name.c_str(), why);
    }

    Mix_Chunk* chunk_for(const std::string& name) {
        auto it = chunks_.find(name);
        if (it != chunks_.end()) return it->second;
        auto path = locate(name);
        if (!path) return nullptr;
        Mix_Chunk* chunk = Mix_LoadWAV(path->c_str());
        if (!chunk) {
            warn_once(name, Mix_GetError());
            return nullptr;
        }
        chunks_[name] = chunk;
        return chunk;
    }

    bool opened_ = false;
    Mix_Music* music_ = nullptr;
    float music_volume_ = 1.0f;
    float effects_volume_ = 1.0f;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::vector<int> channel_ids_;
    std::map<int, Mix_Chunk*> channel_chunks_;
    std::set<std::string> warned_;
    int next_id_ = 1;
};

}  // namespace

std::unique_ptr<AudioBackend> make_sdl_audio_backend() {
    auto a = std::make_unique<SdlAudio>();
    if (!a->start()) return nullptr;
    return a;
}

}  // namespace engine
