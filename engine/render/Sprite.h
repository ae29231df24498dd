#pragma once
// A region of a texture, with optional nine-slice borders in texture pixels. Cheap to copy; the
// texture is shared.

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    bool IsZero() const { return left == 0.0f && bottom == 0.0f && right == 0.0f && top == 0.0f; }
};

class Sprite {
public:
    Sprite() = default;
    // The whole texture.
    explicit Sprite(std::shared_ptr<Texture> texture, SpriteBorder border = {});
    // `region` in texture pixels, y-up from the texture's bottom row.
    Sprite(std::shared_ptr<Texture> texture, Rect region, SpriteBorder border = {});

    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture,
                                          SpriteBorder border = {});

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    Rect Region() const { return _region; }
    SpriteBorder Border() const { return _border; }
    float Width() const { return _region.width; }
    float Height() const { return _region.height; }
    // Texture coordinates of the region, 0..1, v down (top row v = 0), as the renderer expects.
    Rect UvRect() const;

private:
    std::shared_ptr<Texture> _texture;
    Rect _region{};
    SpriteBorder _border{};
};

}  // namespace engine
