#pragma once
// A recycling list: only the elements in a band around the visible area exist as views. Every
// frame at most one element is added at the end that runs short of content (the bottom end first)
// or, when no drag is in progress, removed from the end that holds too much. Before each change
// the content's pivot moves to the edge opposite the end being changed, so the visible elements
// stay put while the content's length changes.
//
// Subclasses own the element views: they say whether an item exists beyond either end and create
// or release the end views. The content must stack its children along the scroll axis and follow
// their length (a layout group with a size fitter). Needs an AdaptiveScrollRectForPivot with its
// content set on the same object when it is created. Main thread only.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Scrollbar.h"
#include "pages/AdaptiveScrollRectForPivot.h"
#include "pages/HorizontalNeedChangeElementChecker.h"
#include "pages/NeedChangeElementChecker.h"
#include "pages/RectTransformExtensions.h"
#include "pages/VerticalNeedChangeElementChecker.h"

namespace catalogue {

template <class T>
class DynamicScrollRect : public engine::Component {
public:
    // Scene data: fractions of the screen's length along the scroll axis. Fewer than the first
    // beyond an end adds an element there; more than the second removes one.
    float deltaForElementShowModifier = 0.5f;
    float deltaForElementHideModifier = 1.0f;

    // The items that may be shown; the index in this list is the element index.
    std::vector<T>& DataSource() { return _dataSource; }
    const std::vector<T>& DataSource() const { return _dataSource; }
    bool IsInitialized() const { return _isInitialized; }

    // Idempotent; runs when the component is created, owners may call it earlier. Throws
    // std::logic_error when the object has no AdaptiveScrollRectForPivot, its content is not set
    // or it scrolls along neither axis.
    virtual void Initialize();
    // Pivot and scrollbars back to the start of the list. Subclasses extend it to release their
    // elements and clear the data source.
    virtual void ToBaseState();

protected:
    // Whether an item before the first / after the last shown element may be shown now.
    virtual bool IsElementsToAddAtTopExist() const = 0;
    virtual bool IsElementsToAddAtBottomExist() const = 0;
    // Create the view for the item just before the first / after the last shown element, as the
    // first / last child of the content. AddFirst runs only when an element is shown.
    virtual void AddFirst() = 0;
    virtual void AddLast() = 0;
    // Release the first / last shown element; called only while one is shown.
    virtual void RemoveFirst() = 0;
    virtual void RemoveLast() = 0;

    // Both do nothing before initialisation.
    void ChangeElementAtTopPosition() {
        if (_needChangeElementChecker) {
            SetPivotAtPosition(_needChangeElementChecker->TopPivotValue());
        }
    }
    void ChangeElementAtBottomPosition() {
        if (_needChangeElementChecker) {
            SetPivotAtPosition(_needChangeElementChecker->BottomPivotValue());
        }
    }
    // Moves the content's pivot along the scroll axis to `position`, keeping it on screen.
    void SetPivotAtPosition(float position);
    // A subclass that released its elements and created `count` new ones in their place.
    void SetElementsShown(std::size_t count) { _elementsShown = count; }

    void Awake() override { Initialize(); }
    void Update() override;

    // None before initialisation or once the scroll view is destroyed.
    AdaptiveScrollRectForPivot* ScrollView() const { return _scrollRect.Get(); }

private:
    std::string Describe(const char* problem) const {
        return "DynamicScrollRect on '" + Object().Name() + "': " + problem;
    }

    std::vector<T> _dataSource;
    engine::WeakRef<AdaptiveScrollRectForPivot> _scrollRect;
    std::unique_ptr<NeedChangeElementChecker> _needChangeElementChecker;
    // Elements added by the step and not removed since; ToBaseState releases them all. Removals
    // also wait for one to exist, because the content's length lags a frame behind a reset (the
    // layout runs after the step) and may still ask for a removal from an empty list.
    std::size_t _elementsShown = 0;
    bool _isInitialized = false;
};

template <class T>
void DynamicScrollRect<T>::Initialize() {
    if (_isInitialized) {
        return;
    }
    AdaptiveScrollRectForPivot* scrollRect = GetComponent<AdaptiveScrollRectForPivot>();
    if (!scrollRect) {
        throw std::logic_error(Describe("needs an AdaptiveScrollRectForPivot on the same object"));
    }
    engine::RectTransform* content = scrollRect->Content();
    if (!content) {
        throw std::logic_error(Describe("the scroll view has no content"));
    }
    _scrollRect = scrollRect;
    float screenLength = 0.0f;
    // Horizontal wins when both directions are enabled.
    if (scrollRect->Horizontal()) {
        _needChangeElementChecker = std::make_unique<HorizontalNeedChangeElementChecker>(*content);
        _needChangeElementChecker->SetTopPivotValue(1.0f);
        _needChangeElementChecker->SetBottomPivotValue(0.0f);
        screenLength = engine::Canvas::ScreenSize().x;
    } else if (scrollRect->Vertical()) {
        _needChangeElementChecker = std::make_unique<VerticalNeedChangeElementChecker>(*content);
        _needChangeElementChecker->SetTopPivotValue(0.0f);
        _needChangeElementChecker->SetBottomPivotValue(1.0f);
        screenLength = engine::Canvas::ScreenSize().y;
    } else {
        throw std::logic_error(Describe("the scroll view scrolls along neither axis"));
    }
    // Taken once: a later change of the screen size does not move the thresholds.
    _needChangeElementChecker->SetDeltaForElementShow(deltaForElementShowModifier * screenLength);
    _needChangeElementChecker->SetDeltaForElementHide(deltaForElementHideModifier * screenLength);
    ChangeElementAtBottomPosition();
    _isInitialized = true;
}

template <class T>
void DynamicScrollRect<T>::ToBaseState() {
    _elementsShown = 0;
    AdaptiveScrollRectForPivot* scrollRect = _scrollRect.Get();
    if (!scrollRect || !_needChangeElementChecker) {
        return;
    }
    ChangeElementAtBottomPosition();
    if (engine::Scrollbar* scrollbar = scrollRect->VerticalScrollbar()) {
        scrollbar->SetValue(1.0f);
    }
    if (engine::Scrollbar* scrollbar = scrollRect->HorizontalScrollbar()) {
        scrollbar->SetValue(0.0f);
    }
}

template <class T>
void DynamicScrollRect<T>::SetPivotAtPosition(float position) {
    AdaptiveScrollRectForPivot* scrollRect = _scrollRect.Get();
    engine::RectTransform* content = scrollRect ? scrollRect->Content() : nullptr;
    if (!content || !_needChangeElementChecker) {
        return;
    }
    engine::Vector2 pivot = content->Pivot();
    pivot[static_cast<int>(_needChangeElementChecker->Axis())] = position;
    RectTransformExtensions::SetPivotWithSamePosition(*content, pivot);
}

template <class T>
void DynamicScrollRect<T>::Update() {
    AdaptiveScrollRectForPivot* scrollRect = _scrollRect.Get();
    // The checker reads the content; it must not outlive it.
    if (!scrollRect || !scrollRect->Content() || !_needChangeElementChecker) {
        return;
    }
    NeedChangeElementChecker& checker = *_needChangeElementChecker;
    checker.Recalculate();
    const bool mayRemove = !scrollRect->IsDragging() && _elementsShown > 0;
    if (checker.NeedAddAtBottom() && IsElementsToAddAtBottomExist()) {
        ChangeElementAtBottomPosition();
        AddLast();
        ++_elementsShown;
    } else if (checker.NeedAddAtTop() && IsElementsToAddAtTopExist()) {
        ChangeElementAtTopPosition();
        AddFirst();
        ++_elementsShown;
    } else if (checker.NeedRemoveAtBottom() && mayRemove) {
        ChangeElementAtBottomPosition();
        RemoveLast();
        --_elementsShown;
    } else if (checker.NeedRemoveAtTop() && mayRemove) {
        ChangeElementAtTopPosition();
        RemoveFirst();
        --_elementsShown;
    }
}

}  // namespace catalogue
