#include "engine/render/ImageWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <functional>
#include <stdexcept>
#include <system_error>

namespace engine {
namespace {
using Encoder = std::function<int(SDL_Surface*, const char*)>;

void Save(const Texture& picture, const std::filesystem::path& path, const Encoder& encode) {
    const auto fail = [&](const std::string& reason) {
        throw std::runtime_error("cannot write picture " + path.string() + ": " + reason);
    };
    if (picture.Width() == 0 || picture.Height() == 0) {
        fail("the picture is empty");
    }
    if (path.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        if (error) {
            fail(error.message());
        }
    }
    // SDL only reads the pixels while saving; the cast does not let it write them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(picture.Pixels().data()), picture.Width(), picture.Height(), 32,
        picture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        fail(SDL_GetError());
    }
    std::filesystem::path partial = path;
    partial += ".part";
    const int result = encode(surface, partial.c_str());
    SDL_FreeSurface(surface);
    if (result != 0) {
        const std::string reason = IMG_GetError();
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        fail(reason);
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        fail(error.message());
    }
}
}  // namespace

void ImageWriter::SavePng(const Texture& picture, const std::filesystem::path& path) {
    Save(picture, path,
         [](SDL_Surface* surface, const char* file) { return IMG_SavePNG(surface, file); });
}

void ImageWriter::SaveJpeg(const Texture& picture, const std::filesystem::path& path, int quality) {
    Save(picture, path, [quality](SDL_Surface* surface, const char* file) {
        return IMG_SaveJPG(surface, file, quality);
    });
}

}  // namespace engine
