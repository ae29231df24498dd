/*
 * Tracks press and interactable state and paints the target graphic to match. State changes go
 * through ApplyTransition, which derives the colour afresh, so it can be called at any time and
 * Update repeats it.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

Selectable::Colors Selectable::Colors::Around(Color normal) {
    constexpr float pressedShade = 0.78f;
    return {normal,
            {normal.r * pressedShade, normal.g * pressedShade, normal.b * pressedShade, normal.a},
            normal.WithAlpha(normal.a * 0.5f)};
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) {
        // Otherwise the widget would look pressed when switched on again.
        _pressed = false;
    }
    ApplyTransition();
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::IsInteractable(Object());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = graphic;
    if (graphic) {
        // The colour must be read before ApplyTransition paints over it.
        _colors = Colors::Around(graphic->GetColor());
    }
    ApplyTransition();
}

void Selectable::SetColors(const Colors& colors) {
    _colors = colors;
    ApplyTransition();
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
    if (IsInteractable()) {
        _pressed = true;
        ApplyTransition();
    }
}

void Selectable::OnPointerUp(PointerEventData& /*data*/) {
    // Released even while not interactable, so a press cannot outlive its pointer.
    _pressed = false;
    ApplyTransition();
}

void Selectable::OnEnable() {
    ApplyTransition();
}

void Selectable::OnDisable() {
    _pressed = false;
    ApplyTransition();
}

void Selectable::Update() {
    ApplyTransition();
}

void Selectable::ApplyTransition() {
    Graphic* target = _targetGraphic.Get();
    if (!target) {
        return;
    }
    // Disabled wins over pressed: a canvas group switched off during a press leaves _pressed set.
    if (!IsInteractable()) {
        target->SetColor(_colors.disabled);
    } else if (_pressed) {
        target->SetColor(_colors.pressed);
    } else {
        target->SetColor(_colors.normal);
    }
}

}  // namespace engine
