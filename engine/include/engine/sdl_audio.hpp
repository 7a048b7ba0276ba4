#pragma once
// The desktop sound backend on SDL_mixer (linked only into engine_sdl).
#include <memory>

#include "engine/audio.hpp"

namespace engine {

// Opens the audio device; falls back to null when no device can be opened (the caller keeps the
// recorder then).
std::unique_ptr<AudioBackend> make_sdl_audio_backend();

}  // namespace engine
