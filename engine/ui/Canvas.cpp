/*
 * Walks object trees to report their graphics to a visitor, and keeps the list of enabled canvases
 * that decides which trees are drawn and in what order. OnEnable and OnDisable maintain that list,
 * InDrawOrder filters it to one scene's active roots and sorts it, and VisitObject carries alpha,
 * touch switches and the clip down each tree. Drawing is itself one such visitor, DrawListBuilder,
 * so other visitors meet the graphics in the order they are drawn.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace engine {
namespace {
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
// Grows on each enabling, so re-enabling a canvas draws it after the others of equal sorting
// order.
unsigned long long nextEnableSequence = 1;

std::optional<Rect> Intersect(const std::optional<Rect>& outer, const Rect& inner) {
    if (!outer) {
        return inner;
    }
    const float left = std::max(outer->x, inner.x);
    const float bottom = std::max(outer->y, inner.y);
    const float right = std::min(outer->x + outer->width, inner.x + inner.width);
    const float top = std::min(outer->y + outer->height, inner.y + inner.height);
    // Rectangles that do not meet give a negative extent, clamped to 0: spans 0 to 10 and 20 to 30
    // give left 20, right 10 and width 0.
    return Rect{left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

// The state is passed by value, so what an object's groups and mask change reaches its subtree but
// not its siblings.
void VisitObject(const GameObject& object, GraphicState state, CanvasVisitor& visitor) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (group->Enabled()) {
            state.alpha *= group->Alpha();
            state.interactable = state.interactable && group->Interactable();
            state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
        }
    }
    const auto graphics = object.GetComponents<Graphic>();
    // Whatever lies wholly outside the clip can be neither seen nor touched.
    const bool clippedOut =
        !graphics.empty() && state.clip && !state.clip->Overlaps(object.Transform().WorldRect());
    if (!clippedOut) {
        for (Graphic* graphic : graphics) {
            if (graphic->Enabled()) {
                visitor.VisitGraphic(*graphic, state);
            }
        }
    }
    const RectMask2D* mask = object.GetComponent<RectMask2D>();
    const bool clips = mask && mask->Enabled();
    if (clips) {
        // Set after the object's own graphics were visited, so a mask clips its children and not
        // itself.
        state.clip = Intersect(state.clip, object.Transform().WorldRect());
        visitor.EnterClip(*state.clip);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        VisitObject(object.Child(i), state, visitor);
    }
    if (clips) {
        visitor.ExitClip();
    }
}

class DrawListBuilder final : public CanvasVisitor {
public:
    explicit DrawListBuilder(DrawList& list) : _list(list) {}
    void EnterClip(const Rect& clip) override { _list.PushClip(clip); }
    void ExitClip() override { _list.PopClip(); }
    void VisitGraphic(Graphic& graphic, const GraphicState& state) override {
        // Tested here and not in the walk, so fully faded graphics still reach other visitors,
        // such as the one that collects touches.
        if (state.alpha > 0.0f) {
            graphic.Draw(_list, state.alpha);
        }
    }

private:
    DrawList& _list;
};
}  // namespace

void Canvas::Visit(CanvasVisitor& visitor) const {
    VisitObject(Object(), GraphicState{}, visitor);
}

void Canvas::AppendDrawList(DrawList& list) const {
    DrawListBuilder builder(list);
    Visit(builder);
}

std::vector<Canvas*> Canvas::InDrawOrder(const Scene& scene) {
    std::vector<Canvas*> ordered;
    for (Canvas* canvas : EnabledCanvases()) {
        if (&canvas->GetScene() == &scene && canvas->IsRoot() &&
            canvas->Object().ActiveInHierarchy()) {
            ordered.push_back(canvas);
        }
    }
    std::sort(ordered.begin(), ordered.end(), [](const Canvas* a, const Canvas* b) {
        if (a->_sortingOrder != b->_sortingOrder) {
            return a->_sortingOrder < b->_sortingOrder;
        }
        // Sequence numbers are unique, which gives a definite order although std::sort is not
        // stable.
        return a->_enableSequence < b->_enableSequence;
    });
    return ordered;
}

void Canvas::BuildDrawList(const Scene& scene, DrawList& list) {
    for (const Canvas* canvas : InDrawOrder(scene)) {
        canvas->AppendDrawList(list);
    }
}

void Canvas::SetScreenSize(Vector2 size) {
    // Stored first, because FitToScreen reads it; a canvas disabled now picks it up in OnEnable.
    _screenSize = size;
    for (Canvas* canvas : EnabledCanvases()) {
        if (canvas->IsRoot()) {
            canvas->FitToScreen();
        }
    }
}

void Canvas::OnEnable() {
    _enableSequence = nextEnableSequence++;
    EnabledCanvases().push_back(this);
    if (IsRoot()) {
        FitToScreen();
    }
}

void Canvas::OnDisable() {
    std::erase(EnabledCanvases(), this);
}

bool Canvas::IsRoot() const {
    // The search starts at the parent so that the canvas does not find itself.
    const GameObject* parent = Object().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

void Canvas::FitToScreen() {
    RectTransform& rect = Transform();
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetSizeDelta(_screenSize);
    rect.SetPosition({0.0f, 0.0f});
}

}  // namespace engine
