#pragma once
// Rasterised text lines for one SDL renderer: white glyphs on transparent, tinted when drawn.
// Keyed by (text, weight, slant, output pixel size); least recently used lines are freed once the
// total pixel bytes exceed the budget, but never one that the current or the last frame used: a
// screen whose texts need more keeps them rather than rasterising them again every frame. Main
// thread only; must not outlive its SDL renderer.

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/render/FontLibrary.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TextRunCache {
public:
    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int ascent = 0;  // rows from the top of the texture to the baseline
        // Rows the glyphs' ink reaches above and below the baseline.
        int inkAbove = 0;
        int inkBelow = 0;
    };

    TextRunCache(SDL_Renderer* renderer, std::size_t byteBudget)
        : _renderer(renderer), _byteBudget(byteBudget) {}
    ~TextRunCache();
    TextRunCache(const TextRunCache&) = delete;
    TextRunCache& operator=(const TextRunCache&) = delete;

    // The line, rasterised on a miss; null for empty text or when rasterising fails (logged).
    // `frame` counts the renderer's frames. The pointer is valid until the next call.
    const Line* Get(FontLibrary& fonts, const std::string& utf8, FontWeight weight, FontSlant slant,
                    int pixelSize, std::uint64_t frame);
    // Frees least recently used lines not used since `frame` while the cache is over its budget.
    void Sweep(std::uint64_t frame);

    std::size_t Bytes() const { return _bytes; }
    std::size_t Count() const { return _lru.size(); }
    // Lines rasterised so far.
    std::uint64_t Rasterisations() const { return _rasterisations; }

private:
    struct Key {
        std::string utf8;
        FontWeight weight;
        FontSlant slant;
        int pixelSize;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        Key key;
        Line line;
        std::uint64_t usedAt = 0;  // frame
    };

    Line Rasterise(FontLibrary& fonts, const Key& key);
    void Evict(std::uint64_t keptFrom);

    SDL_Renderer* _renderer;
    std::size_t _byteBudget;
    std::size_t _bytes = 0;
    std::uint64_t _rasterisations = 0;
    std::list<Entry> _lru;  // most recent first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> _index;
};

}  // namespace engine
