#include "tools/content/PictureFiles.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "engine/render/ImageWriter.h"

namespace content {

void PictureFiles::SaveJpeg(const engine::Texture& picture, const std::filesystem::path& path,
                            int quality) {
    const auto fail = [&](const std::string& reason) {
        throw std::runtime_error("cannot write picture " + path.string() + ": " + reason);
    };
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        fail(error.message());
    }
    // SDL only reads the pixels while saving; the cast does not let it write them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(picture.Pixels().data()), picture.Width(), picture.Height(), 32,
        picture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        fail(SDL_GetError());
    }
    const int result = IMG_SaveJPG(surface, path.c_str(), quality);
    SDL_FreeSurface(surface);
    if (result != 0) {
        fail(IMG_GetError());
    }
}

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
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    if (bytes.empty()) {
        throw std::runtime_error("cannot read back the encoded picture " + path.string());
    }
    return bytes;
}

}  // namespace content
