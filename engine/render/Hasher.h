#pragma once
// Mixes values into a 64-bit hash, eight bytes at a time. For noticing changes and keying caches,
// not for security. Values are hashed by their bytes: give it only types without padding.

#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace engine {

class Hasher {
public:
    template <class T>
    requires std::is_trivially_copyable_v<T> Hasher& Add(const T& value) {
        return AddBytes(&value, sizeof value);
    }
    Hasher& AddText(std::string_view text) {
        Add(text.size());
        return AddBytes(text.data(), text.size());
    }
    Hasher& AddBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        while (size >= 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes, 8);
            Mix(word);
            bytes += 8;
            size -= 8;
        }
        if (size > 0) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes, size);
            Mix(word ^ (static_cast<std::uint64_t>(size) << 56));
        }
        return *this;
    }
    std::uint64_t Value() const {
        std::uint64_t h = _state;
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ULL;
        h ^= h >> 33;
        return h;
    }

private:
    void Mix(std::uint64_t word) {
        _state = (_state ^ word) * 0x9E3779B97F4A7C15ULL;
        _state ^= _state >> 29;
    }

    std::uint64_t _state = 0xcbf29ce484222325ULL;
};

}  // namespace engine
