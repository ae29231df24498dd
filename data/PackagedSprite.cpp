/*
 * Turns a picture file into a sprite in two steps: Prefetch decodes it to a texture on a worker
 * thread, then Get waits for that texture, makes the sprite and keeps it in the Picture that
 * copies share. The worker receives only its own copy of the path, so the Picture is touched by
 * the calling thread alone.
 */
#include "data/PackagedSprite.h"

#include <cstdint>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Texture.h"

namespace catalogue {
namespace {

std::shared_ptr<engine::Sprite> Placeholder() {
    constexpr int Side = 4;
    constexpr std::uint8_t Grey = 200;
    std::vector<std::uint8_t> pixels;
    pixels.reserve(Side * Side * 4);
    for (int i = 0; i < Side * Side; ++i) {
        pixels.insert(pixels.end(), {Grey, Grey, Grey, 255});
    }
    return engine::Sprite::Create(
        engine::Texture::Create(Side, Side, std::move(pixels), "missing picture"));
}

}  // namespace

PackagedSprite::PackagedSprite(std::shared_ptr<engine::Sprite> sprite)
    : _picture(std::make_shared<Picture>(Picture{{}, std::move(sprite), {}})) {}

PackagedSprite::PackagedSprite(std::filesystem::path file)
    : _picture(std::make_shared<Picture>(Picture{std::move(file), nullptr, {}})) {}

const std::shared_ptr<engine::Sprite>& PackagedSprite::Get() const {
    static const std::shared_ptr<engine::Sprite> none;
    if (_picture == nullptr) {
        return none;
    }
    if (_picture->sprite == nullptr && !_picture->file.empty()) {
        // Starts the decoding if no earlier Prefetch did, so the get() below has a valid future to
        // wait on.
        Prefetch();
        try {
            _picture->sprite = engine::Sprite::Create(_picture->decoding.get());
        } catch (const std::exception& error) {
            engine::Log::Error("Cannot decode the add-on picture " + _picture->file.string() +
                               ": " + error.what());
            // Keeping the placeholder as the sprite also stops later calls from decoding and
            // logging again.
            _picture->sprite = Placeholder();
        }
    }
    return _picture->sprite;
}

void PackagedSprite::Prefetch() const {
    // Once Get has taken the result the future is no longer valid, so from then on the stored
    // sprite is what prevents a second decoding.
    if (_picture == nullptr || _picture->sprite != nullptr || _picture->file.empty() ||
        _picture->decoding.valid()) {
        return;
    }
    _picture->decoding = std::async(std::launch::async, [file = _picture->file] {
        return engine::ImageDecoder::LoadFile(file);
    });
}

}  // namespace catalogue
