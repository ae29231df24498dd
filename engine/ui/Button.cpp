/*
 * Raises OnClick for a click while the button can be used.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& /*data*/) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        OnClick.Raise();
    }
}

}  // namespace engine
