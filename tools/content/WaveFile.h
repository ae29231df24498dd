#pragma once
// RIFF/WAVE bytes of 16-bit mono PCM, the plainest format every mixer reads.

#include <cstdint>
#include <vector>

namespace content {

class WaveFile {
public:
    // Samples are clamped to -1..1 before they are quantised.
    static std::vector<std::uint8_t> Pcm16Mono(const std::vector<float>& samples, int sampleRate);
};

}  // namespace content
