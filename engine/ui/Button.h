#pragma once
// A tappable widget: raises OnClick when a tap (press and release over it without a drag) ends on
// it while it is interactable. Main thread only.

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> OnClick;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine
