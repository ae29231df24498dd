/*
 * Finds a picture's format and size from its raw bytes without decoding it. Read picks the parser
 * by the leading bytes, not by a file name. ReadPng takes the size from fixed offsets, while
 * ReadJpeg walks from segment to segment until the first scan and then searches for the end
 * marker. A refusal returns nothing and puts the reason in `problem`.
 */
#include "engine/render/PictureHeader.h"

#include <algorithm>
#include <array>
#include <limits>

namespace engine {
namespace {
constexpr std::array<std::uint8_t, 8> PngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t MarkerStart = 0xFF;
constexpr std::uint8_t StartOfImage = 0xD8;
constexpr std::uint8_t EndOfImage = 0xD9;
constexpr std::uint8_t StartOfScan = 0xDA;

// The caller must make sure that four bytes exist from `at` on. Each byte is widened to unsigned
// before shifting, so a leading byte of 0x80 or more does not reach an int's sign bit.
std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

int BigEndian16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (bytes[at] << 8) | bytes[at + 1];
}

std::optional<PictureHeader> Refuse(std::string* problem, std::string reason) {
    // `problem` may be null when the caller does not want the reason.
    if (problem) {
        *problem = std::move(reason);
    }
    return std::nullopt;
}

std::optional<PictureHeader> ReadPng(std::span<const std::uint8_t> bytes, std::string* problem) {
    // The signature, then the IHDR chunk: length, type, width, height.
    constexpr std::size_t HeaderEnd = 24;
    if (bytes.size() < HeaderEnd ||
        !std::equal(bytes.begin() + 12, bytes.begin() + 16, std::begin("IHDR"))) {
        return Refuse(problem, "the PNG header is cut short or damaged");
    }
    const std::uint32_t width = BigEndian32(bytes, 16);
    const std::uint32_t height = BigEndian32(bytes, 20);
    constexpr auto Largest = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
    // PNG sizes are unsigned 32-bit values; anything above the largest int is refused before the
    // casts below could turn it negative.
    if (width == 0 || height == 0 || width > Largest || height > Largest) {
        return Refuse(problem, "the PNG header gives an impossible size " + std::to_string(width) +
                                   "x" + std::to_string(height));
    }
    // `complete` is set from the header alone: for a PNG, nothing after the size is looked at
    // here.
    return PictureHeader{PictureHeader::Format::Png, static_cast<int>(width),
                         static_cast<int>(height), true};
}

// Frame headers that carry the size: SOF0 to SOF15 but DHT (C4), JPG (C8) and DAC (CC).
bool IsStartOfFrame(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// These markers have no length field after them. Reading one would take the following bytes for a
// length and lose the walk's place.
bool IsStandalone(std::uint8_t marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

std::optional<PictureHeader> ReadJpeg(std::span<const std::uint8_t> bytes, std::string* problem) {
    PictureHeader header{PictureHeader::Format::Jpeg, 0, 0, false};
    // Starts behind the two start-of-image bytes that Read has already matched.
    std::size_t at = 2;
    while (true) {
        if (at >= bytes.size() || bytes[at] != MarkerStart) {
            return Refuse(problem, "the JPEG header is cut short or damaged");
        }
        while (at < bytes.size() && bytes[at] == MarkerStart) {
            ++at;  // a marker may follow fill bytes
        }
        if (at >= bytes.size()) {
            return Refuse(problem, "the JPEG header is cut short or damaged");
        }
        const std::uint8_t marker = bytes[at++];
        if (IsStandalone(marker)) {
            continue;
        }
        if (marker == EndOfImage || at + 2 > bytes.size()) {
            return Refuse(problem, "the JPEG header is cut short or damaged");
        }
        const std::size_t length = static_cast<std::size_t>(BigEndian16(bytes, at));
        // The length counts its own two bytes, so less than 2 is impossible, and a segment must
        // end within the data. This also ensures that `at` moves forward each time round.
        if (length < 2 || at + length > bytes.size()) {
            return Refuse(problem, "the JPEG header is cut short or damaged");
        }
        if (IsStartOfFrame(marker)) {
            // The size fields end at byte 6 of the segment, so 7 bytes are the least that can be
            // read.
            if (length < 7) {
                return Refuse(problem, "the JPEG header is cut short or damaged");
            }
            // Behind the two length bytes and one precision byte comes the height, then the width.
            // A segment 00 11 08 01 E0 02 80 gives height 0x01E0 = 480 and width 0x0280 = 640.
            header.height = BigEndian16(bytes, at + 3);
            header.width = BigEndian16(bytes, at + 5);
        }
        // Leaves `at` on the scan's own header, where the search for the end begins.
        if (marker == StartOfScan) {
            break;
        }
        at += length;
    }
    // Still zero when no frame header came before the scan, or when it stated a zero size.
    if (header.width == 0 || header.height == 0) {
        return Refuse(problem, "the JPEG header gives no picture size");
    }
    // Inside the compressed data a 0xFF byte is always followed by 0x00 or a restart marker, so
    // the first FF D9 after the first scan is the picture's end.
    for (std::size_t i = at; i + 1 < bytes.size(); ++i) {
        if (bytes[i] == MarkerStart && bytes[i + 1] == EndOfImage) {
            header.complete = true;
            break;
        }
    }
    // A missing end marker is not refused here: `complete` stays false and the caller decides.
    return header;
}
}  // namespace

std::optional<PictureHeader> PictureHeader::Read(std::span<const std::uint8_t> bytes,
                                                 std::string* problem) {
    // The length is tested first, so data shorter than a signature is refused without being read
    // past its end.
    if (bytes.size() >= PngSignature.size() &&
        std::equal(PngSignature.begin(), PngSignature.end(), bytes.begin())) {
        return ReadPng(bytes, problem);
    }
    if (bytes.size() >= 2 && bytes[0] == MarkerStart && bytes[1] == StartOfImage) {
        return ReadJpeg(bytes, problem);
    }
    return Refuse(problem, "not a PNG or JPEG picture");
}

}  // namespace engine
