#pragma once
// Deterministic pseudo-random numbers for content generation: the same seed gives the same
// sequence on every machine and compiler (unlike the standard distributions).

#include <cstdint>
#include <string_view>

namespace content {

class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : _state(seed) {}

    // FNV-1a over the text, so seeds can be named ("sky-castle/picture-2").
    static std::uint64_t HashOf(std::string_view text) {
        std::uint64_t hash = 0xcbf29ce484222325ull;
        for (const char c : text) {
            hash ^= static_cast<std::uint8_t>(c);
            hash *= 0x100000001b3ull;
        }
        return hash;
    }

    // splitmix64 step.
    std::uint64_t Next() {
        std::uint64_t z = (_state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }

    float Range(float low, float high) { return low + (high - low) * Unit(); }

    // Uniform integer in [low, high].
    int Between(int low, int high) {
        const auto span = static_cast<std::uint64_t>(high - low + 1);
        return low + static_cast<int>(Next() % span);
    }

    bool Chance(float probability) { return Unit() < probability; }

private:
    std::uint64_t _state;
};

}  // namespace content
