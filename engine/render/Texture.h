#pragma once
// A picture in memory: straight-alpha RGBA8 pixels, top row first. The renderer uploads it to the
// GPU on first draw and again whenever Version() changes. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture {
public:
    Texture(int width, int height, std::vector<std::uint8_t> rgbaPixels, std::string name = {});
    // The renderer caches uploads by Id, so two textures must never share one: no copies.
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    Texture(Texture&&) = default;
    Texture& operator=(Texture&&) = default;

    static std::shared_ptr<Texture> Create(int width, int height, std::vector<std::uint8_t> rgba,
                                           std::string name = {});

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::string& Name() const { return _name; }
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    // Replaces the pixels (same or new size); bumps the version so the renderer re-uploads.
    void SetPixels(int width, int height, std::vector<std::uint8_t> rgbaPixels);
    std::uint64_t Version() const { return _version; }
    // Unique per texture for the renderer's upload cache.
    std::uint64_t Id() const { return _id; }

private:
    int _width;
    int _height;
    std::vector<std::uint8_t> _pixels;
    std::string _name;
    std::uint64_t _version = 1;
    std::uint64_t _id;
};

}  // namespace engine
