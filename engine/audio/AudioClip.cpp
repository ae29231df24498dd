#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <stdexcept>
#include <system_error>

#include "engine/audio/AudioSystem.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        throw std::runtime_error("sound file " + path.string() + " is missing");
    }
    if (AudioSystem::IsSilent()) {
        return std::make_shared<AudioClip>(nullptr);
    }
    SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
    if (!stream) {
        throw std::runtime_error("cannot read sound " + path.string() + ": " + SDL_GetError());
    }
    // The stream is closed here rather than by the mixer, which leaks it when decoding fails.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 0);
    SDL_RWclose(stream);
    if (!chunk) {
        throw std::runtime_error("cannot decode sound " + path.string() + ": " + Mix_GetError());
    }
    return std::make_shared<AudioClip>(chunk);
}

AudioClip::~AudioClip() {
    // Mix_FreeChunk stops any channel still playing it.
    if (_chunk) {
        Mix_FreeChunk(_chunk);
    }
}

}  // namespace engine
