/*
 * Draws a scene's objects as seen by a camera, inside this element's own rectangle. Draw clips to
 * the rectangle, paints the sky, lets the visible objects draw themselves in world units into the
 * scratch list _world, and then has AppendMapped scale and shift those triangles into the caller's
 * list. The point and rectangle conversions use the same scale and centre, so they agree with the
 * picture. Without a camera only the sky appears.
 */
#include "samples/world/WorldView.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace samples {
namespace {

constexpr float ShortestViewWidth = 0.1f;
// Particles fly out of their emitter's rectangle; this much margin keeps them from popping.
constexpr float CullMargin = 2.0f;
constexpr int SkyBands = 24;

}  // namespace

WorldCamera* WorldView::Camera() const {
    // The chosen camera wins; while it is unset or gone, the scene is searched at each call.
    if (WorldCamera* chosen = camera.Get()) {
        return chosen;
    }
    return GetScene().FindComponent<WorldCamera>();
}

float WorldView::PixelsPerUnit(const WorldCamera& worldCamera) const {
    // A view 1280 wide with viewWidth 16 gives 80 per unit. The floor on viewWidth prevents a
    // division by zero.
    return Transform().WorldRect().width / std::max(worldCamera.viewWidth, ShortestViewWidth);
}

engine::Vector2 WorldView::WorldToView(engine::Vector2 world) const {
    const WorldCamera* worldCamera = Camera();
    if (!worldCamera) {
        return Transform().WorldRect().Center();
    }
    const engine::Vector2 offset = world - worldCamera->Transform().Position();
    return Transform().WorldRect().Center() + offset * PixelsPerUnit(*worldCamera);
}

engine::Rect WorldView::VisibleWorld() const {
    const WorldCamera* worldCamera = Camera();
    if (!worldCamera) {
        return {};
    }
    // With 1280 x 720 at 80 per unit the size is 16 x 9; a camera at (10, 5) then gives x 2 and y
    // 0.5.
    const engine::Vector2 size = Transform().WorldRect().Size() / PixelsPerUnit(*worldCamera);
    const engine::Vector2 centre = worldCamera->Transform().Position();
    return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

void WorldView::Draw(engine::DrawList& list, float alpha) {
    const engine::Rect rect = Transform().WorldRect();
    list.PushClip(rect);
    DrawSky(list, alpha);
    if (Camera() != nullptr) {
        _world.Clear();
        const engine::Rect visible = VisibleWorld();
        const engine::Scene& scene = GetScene();
        for (std::size_t i = 0; i < scene.RootCount(); ++i) {
            engine::GameObject& root = scene.Root(i);
            // A root with a Canvas is skipped with everything below it, so interface trees stay
            // out of the world picture.
            if (root.GetComponent<engine::Canvas>() == nullptr) {
                DrawObject(root, visible, alpha);
            }
        }
        AppendMapped(list);
    }
    list.PopClip();
}

void WorldView::DrawSky(engine::DrawList& list, float alpha) const {
    // Flat bands rather than one shaded quad: renderers fill flat rectangles much faster.
    const engine::Rect rect = Transform().WorldRect();
    const float band = rect.height / static_cast<float>(SkyBands);
    for (int i = 0; i < SkyBands; ++i) {
        // The colour is sampled at the band's middle: band 0 has t = 0.5 / 24, about 0.02, and
        // band 23 about 0.98.
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(SkyBands);
        engine::Color color{engine::math::Lerp(skyBottom.r, skyTop.r, t),
                            engine::math::Lerp(skyBottom.g, skyTop.g, t),
                            engine::math::Lerp(skyBottom.b, skyTop.b, t),
                            engine::math::Lerp(skyBottom.a, skyTop.a, t) * alpha};
        // A hair of overlap, so that rounding never leaves a seam between bands.
        list.AddRect({rect.x, rect.y + band * static_cast<float>(i), rect.width, band + 0.5f},
                     color);
    }
}

void WorldView::DrawObject(engine::GameObject& object, const engine::Rect& visible, float alpha) {
    // An inactive or destroyed object hides its whole subtree, whereas the culling below skips
    // just its own graphics: children may lie far from their parent and are still visited.
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) {
        return;
    }
    const auto graphics = object.GetComponents<engine::Graphic>();
    if (!graphics.empty()) {
        engine::Rect bounds = object.Transform().WorldRect();
        bounds = {bounds.x - CullMargin, bounds.y - CullMargin, bounds.width + 2 * CullMargin,
                  bounds.height + 2 * CullMargin};
        if (bounds.Overlaps(visible)) {
            for (engine::Graphic* graphic : graphics) {
                if (graphic->Enabled() && dynamic_cast<engine::Text*>(graphic) == nullptr) {
                    graphic->Draw(_world, alpha);
                }
            }
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        DrawObject(object.Child(i), visible, alpha);
    }
}

void WorldView::AppendMapped(engine::DrawList& list) const {
    // Needs a camera; Draw calls this only after finding one.
    const WorldCamera* worldCamera = Camera();
    const float scale = PixelsPerUnit(*worldCamera);
    const engine::Vector2 centre = Transform().WorldRect().Center();
    const engine::Vector2 cameraPosition = worldCamera->Transform().Position();
    const auto& vertices = _world.Vertices();
    const auto& indices = _world.Indices();
    std::vector<engine::DrawVertex> mapped;
    std::vector<std::uint32_t> rebased;
    for (const engine::DrawCommand& command : _world.Commands()) {
        // Other command kinds are not carried over, and an empty one would leave min_element
        // nothing to point at.
        if (command.kind != engine::DrawCommand::Kind::Triangles || command.indexCount == 0) {
            continue;
        }
        const auto first = indices.begin() + command.firstIndex;
        const auto last = first + command.indexCount;
        // Only the span of vertices the command uses is copied, and its indices are shifted to
        // match: 40 41 42 40 42 43 copies vertices 40 to 43 and becomes 0 1 2 0 2 3.
        const std::uint32_t low = *std::min_element(first, last);
        const std::uint32_t high = *std::max_element(first, last);
        mapped.clear();
        for (std::uint32_t v = low; v <= high; ++v) {
            engine::DrawVertex vertex = vertices[v];
            vertex.position = centre + (vertex.position - cameraPosition) * scale;
            mapped.push_back(vertex);
        }
        rebased.assign(first, last);
        for (std::uint32_t& index : rebased) {
            index -= low;
        }
        list.AddTriangles(mapped.data(), mapped.size(), rebased.data(), rebased.size(),
                          command.texture);
    }
}

}  // namespace samples
