// Music, effects and voices. Each kind remembers its last file in the store and releases it before
// the next one plays.
#include <string>

#include "engine/audio.hpp"
#include "engine/files.hpp"
#include "game/core/Common.hpp"
#include "game/core/CommonTrace.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"

namespace ril {

namespace {
// The music level is set through its own call; effects and voices share the other one.
constexpr float kMusicVolume = 0.4f;
constexpr float kEffectsVolume = 0.7f;
// Voices play through the same effects volume as se_select, so each of the two sets its own level
// before it plays; otherwise the level of the last one would stay.
constexpr float kVoiceVolume = 1.0f;
}  // namespace

void Common::bgm_select(const std::string& file) {
    // The name "0" stops and unloads without starting anything; bgmname keeps the previous file's
    // name.
    if (file == "0") {
        engine::stop_music();
        engine::unload_effect(get_string(stored::bgmname));
        return;
    }
    engine::unload_effect(get_string(stored::bgmname));
    engine::set_music_volume(kMusicVolume);
    engine::play_music(file, true);
    set_string(stored::bgmname, file);
    flush();
}

void Common::bgm_ending(const std::string& file) {
    engine::stop_music();
    engine::unload_effect(get_string(stored::bgmname));
    engine::play_music(file, false);
    set_string(stored::bgmname, file);
    flush();
    engine::set_music_volume(kMusicVolume);
}

void Common::se_select(const std::string& file) {
    engine::unload_effect(get_string(stored::sename));
    engine::set_effects_volume(kEffectsVolume);
    engine::play_effect(file);
    set_string(stored::sename, file);
    flush();
}

int Common::voice_select(int line) {
    if (get_int(stored::voice_cancel) == 1) return 0;
    engine::unload_effect(get_string(stored::voicename));
    // voiceid holds the id saved by the previous call, so a voice still playing ends before the
    // next one starts.
    engine::stop_effect(get_int(stored::voiceid));
    std::string path = engine::data_folder() + key("event%d_%d.mp3", get_int(stored::voice_event), line);
    common_trace("fname %s", path.c_str());
    engine::set_effects_volume(kVoiceVolume);
    int id = engine::play_effect(path);
    common_trace("voiceid %d", id);
    set_string(stored::voicename, path);
    set_int(stored::voiceid, id);
    flush();
    // An id of -1 gives 0, the same answer as a cancelled voice, though name and id are stored by
    // then.
    return id != -1 ? 1 : 0;
}

}  // namespace ril
