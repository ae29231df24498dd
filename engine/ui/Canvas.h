#pragma once
// A drawing surface over the whole design screen. Root canvases (no canvas above them) draw in
// sorting order, ties by the order they were enabled; within a canvas, objects draw in sibling
// order, parents before children. Touch routing walks the same order backwards. Main thread only.

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class Graphic;
class Scene;

// What a graphic inherits from the groups and masks above it.
struct GraphicState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;  // UI-space clip in force, if any
};

class CanvasVisitor {
public:
    virtual ~CanvasVisitor() = default;
    virtual void EnterClip(const Rect& /*clip*/) {}
    virtual void ExitClip() {}
    virtual void VisitGraphic(Graphic& graphic, const GraphicState& state) = 0;
};

class Canvas : public Component {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Visits the active, enabled graphics of this canvas in draw order.
    void Visit(CanvasVisitor& visitor) const;
    void AppendDrawList(DrawList& list) const;

    // The enabled root canvases of `scene` in draw order.
    static std::vector<Canvas*> InDrawOrder(const Scene& scene);
    static void BuildDrawList(const Scene& scene, DrawList& list);

    // The design screen every root canvas covers; set by the application.
    static Vector2 ScreenSize() { return _screenSize; }
    static void SetScreenSize(Vector2 size);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsRoot() const;
    void FitToScreen();

    int _sortingOrder = 0;
    unsigned long long _enableSequence = 0;
    static inline Vector2 _screenSize{1080.0f, 1920.0f};
};

}  // namespace engine
