#pragma once
// What the first bytes of a PNG or JPEG picture say about it, read without decoding: the format,
// the size in pixels and, for JPEG, whether the data goes on to the picture's end marker (a file
// cut short decodes to a half-grey picture without any complaint from the codec).

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

struct PictureHeader {
    enum class Format { Png, Jpeg };

    Format format = Format::Png;
    int width = 0;
    int height = 0;
    // False for JPEG data that stops before its end marker.
    bool complete = true;

    std::int64_t PixelCount() const { return static_cast<std::int64_t>(width) * height; }

    // None when the bytes do not start a PNG or JPEG picture whose size can be read; `problem`
    // then says why.
    static std::optional<PictureHeader> Read(std::span<const std::uint8_t> bytes,
                                             std::string* problem);
};

}  // namespace engine
