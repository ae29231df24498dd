#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <cstdint>
#include <stdexcept>

#include "engine/audio/AudioSystem.h"
#include "engine/platform/BoundedFileReader.h"

namespace engine {

namespace {
// Far above any sound the app ships.
constexpr std::uint64_t MostSoundBytes = std::uint64_t{64} << 20;
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& path) {
    const BoundedFileReader::Result file = BoundedFileReader::TryRead(path, MostSoundBytes);
    if (file.problem == BoundedFileReader::Problem::Missing) {
        throw std::runtime_error("sound file " + path.string() + " is missing");
    }
    if (file.problem != BoundedFileReader::Problem::None) {
        throw std::runtime_error("cannot read sound " + path.string() + ": " + file.reason);
    }
    if (AudioSystem::IsSilent()) {
        return std::make_shared<AudioClip>(nullptr);
    }
    SDL_RWops* stream =
        SDL_RWFromConstMem(file.content.data(), static_cast<int>(file.content.size()));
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
