#pragma once
// Base of everything a canvas draws. A graphic appends its geometry to the frame's draw list and
// says whether a touch at a point hits it. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class Canvas;

class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // Whether touches stop at this graphic (false lets them through to what lies below).
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    // Appends this graphic's geometry; `alpha` is the product of the enclosing canvas groups.
    virtual void Draw(DrawList& list, float alpha) = 0;
    // UI-space point inside the graphic's rectangle (rotation and scale included).
    virtual bool HitTest(Vector2 point) const;

    // The nearest canvas above (or on) this object.
    Canvas* GetCanvas() const;

protected:
    // A resized or hidden graphic may change its layout group's arrangement.
    void OnRectTransformDimensionsChange() override;
    void OnDisable() override;

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
};

}  // namespace engine
