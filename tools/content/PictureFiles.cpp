/*
 * Encodes a picture by saving it to a temporary PNG, reading the bytes back and deleting the file.
 * The process id and picture id in the file name keep processes running at the same time from
 * overwriting each other's file.
 */
#include "tools/content/PictureFiles.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "engine/render/ImageWriter.h"

namespace content {

std::vector<std::uint8_t> PictureFiles::PngBytes(const engine::Texture& picture) {
    // The engine's writer only targets files, so go through a private temporary one.
    const auto path =
        std::filesystem::temp_directory_path() /
        ("pack-icon-" + std::to_string(::getpid()) + "-" + std::to_string(picture.Id()) + ".png");
    engine::ImageWriter::SavePng(picture, path);
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                    std::istreambuf_iterator<char>());
    file.close();
    // A failed removal is ignored, since the bytes are already in memory.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    // Also catches a file that could not be opened, because reading it yields no bytes.
    if (bytes.empty()) {
        throw std::runtime_error("cannot read back the encoded picture " + path.string());
    }
    return bytes;
}

}  // namespace content
