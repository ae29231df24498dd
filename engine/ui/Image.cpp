/*
 * Turns the image's rectangle, sprite and colour into draw list geometry. Draw folds the group
 * alpha into the colour and picks one of three paths: a single quad, a grid of nine quads that
 * keeps the borders' size, or a triangle fan for a radial fill. Each path works out its points in
 * local space and passes them through the local-to-world transform, so rotation and scale carry
 * over. The sprite's size is also the preferred layout size, which is why SetSprite may queue a
 * rebuild.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {
namespace {
// Maps a point of the drawn rectangle to the sprite's texture coordinates (v runs down). Points
// on the edge may come out a rounding error outside the region, or as -0: both are clamped, as
// the renderer refuses coordinates outside 0..1.
Vector2 UvAt(Vector2 local, const Rect& rect, const Rect& uv) {
    // A rectangle without extent maps to 0 instead of dividing by zero.
    const float u = rect.width > 0.0f ? math::Clamp01((local.x - rect.x) / rect.width) : 0.0f;
    const float v = rect.height > 0.0f ? math::Clamp01((local.y - rect.y) / rect.height) : 0.0f;
    // Local y runs up while v runs down, so the bottom edge takes uv.y + uv.height and the top
    // edge uv.y. Adding positive zero turns a -0 that survives the clamp into 0.
    return {math::Clamp01(uv.x + u * uv.width) + 0.0f,
            math::Clamp01(uv.y + (1.0f - v) * uv.height) + 0.0f};
}

// Nine-slice border widths that fit into `size` along one axis.
void FitBorders(float size, float& low, float& high) {
    // Both borders shrink by the same factor, so their proportion stays. Borders of 20 and 40 in a
    // size of 30 are halved to 10 and 20, leaving no middle part.
    const float total = low + high;
    if (total > size && total > 0.0f) {
        const float factor = size / total;
        low *= factor;
        high *= factor;
    }
}
}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == _sprite) {
        return;
    }
    const Vector2 oldSize = _sprite ? Vector2{_sprite->Width(), _sprite->Height()} : Vector2{};
    _sprite = std::move(sprite);
    const Vector2 newSize = _sprite ? Vector2{_sprite->Width(), _sprite->Height()} : Vector2{};
    // Only the size feeds the layout, so swapping sprites of equal size costs no rebuild. The old
    // size has to be read before the member is replaced.
    if (oldSize != newSize) {
        LayoutRebuilder::MarkLayoutForRebuild(Transform());
    }
}

void Image::Draw(DrawList& list, float alpha) {
    Color color = GetColor();
    // Only the local copy is changed; the stored colour keeps its own alpha.
    color.a *= alpha;
    switch (_type) {
        case ImageType::Simple:
            DrawSimple(list, color);
            break;
        case ImageType::Sliced:
            DrawSliced(list, color);
            break;
        case ImageType::Filled:
            DrawFilled(list, color);
            break;
    }
}

Rect Image::DrawnRect() const {
    Rect rect = Transform().GetRect();
    // Without a sprite or with an empty side there is no ratio to keep, and the divisions below
    // would fail.
    if (!_preserveAspect || !_sprite || _sprite->Width() <= 0.0f || _sprite->Height() <= 0.0f ||
        rect.width <= 0.0f || rect.height <= 0.0f) {
        return rect;
    }
    const Vector2 pivot = Transform().Pivot();
    const float spriteRatio = _sprite->Width() / _sprite->Height();
    // A sprite relatively wider than the rectangle keeps the full width and loses height;
    // otherwise it keeps the height. A square sprite in a 200 by 100 rectangle becomes 100 wide,
    // and with pivot x 0.5 it moves right by 50. The pivot decides how the spare space is split
    // between the two sides.
    if (spriteRatio > rect.width / rect.height) {
        const float height = rect.width / spriteRatio;
        rect.y += (rect.height - height) * pivot.y;
        rect.height = height;
    } else {
        const float width = rect.height * spriteRatio;
        rect.x += (rect.width - width) * pivot.x;
        rect.width = width;
    }
    return rect;
}

void Image::DrawSimple(DrawList& list, Color color) const {
    const Rect rect = DrawnRect();
    const Affine2& toWorld = Transform().LocalToWorld();
    // Corners go bottom left, top left, top right, bottom right, the same order DrawSliced uses.
    const Vector2 corners[4] = {
        toWorld.Apply(rect.Min()), toWorld.Apply({rect.x, rect.y + rect.height}),
        toWorld.Apply(rect.Max()), toWorld.Apply({rect.x + rect.width, rect.y})};
    if (_sprite) {
        list.AddQuad(corners, color, _sprite->GetTexture(), _sprite->UvRect());
    } else {
        list.AddQuad(corners, color);
    }
}

void Image::DrawSliced(DrawList& list, Color color) const {
    // With no borders there is nothing to slice, and the texture's size is needed below to convert
    // texels. The fallback goes through DrawnRect, so it respects the aspect setting, unlike the
    // sliced path.
    if (!_sprite || _sprite->Border().IsZero() || !_sprite->GetTexture()) {
        DrawSimple(list, color);
        return;
    }
    const Rect rect = Transform().GetRect();
    const SpriteBorder border = _sprite->Border();
    float left = border.left * _borderScale;
    float right = border.right * _borderScale;
    float bottom = border.bottom * _borderScale;
    float top = border.top * _borderScale;
    // Fitting comes before the grid lines are computed, so the inner lines cannot cross when the
    // borders are too wide.
    FitBorders(rect.width, left, right);
    FitBorders(rect.height, bottom, top);

    const Rect uv = _sprite->UvRect();
    const auto textureWidth = static_cast<float>(_sprite->GetTexture()->Width());
    const auto textureHeight = static_cast<float>(_sprite->GetTexture()->Height());
    const float xs[4] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
    // Texture coordinates use the unscaled, unfitted borders: a shrunken border still shows its
    // whole part of the sprite. Texels are divided by the texture's size, not the sprite's,
    // because the region is a fraction of the texture; 8 texels in a 256 texel wide texture are
    // 0.03125.
    const float us[4] = {uv.x, uv.x + border.left / textureWidth,
                         uv.x + uv.width - border.right / textureWidth, uv.x + uv.width};
    // v runs down: the bottom row of the rectangle takes the bottom of the region.
    const float vs[4] = {uv.y + uv.height, uv.y + uv.height - border.bottom / textureHeight,
                         uv.y + border.top / textureHeight, uv.y};

    // Nine quads rather than one mesh: each is a plain copy of its part of the sprite.
    const Affine2& toWorld = Transform().LocalToWorld();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Vector2 corners[4] = {toWorld.Apply({xs[column], ys[row]}),
                                        toWorld.Apply({xs[column], ys[row + 1]}),
                                        toWorld.Apply({xs[column + 1], ys[row + 1]}),
                                        toWorld.Apply({xs[column + 1], ys[row]})};
            // The v values fall as the row rises, so the upper line is the cell's origin and its
            // height stays positive.
            const Rect cell{us[column], vs[row + 1], us[column + 1] - us[column],
                            vs[row] - vs[row + 1]};
            list.AddQuad(corners, color, _sprite->GetTexture(), cell);
        }
    }
}

void Image::DrawFilled(DrawList& list, Color color) const {
    if (_fillAmount <= 0.0f) {
        return;
    }
    const Rect rect = DrawnRect();
    const Vector2 centre = rect.Center();
    const float halfWidth = rect.width * 0.5f;
    const float halfHeight = rect.height * 0.5f;
    if (halfWidth <= 0.0f || halfHeight <= 0.0f) {
        return;
    }
    // Angles run clockwise from straight up; the wedge's outline follows the rectangle's edge.
    constexpr float fullTurn = 2.0f * std::numbers::pi_v<float>;
    const float endAngle = _fillAmount * fullTurn;
    // The angle from straight up to the top right corner; the other three follow by symmetry. For
    // a square they are 45, 135, 225 and 315 degrees.
    const float cornerAngle = std::atan2(halfWidth, halfHeight);
    const float cornerAngles[4] = {cornerAngle, std::numbers::pi_v<float> - cornerAngle,
                                   std::numbers::pi_v<float> + cornerAngle, fullTurn - cornerAngle};
    const Vector2 corners[4] = {{halfWidth, halfHeight},
                                {halfWidth, -halfHeight},
                                {-halfWidth, -halfHeight},
                                {-halfWidth, halfHeight}};

    // The centre, the top, the corners passed and the end point: at most seven vertices, drawn
    // every frame, so they live on the stack.
    const Rect uv = _sprite ? _sprite->UvRect() : Rect{0.0f, 0.0f, 1.0f, 1.0f};
    const Affine2& toWorld = Transform().LocalToWorld();
    DrawVertex vertices[7];
    std::size_t vertexCount = 0;
    const auto add = [&](Vector2 point) {
        vertices[vertexCount++] = {toWorld.Apply(point), color, UvAt(point, rect, uv)};
    };
    add(centre);
    add(centre + Vector2{0.0f, halfHeight});
    // The comparison is strict because a corner exactly at the end angle is supplied by the end
    // point. Half a turn on a square passes two corners, giving five vertices.
    for (int i = 0; i < 4 && cornerAngles[i] < endAngle; ++i) {
        add(centre + corners[i]);
    }
    const Vector2 direction{std::sin(endAngle), std::cos(endAngle)};
    // These are the distances along the direction to the side edges and to the top or bottom edge;
    // the nearer one is where the ray leaves the rectangle. A component near zero never reaches
    // its edge, so the largest float lets the other distance win. Sine and cosine cannot both be
    // near zero.
    const float reachX = std::fabs(direction.x) > 1e-6f ? halfWidth / std::fabs(direction.x)
                                                        : std::numeric_limits<float>::max();
    const float reachY = std::fabs(direction.y) > 1e-6f ? halfHeight / std::fabs(direction.y)
                                                        : std::numeric_limits<float>::max();
    add(centre + direction * std::min(reachX, reachY));

    std::uint32_t indices[15];
    std::size_t indexCount = 0;
    // A fan around the centre: five vertices give (0,1,2), (0,2,3) and (0,3,4). The full seven
    // give five triangles, which fill the 15 indices.
    for (std::uint32_t i = 1; i + 1 < vertexCount; ++i) {
        for (std::uint32_t index : {0u, i, i + 1}) {
            indices[indexCount++] = index;
        }
    }
    list.AddTriangles(vertices, vertexCount, indices, indexCount,
                      _sprite ? _sprite->GetTexture() : nullptr);
}

}  // namespace engine
