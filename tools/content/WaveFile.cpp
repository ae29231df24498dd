#include "tools/content/WaveFile.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace content {
namespace {

void Append(std::vector<std::uint8_t>& bytes, std::string_view tag) {
    // Byte by byte: GCC 12 at -O3 takes a ranged insert here for an overflow (-Wstringop-overflow).
    for (const char letter : tag) {
        bytes.push_back(static_cast<std::uint8_t>(letter));
    }
}

void AppendLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
    }
}

}  // namespace

std::vector<std::uint8_t> WaveFile::Pcm16Mono(const std::vector<float>& samples, int sampleRate) {
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(44 + dataSize);
    Append(bytes, "RIFF");
    AppendLittleEndian(bytes, 36 + dataSize, 4);
    Append(bytes, "WAVEfmt ");
    AppendLittleEndian(bytes, 16, 4);        // format chunk size
    AppendLittleEndian(bytes, 1, 2);         // PCM
    AppendLittleEndian(bytes, 1, 2);         // mono
    AppendLittleEndian(bytes, rate, 4);      // frames per second
    AppendLittleEndian(bytes, rate * 2, 4);  // bytes per second
    AppendLittleEndian(bytes, 2, 2);         // bytes per frame
    AppendLittleEndian(bytes, 16, 2);        // bits per sample
    Append(bytes, "data");
    AppendLittleEndian(bytes, dataSize, 4);
    for (const float sample : samples) {
        const auto value =
            static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        AppendLittleEndian(bytes, static_cast<std::uint16_t>(value), 2);
    }
    return bytes;
}

}  // namespace content
