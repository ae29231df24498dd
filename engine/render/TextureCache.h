#pragma once
// GPU copies of engine textures for one SDL renderer, keyed by Texture::Id(), in the target's pixel
// format so that drawing them converts nothing. Uploads on first use and again when the texture's
// version changes; Sweep() frees copies whose texture has died.
// Main thread only; must not outlive its SDL renderer.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, Uint32 pixelFormat)
        : _renderer(renderer), _pixelFormat(pixelFormat) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The up-to-date GPU copy, or null when the texture is empty or the upload failed (logged
    // once per texture version).
    SDL_Texture* Get(const std::shared_ptr<Texture>& texture);
    void Sweep();
    std::size_t Size() const { return _entries.size(); }

private:
    struct Entry {
        std::weak_ptr<Texture> source;
        SDL_Texture* gpu = nullptr;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
    };

    bool Upload(const Texture& texture, Entry& entry);

    SDL_Renderer* _renderer;
    Uint32 _pixelFormat;
    std::unordered_map<std::uint64_t, Entry> _entries;
};

}  // namespace engine
