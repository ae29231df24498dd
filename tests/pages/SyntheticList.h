/*
 * Gives the scroll rect a list with real layout components but trivial content. The hooks
 * overridden from DynamicScrollRect report whether records remain beyond either end of the shown
 * range, and add or remove one element there. Take and Release move views between the shown deque
 * and the free pool, so the shown indices stay one unbroken run. BuildSyntheticList assembles the
 * view, content and scroll rect that the list works on, and adds the list last.
 */
#pragma once
// A recycling list of plain rectangles for tests and benchmarks: one element per record, as long
// along the scroll axis as its record says. Views are pooled under an inactive holder object, so
// the active children of the content are exactly the shown elements.

#include <cstddef>
#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutOverride.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "pages/AdaptiveScrollRectForPivot.h"
#include "pages/DynamicScrollRect.h"

namespace catalogue::testing {

struct SyntheticRecord {
    float length = 200.0f;
};

class ElementView : public engine::Component {
public:
    // Position of the shown record in the data source. A pooled view keeps its old value until
    // Take sets a new one.
    int index = -1;
};

class SyntheticList : public DynamicScrollRect<SyntheticRecord> {
public:
    // Raised when the element for the last item of the data source has been appended.
    engine::Event<> OnLastElementAdded;

    const std::deque<ElementView*>& Shown() const { return _shown; }
    // The -1 for an empty list fits the arithmetic below: nothing can be added at the top, and the
    // first AddLast takes record 0.
    int FirstIndex() const { return _shown.empty() ? -1 : _shown.front()->index; }
    int LastIndex() const { return _shown.empty() ? -1 : _shown.back()->index; }
    // Counts views made, not views shown; it stands still while pooled views are reused, which
    // makes recycling measurable.
    std::size_t CreatedViews() const { return _created; }

    // Clearing the records also stops further adding: with nothing shown, LastIndex() + 1 is 0,
    // and 0 < 0 is false. The views go to the pool, so CreatedViews() does not fall.
    void ToBaseState() override {
        DynamicScrollRect::ToBaseState();
        DataSource().clear();
        while (!_shown.empty()) {
            Release(*_shown.front());
            _shown.pop_front();
        }
    }

protected:
    bool IsElementsToAddAtTopExist() const override { return FirstIndex() > 0; }
    bool IsElementsToAddAtBottomExist() const override {
        // The sum is made as an int before the cast, so -1 becomes 0 and not a huge unsigned
        // number. With 10 records and last index 9, 10 < 10 ends the adding.
        return static_cast<std::size_t>(LastIndex() + 1) < DataSource().size();
    }
    void AddFirst() override {
        // Needs FirstIndex() > 0. From 0 the new index would be -1, and from an empty list -2,
        // both outside the data source.
        ElementView& view = Take(FirstIndex() - 1);
        // Take has just put the view under the content, so its place among the children is set
        // afterwards to match its place in _shown.
        view.Object().SetAsFirstSibling();
        _shown.push_front(&view);
    }
    void AddLast() override {
        ElementView& view = Take(LastIndex() + 1);
        view.Object().SetAsLastSibling();
        _shown.push_back(&view);
        // Raised after the push, so a handler already sees the element as LastIndex(). With 5
        // records it fires for index 4, and again if that element is removed and added back.
        if (static_cast<std::size_t>(view.index + 1) == DataSource().size()) {
            OnLastElementAdded.Raise();
        }
    }
    void RemoveFirst() override {
        // Needs at least one shown element, since front() of an empty deque is undefined.
        Release(*_shown.front());
        _shown.pop_front();
    }
    void RemoveLast() override {
        Release(*_shown.back());
        _shown.pop_back();
    }

private:
    // Returns an active child of the content, sized for the record; the caller places it in
    // _shown. The most recently released view is reused first.
    ElementView& Take(int index) {
        ElementView* view = nullptr;
        if (_free.empty()) {
            engine::GameObject& object = GetScene().CreateObject("element");
            object.AddComponent<engine::LayoutOverride>();
            view = object.AddComponent<ElementView>();
            ++_created;
        } else {
            view = _free.back();
            _free.pop_back();
        }
        view->index = index;
        const float length = DataSource()[static_cast<std::size_t>(index)].length;
        // Written on each take, because a reused view still carries the length of its previous
        // record.
        auto* sizes = view->GetComponent<engine::LayoutOverride>();
        if (ScrollView()->Horizontal()) {
            sizes->SetPreferredWidth(length);
        } else {
            sizes->SetPreferredHeight(length);
        }
        view->Object().SetParent(&ScrollView()->Content()->Object(),
                                 engine::ParentPlacement::KeepLocal);
        view->Object().SetActive(true);
        return *view;
    }
    void Release(ElementView& view) {
        // The holder is made on the first release, so a list that has released nothing adds no
        // extra object to the scene.
        if (!_holder) {
            _holder = &GetScene().CreateObject("free elements");
            _holder->SetActive(false);
        }
        view.Object().SetActive(false);
        view.Object().SetParent(_holder, engine::ParentPlacement::KeepLocal);
        _free.push_back(&view);
    }

    std::deque<ElementView*> _shown;
    std::vector<ElementView*> _free;
    engine::GameObject* _holder = nullptr;
    std::size_t _created = 0;
};

struct SyntheticListView {
    AdaptiveScrollRectForPivot* scrollRect = nullptr;
    engine::RectTransform* content = nullptr;
    SyntheticList* list = nullptr;
};

// A scroll view over `rect` of `parent` scrolling along `axis`, whose content is stretched over
// the view, stacks its children along the axis and follows their length.
inline SyntheticListView BuildSyntheticList(engine::Scene& scene, engine::GameObject& parent,
                                            engine::Axis axis, engine::Rect rect) {
    using namespace engine;
    GameObject& viewObject = scene.CreateObject("list view", &parent);
    RectTransform& viewRect = viewObject.Transform();
    // Anchors and pivot all at (0, 0) let the rectangle's position and size be used directly as
    // anchored position and size delta.
    viewRect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    viewRect.SetPivot({0.0f, 0.0f});
    viewRect.SetSizeDelta(rect.Size());
    viewRect.SetAnchoredPosition(rect.Position());
    viewObject.AddComponent<Image>();

    GameObject& contentObject = scene.CreateObject("content", &viewObject);
    RectTransform& content = contentObject.Transform();
    content.StretchToParent();
    HorizontalOrVerticalLayoutGroup* group = nullptr;
    if (axis == Axis::Vertical) {
        group = contentObject.AddComponent<VerticalLayoutGroup>();
        // Without forced expansion the children keep the lengths of their records instead of
        // sharing out spare room.
        group->SetChildForceExpandHeight(false);
    } else {
        group = contentObject.AddComponent<HorizontalLayoutGroup>();
        group->SetChildForceExpandWidth(false);
    }
    auto* fitter = contentObject.AddComponent<ContentSizeFitter>();
    if (axis == Axis::Vertical) {
        fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    } else {
        fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    }

    auto* scrollRect = viewObject.AddComponent<AdaptiveScrollRectForPivot>();
    // Exactly one of the two directions is on; Take reads the horizontal one to decide between
    // width and height.
    scrollRect->SetHorizontal(axis == Axis::Horizontal);
    scrollRect->SetVertical(axis == Axis::Vertical);
    scrollRect->SetContent(&content);
    // The list comes after the scroll rect has its axis and content, the two things Take asks
    // ScrollView() for.
    return {scrollRect, &content, viewObject.AddComponent<SyntheticList>()};
}

}  // namespace catalogue::testing
