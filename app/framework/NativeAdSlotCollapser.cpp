#include "app/framework/NativeAdSlotCollapser.h"

#include <algorithm>

#include "app/framework/NativeComponentsContainer.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/LayoutOverride.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace catalogue {

void NativeAdSlotCollapser::Awake() {
    _view = GetComponent<NativeComponentsContainer>();
    _layout = GetComponent<engine::LayoutOverride>();
    if (_layout != nullptr) {
        _fullHeight = std::max(_layout->PreferredHeight(), Transform().SizeDelta().y);
    }
    // The card's elements stand at fixed places inside it: clipped, a short card shows only its
    // top, and a collapsed one nothing.
    if (GetComponent<engine::RectMask2D>() == nullptr) {
        Object().AddComponent<engine::RectMask2D>();
    }
    Collapse();
}

void NativeAdSlotCollapser::Collapse() {
    _grown = -1.0f;
    if (_layout != nullptr) {
        // Out of the group's arrangement, so no spacing is kept for it either.
        _layout->SetIgnoreLayout(true);
    }
    SetHeight(0.0f);
}

void NativeAdSlotCollapser::SetHeight(float height) {
    if (_layout != nullptr) {
        _layout->SetPreferredHeight(height);
    }
    const engine::Vector2 size = Transform().SizeDelta();
    Transform().SetSizeDelta({size.x, height});
}

void NativeAdSlotCollapser::LateUpdate() {
    if (_view == nullptr || _layout == nullptr) {
        return;
    }
    if (_grown < 0.0f) {
        // A card that once showed an ad keeps its room while it waits for the next one.
        if (!_view->IsLoaded()) {
            return;
        }
        // Back in the arrangement at no height first: that adds the group's spacing.
        _grown = 0.0f;
        HoldVisibleContent();
        _layout->SetIgnoreLayout(false);
        return;
    }
    if (_grown >= growSeconds) {
        return;
    }
    HoldVisibleContent();
    _grown = std::min(growSeconds, _grown + engine::Time::UnscaledDeltaTime());
    const float share = growSeconds > 0.0f ? _grown / growSeconds : 1.0f;
    SetHeight(_fullHeight * engine::EvaluateEase(engine::Ease::OutCubic, share));
}

void NativeAdSlotCollapser::HoldVisibleContent() {
    auto* scroll = Object().GetComponentInParent<engine::ScrollRect>();
    engine::RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
    if (content == nullptr || !scroll->Vertical()) {
        return;
    }
    const engine::Rect view = scroll->ViewRect().WorldRect();
    // A collapsed card has no place of its own yet: it stands right under the sibling before it.
    float top = 0.0f;
    const int index = Object().SiblingIndex();
    if (engine::GameObject* parent = Object().Parent(); parent != nullptr && index > 0) {
        top = parent->Child(static_cast<std::size_t>(index - 1)).Transform().WorldRect().y;
    } else {
        const engine::Rect card = Transform().WorldRect();
        top = card.y + card.height;
    }
    // y-up: a card whose top is under the view's top grows downwards, pushing only what is below.
    const float pivotY = top <= view.y + view.height ? 1.0f : 0.0f;
    engine::Vector2 pivot = content->Pivot();
    if (pivot.y == pivotY) {
        return;
    }
    // Moves the pivot without moving the content.
    const engine::Vector2 sizeDelta = content->SizeDelta();
    const engine::Vector2 offset =
        content->AnchoredPosition() - engine::Vector2::Scale(content->Pivot(), sizeDelta);
    pivot.y = pivotY;
    content->SetPivot(pivot);
    content->SetAnchoredPosition(engine::Vector2::Scale(pivot, sizeDelta) + offset);
}

}  // namespace catalogue
