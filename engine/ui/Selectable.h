#pragma once
// Base of the touchable widgets: an interactable switch (also off under a non-interactable canvas
// group) and a colour transition on a target graphic for the normal, pressed and disabled states.
// The state colours replace the target's colour; by default they derive from the colour the target
// has when it is set. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

// Whether a widget's value change raises its OnValueChanged.
enum class Notify { Yes, No };

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    struct Colors {
        Color normal = Color::White();
        Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
        // Darker when pressed, half transparent when disabled.
        static Colors Around(Color normal);
    };

    // The own switch only; see IsInteractable for the effective state.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Own switch and every canvas group above.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    // Sets the target and derives the state colours from its current colour.
    void SetTargetGraphic(Graphic* graphic);
    const Colors& GetColors() const { return _colors; }
    void SetColors(const Colors& colors);

    bool IsPressed() const { return _pressed; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Canvas groups change without telling anyone; the transition follows them here.
    void Update() override;
    void ApplyTransition();

private:
    WeakRef<Graphic> _targetGraphic;
    Colors _colors;
    bool _interactable = true;
    bool _pressed = false;
};

}  // namespace engine
