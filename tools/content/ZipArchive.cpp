/*
 * Collects named files in a sorted map and writes them out as one zip. Bytes makes a single pass
 * over the map, filling the output with local headers and data while building the central
 * directory in a second buffer. The directory is then appended, followed by the end record that
 * tells a reader where to find it. Nothing is cached, so entries can still be added after a call.
 */
#include "tools/content/ZipArchive.h"

#include <zlib.h>

#include <stdexcept>

namespace content {

namespace {

// 1980-01-01 00:00, the earliest time a zip can hold.
constexpr std::uint16_t FixedDosTime = 0;
// The day sits in the low 5 bits, the month in the next 4 and the years since 1980 above them.
constexpr std::uint16_t FixedDosDate = (1 << 5) | 1;
constexpr std::uint16_t VersionStored = 10;

// Zip fields are little-endian, so the low byte goes first on any machine: Put32 of 0x04034b50
// writes 50 4b 03 04.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

void PutText(std::vector<std::uint8_t>& out, const std::string& text) {
    out.insert(out.end(), text.begin(), text.end());
}

}  // namespace

void ZipArchive::Add(const std::string& name, std::vector<std::uint8_t> data) {
    // Names are checked before the map is touched, so a refused name leaves the archive as it was.
    if (name.empty() || name.front() == '/') {
        throw std::invalid_argument("zip entry name must be relative: \"" + name + "\"");
    }
    for (const char c : name) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would
        // pass the test.
        if (static_cast<unsigned char>(c) > 0x7E || c == '\\') {
            throw std::invalid_argument("zip entry name must be plain ASCII with '/': \"" + name +
                                        "\"");
        }
    }
    _entries[name] = std::move(data);
}

void ZipArchive::Add(const std::string& name, const std::string& text) {
    Add(name, std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::vector<std::uint8_t> ZipArchive::Bytes() const {
    std::vector<std::uint8_t> out;
    std::vector<std::uint8_t> directory;
    for (const auto& [name, data] : _entries) {
        // Taken before the local header is written, because the directory entry must point at that
        // header.
        const auto offset = static_cast<std::uint32_t>(out.size());
        const auto size = static_cast<std::uint32_t>(data.size());
        const auto crc =
            static_cast<std::uint32_t>(crc32(0, data.data(), static_cast<uInt>(data.size())));

        Put32(out, 0x04034b50);
        Put16(out, VersionStored);
        Put16(out, 0);  // flags
        Put16(out, 0);  // method: stored
        Put16(out, FixedDosTime);
        Put16(out, FixedDosDate);
        Put32(out, crc);
        // Compressed and uncompressed size are equal because the data is stored as it is.
        Put32(out, size);
        Put32(out, size);
        Put16(out, static_cast<std::uint32_t>(name.size()));
        Put16(out, 0);  // extra field length
        PutText(out, name);
        out.insert(out.end(), data.begin(), data.end());

        // Repeats the local header's values; the two must agree, as readers may use either.
        Put32(directory, 0x02014b50);
        Put16(directory, VersionStored);  // made by: MS-DOS attributes, version 1.0
        Put16(directory, VersionStored);
        Put16(directory, 0);
        Put16(directory, 0);
        Put16(directory, FixedDosTime);
        Put16(directory, FixedDosDate);
        Put32(directory, crc);
        Put32(directory, size);
        Put32(directory, size);
        Put16(directory, static_cast<std::uint32_t>(name.size()));
        Put16(directory, 0);  // extra field length
        Put16(directory, 0);  // comment length
        Put16(directory, 0);  // disk number
        Put16(directory, 0);  // internal attributes
        Put32(directory, 0);  // external attributes
        Put32(directory, offset);
        PutText(directory, name);
    }
    // Must be read before the directory is appended, while the size of `out` is still the
    // directory's start.
    const auto directoryOffset = static_cast<std::uint32_t>(out.size());
    out.insert(out.end(), directory.begin(), directory.end());

    Put32(out, 0x06054b50);
    Put16(out, 0);
    Put16(out, 0);
    // The count on this disk and the count in all; they match in a single-disk archive.
    Put16(out, static_cast<std::uint32_t>(_entries.size()));
    Put16(out, static_cast<std::uint32_t>(_entries.size()));
    Put32(out, static_cast<std::uint32_t>(directory.size()));
    Put32(out, directoryOffset);
    Put16(out, 0);  // comment length
    return out;
}

}  // namespace content
