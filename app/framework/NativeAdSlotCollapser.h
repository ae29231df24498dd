#pragma once
// Keeps a native-ad card out of its list until its first ad arrives, then lets it grow to its full
// height over a short ease while the content's pivot holds still what the user is looking at: the
// content above a card that grows inside or below the view, the content below one that grows above
// it. Needs a NativeComponentsContainer and a LayoutOverride on the same object. Main thread only.

#include "engine/core/Component.h"

namespace engine {
class LayoutOverride;
}

namespace catalogue {

class NativeComponentsContainer;

class NativeAdSlotCollapser : public engine::Component {
public:
    // Scene data.
    float growSeconds = 0.3f;

    // Whether the card takes no room and shows nothing (it waits for its first ad).
    bool IsCollapsed() const { return _grown < 0.0f; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Collapse();
    void SetHeight(float height);
    void HoldVisibleContent();

    NativeComponentsContainer* _view = nullptr;
    engine::LayoutOverride* _layout = nullptr;
    float _fullHeight = 0.0f;
    // Seconds of growth so far; negative while collapsed.
    float _grown = -1.0f;
};

}  // namespace catalogue
