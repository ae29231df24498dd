/*
 * Draws text into SDL textures and keeps them for later frames. Get answers from the index, or has
 * Rasterise make the line, puts it at the front of the list and lets Evict trim the back. List and
 * index hold the same entries, so a change to one must be made in the other, and the byte total
 * must follow. Frame numbers must not go backwards, since eviction relies on the list being
 * ordered by last use.
 */
#include "engine/render/TextRunCache.h"

#include <SDL.h>

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"

namespace engine {
namespace {
// A line that failed has width and height 0 and so counts for nothing; a line of 200 x 30 pixels
// counts 24,000 bytes.
std::size_t LineBytes(const TextRunCache::Line& line) {
    return static_cast<std::size_t>(line.width) * static_cast<std::size_t>(line.height) * 4;
}
// The next code point of UTF-8 text; malformed bytes count as one code point each.
char32_t NextCodePoint(const std::string& utf8, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(utf8[at++]);
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // The mask keeps the lead byte's own bits: five with one extra byte, four with two, three with
    // three. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 0; i < extra && at < utf8.size(); ++i) {
        point = (point << 6) | (static_cast<unsigned char>(utf8[at++]) & 0x3F);
    }
    return point;
}

// How far the glyphs' ink reaches from the baseline, from the glyphs as they are rasterised.
void InkExtent(TTF_Font* font, const std::string& utf8, TextRunCache::Line& line) {
    int above = 0;
    int below = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t point = NextCodePoint(utf8, at);
        int minX = 0;
        int maxX = 0;
        int minY = 0;
        int maxY = 0;
        int advance = 0;
        if (TTF_GlyphMetrics32(font, static_cast<Uint32>(point), &minX, &maxX, &minY, &maxY,
                               &advance) == 0) {
            // Metrics are relative to the baseline with y up, so a descender has a negative minY:
            // maxY 11 and minY -5 give 11 rows above and 5 below.
            above = std::max(above, maxY);
            below = std::max(below, -minY);
        }
    }
    line.inkAbove = above;
    line.inkBelow = below;
}
}  // namespace

std::size_t TextRunCache::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<std::string>{}(key.utf8);
    const std::size_t style = (static_cast<std::size_t>(key.pixelSize) << 2) ^
                              (static_cast<std::size_t>(key.weight) << 1) ^
                              static_cast<std::size_t>(key.slant);
    return hash ^ (style + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2));
}

TextRunCache::~TextRunCache() {
    for (Entry& entry : _lru) {
        if (entry.line.texture) {
            SDL_DestroyTexture(entry.line.texture);
        }
    }
}

const TextRunCache::Line* TextRunCache::Get(FontLibrary& fonts, const std::string& utf8,
                                            FontWeight weight, FontSlant slant, int pixelSize,
                                            std::uint64_t frame) {
    if (utf8.empty()) {
        return nullptr;
    }
    Key key{utf8, weight, slant, pixelSize};
    if (auto it = _index.find(key); it != _index.end()) {
        _lru.splice(_lru.begin(), _lru, it->second);
        it->second->usedAt = frame;
        return it->second->line.texture ? &it->second->line : nullptr;
    }
    Line line = Rasterise(fonts, key);
    // A failed line is stored too, with a null texture, so the same text is neither tried nor
    // logged again while its entry stays.
    _lru.push_front({key, line, frame});
    _index.emplace(std::move(key), _lru.begin());
    _bytes += LineBytes(line);
    // Lines of this frame and the last stay, whatever the budget.
    Evict(frame == 0 ? 0 : frame - 1);
    // The new entry was used in this frame, so Evict cannot have removed it and the front is still
    // this line. At frame 10 Evict spares entries used at 9 or later.
    return line.texture ? &_lru.front().line : nullptr;
}

void TextRunCache::Sweep(std::uint64_t frame) {
    Evict(frame);
}

TextRunCache::Line TextRunCache::Rasterise(FontLibrary& fonts, const Key& key) {
    ++_rasterisations;
    Line line;
    TTF_Font* font = fonts.Font(key.weight, key.slant, key.pixelSize);
    if (!font) {
        return line;
    }
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, key.utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) {
        Log::Error("cannot draw text '" + key.utf8 + "': " + TTF_GetError());
        return line;
    }
    line.texture = SDL_CreateTextureFromSurface(_renderer, surface);
    if (line.texture) {
        line.width = surface->w;
        line.height = surface->h;
        line.ascent = TTF_FontAscent(font);
        InkExtent(font, key.utf8, line);
        SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
    } else {
        Log::Error("cannot upload text '" + key.utf8 + "': " + SDL_GetError());
    }
    SDL_FreeSurface(surface);
    return line;
}

void TextRunCache::Evict(std::uint64_t keptFrom) {
    while (_bytes > _byteBudget && !_lru.empty() && _lru.back().usedAt < keptFrom) {
        Entry& oldest = _lru.back();
        _bytes -= LineBytes(oldest.line);
        if (oldest.line.texture) {
            SDL_DestroyTexture(oldest.line.texture);
        }
        // The key lives in the list entry, so the index lets go of it before the entry is popped.
        _index.erase(oldest.key);
        _lru.pop_back();
    }
}

}  // namespace engine
