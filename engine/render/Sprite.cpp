/*
 * Pairs a shared texture with a region and converts that region from bottom-up pixels to the
 * top-down, normalised coordinates used for drawing.
 */
#include "engine/render/Sprite.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, SpriteBorder border)
    : _texture(std::move(texture)), _border(border) {
    if (_texture) {
        _region = {0.0f, 0.0f, static_cast<float>(_texture->Width()),
                   static_cast<float>(_texture->Height())};
    }
}

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect region, SpriteBorder border)
    : _texture(std::move(texture)), _region(region), _border(border) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, SpriteBorder border) {
    return std::make_shared<Sprite>(std::move(texture), border);
}

// For a 100x50 texture and region {10, 5, 20, 15}, top is 50 - 20 = 30, giving {0.1, 0.6, 0.2,
// 0.3}. A missing or zero-sized texture yields the full unit square, which avoids dividing by
// zero.
Rect Sprite::UvRect() const {
    if (!_texture || _texture->Width() == 0 || _texture->Height() == 0) {
        return {0.0f, 0.0f, 1.0f, 1.0f};
    }
    const float w = static_cast<float>(_texture->Width());
    const float h = static_cast<float>(_texture->Height());
    // Region is y-up from the bottom; texture rows run top-down.
    const float top = h - (_region.y + _region.height);
    return {_region.x / w, top / h, _region.width / w, _region.height / h};
}

}  // namespace engine
