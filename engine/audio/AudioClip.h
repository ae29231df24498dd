#pragma once
// A decoded sound (WAV or OGG) ready for one-shot playback. While the audio system is silent a
// clip holds no samples and plays nothing. Main thread only.

#include <filesystem>
#include <memory>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    // Throws std::runtime_error naming the file when it is missing or, with audio running,
    // cannot be decoded.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& path);

    explicit AudioClip(Mix_Chunk* chunk) : _chunk(chunk) {}
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Null while silent.
    Mix_Chunk* Chunk() const { return _chunk; }

private:
    Mix_Chunk* _chunk;
};

}  // namespace engine
