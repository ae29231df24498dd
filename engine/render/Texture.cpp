/*
 * Holds pixels whose buffer length matches the stated size, and gives each newly constructed
 * texture an id from a shared counter. SetPixels keeps the id and raises the version, which is how
 * caches notice new contents.
 */
#include "engine/render/Texture.h"

#include <atomic>
#include <stdexcept>

namespace engine {
namespace {
std::atomic<std::uint64_t> nextTextureId{1};

void CheckSize(int width, int height, const std::vector<std::uint8_t>& pixels) {
    // Negative sizes are refused before the casts, which would wrap them to huge values. A 2x3
    // picture needs 24 bytes; a zero size needs an empty buffer.
    if (width < 0 || height < 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        throw std::invalid_argument("texture pixel buffer does not match its size");
    }
}
}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgbaPixels, std::string name)
    : _width(width),
      _height(height),
      _pixels(std::move(rgbaPixels)),
      _name(std::move(name)),
      _id(nextTextureId++) {
    CheckSize(_width, _height, _pixels);
}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::vector<std::uint8_t> rgba,
                                         std::string name) {
    return std::make_shared<Texture>(width, height, std::move(rgba), std::move(name));
}

void Texture::SetPixels(int width, int height, std::vector<std::uint8_t> rgbaPixels) {
    // Checked before anything is assigned, so a throw leaves the old picture and version intact.
    CheckSize(width, height, rgbaPixels);
    _width = width;
    _height = height;
    _pixels = std::move(rgbaPixels);
    ++_version;
}

}  // namespace engine
