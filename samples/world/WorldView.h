#pragma once
// Draws the game world through its camera, as one graphic of a screen canvas: every root object
// that is not a canvas is world content, in world units, drawn parents before children in
// sibling order (roots in scene order) over a sky gradient. What lies outside the view is
// skipped; text is not drawn in the world (labels belong on a canvas). Not a raycast target.
// Main thread only.

#include "engine/core/Lifetime.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"
#include "samples/world/WorldCamera.h"

namespace samples {

class WorldView : public engine::Graphic {
public:
    WorldView() { SetRaycastTarget(false); }

    // Scene data; without a camera the view shows the scene's first WorldCamera.
    engine::WeakRef<WorldCamera> camera;
    engine::Color skyTop = engine::Color::FromRgb(0x6EC6FF);
    engine::Color skyBottom = engine::Color::FromRgb(0xDDF3FF);

    // A world point in the view's (UI) space; the camera's position maps to the view's centre.
    engine::Vector2 WorldToView(engine::Vector2 world) const;
    // The world rectangle the view shows; empty without a camera.
    engine::Rect VisibleWorld() const;

    void Draw(engine::DrawList& list, float alpha) override;

private:
    WorldCamera* Camera() const;
    float PixelsPerUnit(const WorldCamera& worldCamera) const;
    void DrawSky(engine::DrawList& list, float alpha) const;
    void DrawObject(engine::GameObject& object, const engine::Rect& visible, float alpha);
    void AppendMapped(engine::DrawList& list) const;

    engine::DrawList _world;  // the frame's world geometry in world units
};

}  // namespace samples
