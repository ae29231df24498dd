/*
 * Draws antialiased white shapes into textures on the CPU and wraps them as sprites. Each factory
 * method clamps its sizes, builds a key from the clamped values and asks the shared cache; only on
 * a miss does it rasterise, turning each texel's signed distance from the shape's edge into alpha.
 * The cache holds strong references and nothing removes entries, so a sprite made once lives until
 * the program exits.
 */
#include "engine/ui/SpriteFactory.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace engine {
namespace {
enum class Shape { RoundedRect, Circle, Ring };
using Key = std::tuple<Shape, int, int>;

std::map<Key, std::shared_ptr<Sprite>>& Cache() {
    static std::map<Key, std::shared_ptr<Sprite>> cache;
    return cache;
}

// Fraction of a texel covered when its centre lies `distance` outside the edge (negative: inside).
float Coverage(float distance) {
    // A centre exactly on the edge counts as half covered: distance 0 gives 0.5, -0.5 or less
    // gives 1, and 0.5 or more gives 0.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// Signed distance from `p` to a rounded rectangle centred at `centre`.
float RoundedBoxDistance(Vector2 p, Vector2 centre, Vector2 half, float radius) {
    // q is measured from the centre of the nearest corner's circle, so radius must not exceed
    // half. With half 4 and radius 3, a point 3.5 right and 2.5 up from the centre has q = (2.5,
    // 1.5), length 2.92, distance -0.08 and coverage 0.58.
    const float qx = std::fabs(p.x - centre.x) - (half.x - radius);
    const float qy = std::fabs(p.y - centre.y) - (half.y - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

template <class CoverageAt>
std::shared_ptr<Texture> Rasterise(int size, const std::string& name, CoverageAt coverageAt) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4, 255);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vector2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float alpha = coverageAt(centre);
            // Only the alpha byte is written, so the colour stays white even where alpha is 0.
            // coverageAt must stay within 0 to 1 for the rounded value to fit a byte.
            pixels[(static_cast<std::size_t>(y) * size + x) * 4 + 3] =
                static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
        }
    }
    return Texture::Create(size, size, std::move(pixels), name);
}

template <class Make>
std::shared_ptr<Sprite> Cached(Key key, Make make) {
    auto& cache = Cache();
    auto found = cache.find(key);
    if (found != cache.end()) {
        return found->second;
    }
    auto sprite = make();
    cache.emplace(key, sprite);
    return sprite;
}
}  // namespace

std::shared_ptr<Sprite> SpriteFactory::RoundedRect(int radius) {
    radius = std::max(radius, 0);
    return Cached({Shape::RoundedRect, radius, 0}, [radius] {
        // Two stretchable texels between the corners keep the centre free of any curve.
        const int size = 2 * radius + 2;
        const float half = static_cast<float>(size) * 0.5f;
        const auto r = static_cast<float>(radius);
        auto texture = Rasterise(size, "rounded-rect-" + std::to_string(radius), [&](Vector2 p) {
            return Coverage(RoundedBoxDistance(p, {half, half}, {half, half}, r));
        });
        return Sprite::Create(std::move(texture), SpriteBorder{r, r, r, r});
    });
}

std::shared_ptr<Sprite> SpriteFactory::Circle(int diameter) {
    diameter = std::max(diameter, 1);
    return Cached({Shape::Circle, diameter, 0}, [diameter] {
        const float radius = static_cast<float>(diameter) * 0.5f;
        auto texture = Rasterise(diameter, "circle-" + std::to_string(diameter), [&](Vector2 p) {
            return Coverage(Vector2::Distance(p, {radius, radius}) - radius);
        });
        return Sprite::Create(std::move(texture));
    });
}

std::shared_ptr<Sprite> SpriteFactory::Ring(int diameter, int thickness) {
    diameter = std::max(diameter, 1);
    // The diameter is clamped first so that the upper bound is at least 1, as std::clamp needs. At
    // the maximum the hole closes: diameter 5 allows thickness 3, which makes inner -0.5 and
    // leaves a solid disc.
    thickness = std::clamp(thickness, 1, (diameter + 1) / 2);
    return Cached({Shape::Ring, diameter, thickness}, [diameter, thickness] {
        const float outer = static_cast<float>(diameter) * 0.5f;
        const float inner = outer - static_cast<float>(thickness);
        const std::string name =
            "ring-" + std::to_string(diameter) + "-" + std::to_string(thickness);
        auto texture = Rasterise(diameter, name, [&](Vector2 p) {
            const float distance = Vector2::Distance(p, {outer, outer});
            return Coverage(distance - outer) * Coverage(inner - distance);
        });
        return Sprite::Create(std::move(texture));
    });
}

}  // namespace engine
