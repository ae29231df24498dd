/*
 * Prepares scaled copies of texture regions at the exact pixel size they are shown, and keeps them
 * for later frames. A lookup either returns a kept picture, declines while the requested size is
 * still changing, or scales, classifies and uploads a new one. Entries live in a list ordered by
 * last use, with an index of iterators into it, so both must change together, along with the byte
 * total. Lookups may push that total over the budget; the sweep brings it down again, after
 * dropping pictures whose source texture has died.
 */
#include "engine/render/ScaledImageCache.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Hasher.h"
#include "engine/render/ImageScaler.h"

namespace engine {
namespace {
// Expects four bytes per pixel and writes `solid` for Solid content alone. Uniform colour may be
// translucent: if each pixel is 10, 20, 30, 128, the result is Solid with alpha 128.
ScaledImageCache::Content Classify(const std::vector<std::uint8_t>& pixels, SDL_Color& solid) {
    bool anyVisible = false;
    bool allOpaque = true;
    bool oneColour = true;
    for (std::size_t at = 0; at < pixels.size(); at += 4) {
        const std::uint8_t alpha = pixels[at + 3];
        anyVisible = anyVisible || alpha != 0;
        allOpaque = allOpaque && alpha == 255;
        oneColour = oneColour && pixels[at] == pixels[0] && pixels[at + 1] == pixels[1] &&
                    pixels[at + 2] == pixels[2] && alpha == pixels[3];
    }
    // Tested before the single colour, so a fully transparent picture is Clear whatever its colour
    // bytes hold. An empty buffer ends here too.
    if (!anyVisible) {
        return ScaledImageCache::Content::Clear;
    }
    if (oneColour) {
        solid = {pixels[0], pixels[1], pixels[2], pixels[3]};
        return ScaledImageCache::Content::Solid;
    }
    return allOpaque ? ScaledImageCache::Content::Opaque : ScaledImageCache::Content::Translucent;
}
}  // namespace

std::size_t ScaledImageCache::KeyHash::operator()(const Key& key) const {
    return Hasher()
        .Add(key.textureId)
        .Add(key.version)
        .Add(key.region)
        .Add(key.width)
        .Add(key.height)
        .Value();
}

// Leaves out version and size, so one history follows a region through edits and resizes.
std::size_t ScaledImageCache::KeyHash::operator()(const SourceKey& key) const {
    return Hasher().Add(key.textureId).Add(key.region).Value();
}

// The SDL renderer must still exist here, because destroying it also frees the textures it
// created.
ScaledImageCache::~ScaledImageCache() {
    for (Entry& entry : _lru) {
        Free(entry);
    }
}

// Null means no prepared picture for this frame, from unusable arguments or a size still settling.
// Otherwise the pointer refers into the list and holds until that entry is dropped.
const ScaledImageCache::Image* ScaledImageCache::Get(const std::shared_ptr<Texture>& texture,
                                                     Rect region, int width, int height,
                                                     std::uint64_t frame) {
    if (!texture || width <= 0 || height <= 0) {
        return nullptr;
    }
    const Key key{texture->Id(), texture->Version(), region, width, height};
    if (auto it = _index.find(key); it != _index.end()) {
        // Splicing moves the node without invalidating iterators, so the index needs no update.
        _lru.splice(_lru.begin(), _lru, it->second);
        it->second->usedAt = frame;
        return &it->second->image;
    }
    if (IsSettling(texture, region, width, height, frame)) {
        return nullptr;
    }
    // Earlier versions of the texture are never asked for again.
    for (auto it = _lru.begin(); it != _lru.end();) {
        if (it->key.textureId == key.textureId && it->key.version != key.version) {
            _bytes -= it->bytes;
            Free(*it);
            // The key lives in the list node, so the index entry has to go first.
            _index.erase(it->key);
            it = _lru.erase(it);
        } else {
            ++it;
        }
    }
    // A picture that could not be made stays in as it is, so the failure is logged once.
    Entry entry = Make(texture, key);
    entry.usedAt = frame;
    _bytes += entry.bytes;
    _lru.push_front(std::move(entry));
    _index.emplace(key, _lru.begin());
    return &_lru.front().image;
}

// Limits rescaling during a continuous resize. Returning false also records a make, so the caller
// must go on to make the picture.
bool ScaledImageCache::IsSettling(const std::shared_ptr<Texture>& texture, Rect region, int width,
                                  int height, std::uint64_t frame) {
    const auto [it, first] = _sizes.try_emplace(SourceKey{texture->Id(), region});
    SizeHistory& history = it->second;
    // A new size restarts the wait; a new version at the same size does not.
    if (first || history.width != width || history.height != height) {
        history.source = texture;
        history.width = width;
        history.height = height;
        history.requestedSince = frame;
    }
    // `madeAt` is a ring of two, and this slot holds the older of the last two makes. After makes
    // at frames 10 and 11, `made` is 2, slot 0 holds 10, and frame 12 gives an age of 2. The
    // subtraction is unsigned, so frame numbers must not go backwards.
    const bool madeTwiceLately =
        history.made >= 2 && frame - history.madeAt[(history.made - 2) % 2] < RecentFrames;
    if (madeTwiceLately && frame - history.requestedSince < SettleFrames) {
        return true;
    }
    history.madeAt[history.made % 2] = frame;
    ++history.made;
    return false;
}

ScaledImageCache::Entry ScaledImageCache::Make(const std::shared_ptr<Texture>& texture,
                                               const Key& key) const {
    Entry entry{key, texture, {}, 0};
    entry.image.width = key.width;
    entry.image.height = key.height;
    if (!ImageScaler::Fits(*texture, key.region, key.width, key.height)) {
        // Left to SDL, which scales only what the target shows.
        entry.image.content = Content::Translucent;
        Log::Error("cannot prepare picture '" + texture->Name() + "' at " +
                   std::to_string(key.width) + "x" + std::to_string(key.height) +
                   ": larger than the limit of " + std::to_string(ImageScaler::MostSide) +
                   " pixels a side and " + std::to_string(ImageScaler::MostPixels) + " pixels");
        return entry;
    }
    const std::vector<std::uint8_t> pixels =
        ImageScaler::Scale(*texture, key.region, key.width, key.height);
    if (pixels.empty()) {
        return entry;
    }
    entry.image.content = Classify(pixels, entry.image.solid);
    // The kind, and for Solid the colour, is enough to draw these, so they take no texture and
    // count zero bytes.
    if (entry.image.content == Content::Clear || entry.image.content == Content::Solid) {
        return entry;
    }
    SDL_Texture* made =
        SDL_CreateTexture(_renderer, _pixelFormat, SDL_TEXTUREACCESS_STATIC, key.width, key.height);
    std::vector<std::uint8_t> converted(pixels.size());
    if (made &&
        SDL_ConvertPixels(key.width, key.height, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                          key.width * 4, _pixelFormat, converted.data(), key.width * 4) == 0 &&
        SDL_UpdateTexture(made, nullptr, converted.data(), key.width * 4) == 0) {
        entry.image.texture = made;
        entry.bytes = pixels.size();
        return entry;
    }
    // Logged before the cleanup, which could replace SDL's error text. The entry keeps its content
    // kind but has a null texture.
    Log::Error("cannot prepare picture '" + texture->Name() + "' at " + std::to_string(key.width) +
               "x" + std::to_string(key.height) + ": " + SDL_GetError());
    if (made) {
        SDL_DestroyTexture(made);
    }
    return entry;
}

void ScaledImageCache::Free(Entry& entry) {
    if (entry.image.texture) {
        SDL_DestroyTexture(entry.image.texture);
        entry.image.texture = nullptr;
    }
}

// The back is the least recently used, so the loop can stop at the first entry used at `keptFrom`
// or later. Such entries stay even when the total remains over budget.
void ScaledImageCache::Evict(std::uint64_t keptFrom) {
    while (_bytes > _byteBudget && !_lru.empty() && _lru.back().usedAt < keptFrom) {
        Entry& oldest = _lru.back();
        _bytes -= oldest.bytes;
        Free(oldest);
        _index.erase(oldest.key);
        _lru.pop_back();
    }
}

void ScaledImageCache::Sweep(std::uint64_t frame) {
    for (auto it = _lru.begin(); it != _lru.end();) {
        if (it->source.expired()) {
            _bytes -= it->bytes;
            Free(*it);
            _index.erase(it->key);
            it = _lru.erase(it);
        } else {
            ++it;
        }
    }
    // Histories outlive evicted pictures and go when their texture does.
    std::erase_if(_sizes, [](const auto& item) { return item.second.source.expired(); });
    Evict(frame);
}

}  // namespace engine
