/*
 * Hashes the name into a seed, draws two 64-bit values for the sixteen bytes, overwrites the
 * version and variant bits and prints the result as hex. A change to the hash, the generator or
 * the byte order would change the UUID of every existing name.
 */
#include "tools/content/NameBasedUuid.h"

#include <array>
#include <cstdint>

#include "tools/content/SeededRandom.h"

namespace content {

std::string NameBasedUuid::From(std::string_view name) {
    // 128 bits from two independent 64-bit streams seeded by the name.
    SeededRandom random(SeededRandom::HashOf(name));
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t half = 0; half < 2; ++half) {
        const std::uint64_t value = random.Next();
        for (std::size_t i = 0; i < 8; ++i) {
            bytes[half * 8 + i] = static_cast<std::uint8_t>(value >> (56 - 8 * i));
        }
    }
    // Only the high bits are replaced: 0xAB in byte 6 becomes 0x4B, and 0xFF in byte 8 becomes
    // 0xBF.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);

    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        text += Hex[bytes[i] >> 4];
        text += Hex[bytes[i] & 0x0F];
    }
    return text;
}

}  // namespace content
