/*
 * Builds a complete zip file in memory as a string. ZipArchive makes one pass over the entries,
 * growing the local records and the central directory side by side, then joins them and adds the
 * end record. Put lays down each numeric field and Crc32 supplies each entry's checksum.
 */
#pragma once
// A small zip archive (entries stored, not compressed) for fixtures of add-on files.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testfiles {

namespace detail {

// Bit-by-bit CRC-32 as zip uses it, low bit first. Empty content gives ~0xFFFFFFFF = 0.
inline std::uint32_t Crc32(const std::string& data) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (unsigned char c : data) {
        crc ^= c;
        for (int bit = 0; bit < 8; ++bit) {
            // The subtraction makes a mask: all ones when the low bit is 1, so the polynomial is
            // mixed in, and zero when it is 0.
            crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
        }
    }
    return ~crc;
}

// Appends the lowest `bytes` bytes, low byte first, as zip requires: 0x04034b50 in 4 bytes comes
// out as 50 4b 03 04. `bytes` must not exceed 4, the width of `value`.
inline void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

}  // namespace detail

// Name and content of each entry, in order.
inline std::string ZipArchive(const std::vector<std::pair<std::string, std::string>>& entries = {
                                  {"manifest.json", "{}"}}) {
    std::string archive;
    std::string directory;
    for (const auto& [name, content] : entries) {
        const std::uint32_t crc = detail::Crc32(content);
        const auto size = static_cast<std::uint32_t>(content.size());
        // Taken before the local header is appended, because the directory must point at the
        // header's signature, not at the content.
        const auto offset = static_cast<std::uint32_t>(archive.size());
        detail::Put(archive, 0x04034b50, 4);
        detail::Put(archive, 20, 2);  // version needed
        detail::Put(archive, 0, 2);   // flags
        detail::Put(archive, 0, 2);   // stored
        detail::Put(archive, 0, 4);   // time and date
        detail::Put(archive, crc, 4);
        // Written twice, as compressed and plain size, which are equal for a stored entry.
        detail::Put(archive, size, 4);
        detail::Put(archive, size, 4);
        detail::Put(archive, static_cast<std::uint32_t>(name.size()), 2);
        detail::Put(archive, 0, 2);
        archive += name;
        archive += content;

        detail::Put(directory, 0x02014b50, 4);
        detail::Put(directory, 20, 2);  // made by
        detail::Put(directory, 20, 2);  // needed
        detail::Put(directory, 0, 2);
        detail::Put(directory, 0, 2);
        detail::Put(directory, 0, 4);
        detail::Put(directory, crc, 4);
        detail::Put(directory, size, 4);
        detail::Put(directory, size, 4);
        detail::Put(directory, static_cast<std::uint32_t>(name.size()), 2);
        detail::Put(directory, 0, 2);  // extra
        detail::Put(directory, 0, 2);  // comment
        detail::Put(directory, 0, 2);  // disk
        detail::Put(directory, 0, 2);  // internal attributes
        detail::Put(directory, 0, 4);  // external attributes
        detail::Put(directory, offset, 4);
        directory += name;
    }
    // Where the local records end. For the default entry that is 30 + 13 + 2 = 45; with 59
    // directory bytes and a 22-byte end record the archive is 126 bytes.
    const auto directoryAt = static_cast<std::uint32_t>(archive.size());
    archive += directory;
    detail::Put(archive, 0x06054b50, 4);
    detail::Put(archive, 0, 2);
    detail::Put(archive, 0, 2);
    detail::Put(archive, static_cast<std::uint32_t>(entries.size()), 2);
    detail::Put(archive, static_cast<std::uint32_t>(entries.size()), 2);
    detail::Put(archive, static_cast<std::uint32_t>(directory.size()), 4);
    detail::Put(archive, directoryAt, 4);
    detail::Put(archive, 0, 2);
    return archive;
}

}  // namespace testfiles
