#pragma once
// Pictures as they are shown: a texture's region resampled once to the size it is drawn at, in the
// target's pixel format, so that a frame copies it pixel for pixel. Each entry also knows what its
// pixels hold, so a wholly clear region is skipped, a one-colour region filled and an opaque one
// copied without blending. Least recently used entries go once the budget is exceeded, but never
// one that the last frame used: a screen that needs more keeps it rather than making its pictures
// again and again. A region
// may be prepared at two sizes in quick succession (a picture between two pixel positions); one
// whose shown size keeps changing beyond that (an animation) is not prepared again until its size
// holds.
// Main thread only; must not outlive its SDL renderer.

#include <SDL.h>

#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class ScaledImageCache {
public:
    enum class Content { Clear, Solid, Opaque, Translucent };
    struct Image {
        Content content = Content::Clear;
        SDL_Color solid{};               // Solid: the one colour
        SDL_Texture* texture = nullptr;  // Opaque and Translucent; null if it could not be made
        int width = 0;
        int height = 0;
    };

    // A size must hold this long before a region made twice lately is made again.
    static constexpr std::uint64_t SettleFrames = 8;
    // How long a region's two latest preparations count as recent.
    static constexpr std::uint64_t RecentFrames = 32;

    ScaledImageCache(SDL_Renderer* renderer, Uint32 pixelFormat, std::size_t byteBudget)
        : _renderer(renderer), _pixelFormat(pixelFormat), _byteBudget(byteBudget) {}
    ~ScaledImageCache();
    ScaledImageCache(const ScaledImageCache&) = delete;
    ScaledImageCache& operator=(const ScaledImageCache&) = delete;

    // `region` in texels, y down. Null while the region's shown size is still changing: the caller
    // then scales the texture itself, as it does when the picture could not be made or is beyond
    // ImageScaler's bounds (logged).
    // `frame` counts the renderer's frames. The pointer is valid until the next call.
    const Image* Get(const std::shared_ptr<Texture>& texture, Rect region, int width, int height,
                     std::uint64_t frame);
    // Frees the entries of textures that died, and least recently used ones not used since
    // `frame` while the cache is over its budget.
    void Sweep(std::uint64_t frame);
    std::size_t Bytes() const { return _bytes; }
    std::size_t Count() const { return _lru.size(); }

private:
    struct Key {
        std::uint64_t textureId;
        std::uint64_t version;
        Rect region;
        int width;
        int height;
        bool operator==(const Key&) const = default;
    };
    struct SourceKey {
        std::uint64_t textureId;
        Rect region;
        bool operator==(const SourceKey&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
        std::size_t operator()(const SourceKey& key) const;
    };
    struct Entry {
        Key key;
        std::weak_ptr<Texture> source;
        Image image;
        std::size_t bytes = 0;
        std::uint64_t usedAt = 0;  // frame
    };
    struct SizeHistory {
        std::weak_ptr<Texture> source;
        int width = 0;  // the size asked for last, since `requestedSince`
        int height = 0;
        std::uint64_t requestedSince = 0;
        int made = 0;  // preparations so far, the latest two at these frames
        std::uint64_t madeAt[2] = {0, 0};
    };

    bool IsSettling(const std::shared_ptr<Texture>& texture, Rect region, int width, int height,
                    std::uint64_t frame);
    Entry Make(const std::shared_ptr<Texture>& texture, const Key& key) const;
    void Free(Entry& entry);
    void Evict(std::uint64_t keptFrom);

    SDL_Renderer* _renderer;
    Uint32 _pixelFormat;
    std::size_t _byteBudget;
    std::size_t _bytes = 0;
    std::list<Entry> _lru;  // most recent first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> _index;
    std::unordered_map<SourceKey, SizeHistory, KeyHash> _sizes;
};

}  // namespace engine
