/*
 * Get finds the entry for a texture's id and calls Upload when the recorded version differs from
 * the current one. Upload reuses the SDL texture while the size stays the same and replaces it
 * otherwise. Entries own their SDL textures but hold the source only weakly, so Sweep has to be
 * called now and then to release copies of dead ones.
 */
#include "engine/render/TextureCache.h"

#include <vector>

#include "engine/core/Log.h"

namespace engine {

TextureCache::~TextureCache() {
    for (auto& [id, entry] : _entries) {
        if (entry.gpu) {
            SDL_DestroyTexture(entry.gpu);
        }
    }
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<Texture>& texture) {
    if (!texture || texture->Width() == 0 || texture->Height() == 0) {
        return nullptr;
    }
    // A new entry starts at version 0 while textures start at 1, so the first request uploads.
    Entry& entry = _entries[texture->Id()];
    if (entry.version != texture->Version()) {
        entry.source = texture;
        // Recorded before the upload is tried, so a failure is not repeated on each draw but waits
        // for the next version.
        entry.version = texture->Version();
        if (!Upload(*texture, entry)) {
            Log::Error("cannot upload texture '" + texture->Name() + "' (" +
                       std::to_string(texture->Width()) + "x" + std::to_string(texture->Height()) +
                       "): " + SDL_GetError());
        }
    }
    return entry.gpu;
}

bool TextureCache::Upload(const Texture& texture, Entry& entry) {
    // An SDL texture cannot be resized, so a new size needs a new one. Clearing the pointer sends
    // the code into the creation branch and leaves no dangling handle if creation fails.
    if (entry.gpu && (entry.width != texture.Width() || entry.height != texture.Height())) {
        SDL_DestroyTexture(entry.gpu);
        entry.gpu = nullptr;
    }
    if (!entry.gpu) {
        entry.gpu = SDL_CreateTexture(_renderer, _pixelFormat, SDL_TEXTUREACCESS_STATIC,
                                      texture.Width(), texture.Height());
        if (!entry.gpu) {
            return false;
        }
        entry.width = texture.Width();
        entry.height = texture.Height();
        SDL_SetTextureBlendMode(entry.gpu, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.gpu, SDL_ScaleModeLinear);
    }
    // The same pitch serves both buffers, so the target format must also take four bytes per
    // pixel.
    const int pitch = texture.Width() * 4;
    std::vector<std::uint8_t> converted(texture.Pixels().size());
    return SDL_ConvertPixels(texture.Width(), texture.Height(), SDL_PIXELFORMAT_RGBA32,
                             texture.Pixels().data(), pitch, _pixelFormat, converted.data(),
                             pitch) == 0 &&
           SDL_UpdateTexture(entry.gpu, nullptr, converted.data(), pitch) == 0;
}

void TextureCache::Sweep() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.source.expired()) {
            if (it->second.gpu) {
                SDL_DestroyTexture(it->second.gpu);
            }
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
