#pragma once
// Tells others when its object's rectangle changes size (a scroll view's content, for instance).
// Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace catalogue {

class OnRectTransformSizeChangedNotifier : public engine::Component {
public:
    engine::Event<> OnRectTransformSizeChanged;

protected:
    void OnRectTransformDimensionsChange() override;
};

}  // namespace catalogue
