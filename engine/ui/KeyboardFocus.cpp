/*
 * Turns one frame's pointer press and keys into focus moves, clicks and scrolling, then redraws
 * the ring around the result. Process is the entry point: a press clears the focus first, then
 * Tab, Enter or Space and one scroll key are handled, and PlaceRing runs last so that it shows the
 * state those steps left. No list of controls is kept between frames; reachability is worked out
 * afresh from canvas visits, visible rectangles and a raycast at the centre. Between calls only
 * weak references to the focused object and the ring, plus the flag that shows the ring, survive.
 */
#include "engine/ui/KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {
// Both in the units of the visible part: the gap lies between the control and the inner edge of
// the bars, so the ring reaches 4 + 6 = 10 beyond the control on every side.
constexpr float RingThickness = 6.0f;
constexpr float RingGap = 4.0f;
const Color RingColour{1.0f, 0.72f, 0.0f, 1.0f};

// Handler interfaces are not components themselves, so each component is cast to find out whether
// it implements one. The result is a snapshot of raw pointers in component order, empty when
// nothing enabled matches.
template <class Handler>
std::vector<Handler*> EnabledHandlers(const GameObject& object) {
    std::vector<Handler*> handlers;
    for (Component* component : object.GetComponents<Component>()) {
        if (auto* handler = dynamic_cast<Handler*>(component);
            handler && component->IsActiveAndEnabled()) {
            handlers.push_back(handler);
        }
    }
    return handlers;
}

// Climbs from `start` itself towards the root, so a label inside a button resolves to the button.
// A null start gives null.
template <class Handler>
GameObject* NearestWith(GameObject* start) {
    for (GameObject* object = start; object; object = object->Parent()) {
        if (!EnabledHandlers<Handler>(*object).empty()) {
            return object;
        }
    }
    return nullptr;
}

GameObject* TopHit(const Scene& scene, Vector2 point) {
    const std::vector<Graphic*> hits = EventSystem::RaycastAll(scene, point);
    return hits.empty() ? nullptr : &hits.front()->Object();
}

// The objects with a Handler that hold a touch-taking graphic, each once, in draw order.
template <class Handler>
std::vector<GameObject*> HandlerObjects(const Scene& scene) {
    // Collects during the canvas visit. Several graphics can lead to the same object, such as a
    // button's background and its label, so `seen` drops repeats while `found` keeps the order of
    // first appearance.
    class Collector final : public CanvasVisitor {
    public:
        void VisitGraphic(Graphic& graphic, const GraphicState& state) override {
            // A graphic that takes no touches, is blocked or not interactable through its
            // inherited state, or is fully transparent cannot make its handler a candidate.
            if (!graphic.RaycastTarget() || !state.blocksRaycasts || !state.interactable ||
                state.alpha <= 0.0f) {
                return;
            }
            if (GameObject* target = NearestWith<Handler>(&graphic.Object());
                target && seen.insert(target).second) {
                found.push_back(target);
            }
        }
        std::unordered_set<GameObject*> seen;
        std::vector<GameObject*> found;
    };
    Collector collector;
    for (Canvas* canvas : Canvas::InDrawOrder(scene)) {
        canvas->Visit(collector);
    }
    return collector.found;
}

// One enabled Selectable that is not interactable rules the object out. Disabled ones are ignored,
// and an object without any passes on its canvas groups alone.
bool WidgetsInteractable(const GameObject& object) {
    if (!CanvasGroup::IsInteractable(object)) {
        return false;
    }
    for (const Selectable* widget : object.GetComponents<Selectable>()) {
        if (widget->IsActiveAndEnabled() && !widget->IsInteractable()) {
            return false;
        }
    }
    return true;
}

// What a touch at the centre of the object's visible part lands on; null when it is not visible.
GameObject* HitAtCentre(const GameObject& object) {
    const std::optional<Rect> part = KeyboardFocus::VisiblePart(object);
    return part ? TopHit(object.GetScene(), part->Center()) : nullptr;
}

// Looser than the test for controls: the hit may be any descendant, because the centre of a scroll
// view is usually covered by its own content.
bool TouchLandsInside(const GameObject& object) {
    const GameObject* hit = HitAtCentre(object);
    return hit && (hit == &object || hit->IsChildOf(object));
}

// Reports one key per frame, the first in table order: with Up and Down pressed together, Up wins.
std::optional<KeyScroll> ScrollKeyDown() {
    constexpr std::pair<Key, KeyScroll> keys[] = {
        {Key::Up, KeyScroll::Up},         {Key::Down, KeyScroll::Down},
        {Key::Left, KeyScroll::Left},     {Key::Right, KeyScroll::Right},
        {Key::PageUp, KeyScroll::PageUp}, {Key::PageDown, KeyScroll::PageDown},
        {Key::Home, KeyScroll::Home},     {Key::End, KeyScroll::End}};
    for (const auto& [key, step] : keys) {
        if (Input::GetKeyDown(key)) {
            return step;
        }
    }
    return std::nullopt;
}

// The inverse of the table in ScrollKeyDown, needed to mark the right key as used; a new KeyScroll
// value has to be added to both.
Key KeyOf(KeyScroll step) {
    switch (step) {
        case KeyScroll::Up:
            return Key::Up;
        case KeyScroll::Down:
            return Key::Down;
        case KeyScroll::Left:
            return Key::Left;
        case KeyScroll::Right:
            return Key::Right;
        case KeyScroll::PageUp:
            return Key::PageUp;
        case KeyScroll::PageDown:
            return Key::PageDown;
        case KeyScroll::Home:
            return Key::Home;
        case KeyScroll::End:
            break;
    }
    return Key::End;
}

// Keys a focused text field takes for its caret; only the page keys still scroll then.
bool MovesACaret(KeyScroll step) {
    return step != KeyScroll::PageUp && step != KeyScroll::PageDown;
}

bool OfferTo(GameObject& object, KeyScroll step) {
    for (IKeyScrollHandler* handler : EnabledHandlers<IKeyScrollHandler>(object)) {
        if (handler->OnKeyScroll(step)) {
            return true;
        }
    }
    return false;
}
}  // namespace

KeyboardFocus& KeyboardFocus::Instance() {
    static KeyboardFocus instance;
    return instance;
}

std::optional<Rect> KeyboardFocus::VisiblePart(const GameObject& object) {
    if (object.IsDestroyed() || !object.ActiveInHierarchy()) {
        return std::nullopt;
    }
    const Canvas* rootCanvas = nullptr;
    // Walks all the way to the root, overwriting as it goes, so the outermost canvas decides
    // whether anything is drawn. On the way, a single enabled group with zero alpha hides
    // everything below it.
    for (const GameObject* at = &object; at; at = at->Parent()) {
        if (const Canvas* canvas = at->GetComponent<Canvas>()) {
            rootCanvas = canvas;
        }
        for (const CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
            if (group->Enabled() && group->Alpha() <= 0.0f) {
                return std::nullopt;
            }
        }
    }
    if (!rootCanvas || !rootCanvas->IsActiveAndEnabled()) {
        return std::nullopt;
    }
    const Vector2 screen = Canvas::ScreenSize();
    std::optional<Rect> part =
        Rect::Intersection(object.Transform().WorldRect(), {0.0f, 0.0f, screen.x, screen.y});
    // Starts at the parent, so a mask on the object itself does not cut its own rectangle. The
    // loop ends as soon as nothing is left, which keeps the dereference valid.
    for (const GameObject* at = object.Parent(); at && part; at = at->Parent()) {
        if (const RectMask2D* mask = at->GetComponent<RectMask2D>(); mask && mask->Enabled()) {
            part = Rect::Intersection(*part, at->Transform().WorldRect());
        }
    }
    return part;
}

bool KeyboardFocus::IsReachable(const GameObject& object) {
    // The click would go to the object itself, not to a control inside it.
    return !EnabledHandlers<IPointerClickHandler>(object).empty() && WidgetsInteractable(object) &&
           NearestWith<IPointerClickHandler>(HitAtCentre(object)) == &object;
}

std::vector<GameObject*> KeyboardFocus::Reachable(const Scene& scene) {
    std::vector<GameObject*> controls;
    for (GameObject* candidate : HandlerObjects<IPointerClickHandler>(scene)) {
        if (IsReachable(*candidate)) {
            controls.push_back(candidate);
        }
    }
    // Reading order: top to bottom, and centres less than a few pixels below a row's first
    // control join that row, left to right.
    constexpr float RowTolerance = 4.0f;
    auto centre = [](const GameObject* object) { return object->Transform().WorldRect().Center(); };
    // Larger y is higher on the screen, hence the descending order. Rows are then cut from this
    // list, so it must be sorted by height first.
    std::stable_sort(controls.begin(), controls.end(),
                     [&](GameObject* a, GameObject* b) { return centre(a).y > centre(b).y; });
    for (auto row = controls.begin(); row != controls.end();) {
        const float top = centre(*row).y;
        // Measured from the row's first control, not from the previous one, so a slowly descending
        // line cannot grow into one row. With centres at 500, 497 and 494, the second joins (3)
        // and the third starts a new row (6).
        const auto end = std::find_if(row, controls.end(), [&](GameObject* object) {
            return top - centre(object).y > RowTolerance;
        });
        std::stable_sort(row, end,
                         [&](GameObject* a, GameObject* b) { return centre(a).x < centre(b).x; });
        row = end;
    }
    return controls;
}

// Checks reachability at every call but leaves `_focused` alone, so a control that was covered for
// a while has the focus again once it is uncovered, unless Tab has moved it meanwhile.
GameObject* KeyboardFocus::Focused() const {
    GameObject* focused = _focused.Get();
    return focused && IsReachable(*focused) ? focused : nullptr;
}

void KeyboardFocus::Move(const Scene& scene, int direction) {
    const std::vector<GameObject*> controls = Reachable(scene);
    if (controls.empty()) {
        _focused = nullptr;
        return;
    }
    // Focused() is null when the old control can no longer be reached; null is never in the list,
    // so the search ends at `end` and the move starts from the first or last control.
    const auto at = std::find(controls.begin(), controls.end(), Focused());
    const auto count = static_cast<long>(controls.size());
    long index = 0;
    if (at == controls.end()) {
        index = direction > 0 ? 0 : count - 1;
    } else {
        // Adding `count` keeps the value from going negative before the remainder: with three
        // controls, back from 0 gives (0 - 1 + 3) % 3 = 2, and forward from 2 gives 6 % 3 = 0.
        index = ((at - controls.begin()) + (direction > 0 ? 1 : -1) + count) % count;
    }
    GameObject* focused = controls[static_cast<std::size_t>(index)];
    _focused = focused;
    // A row that scrolls brings the control into view, and with it the edge of the next one.
    for (GameObject* parent = focused->Parent(); parent; parent = parent->Parent()) {
        for (IFocusRevealHandler* handler : EnabledHandlers<IFocusRevealHandler>(*parent)) {
            handler->OnDescendantFocused(*focused);
        }
    }
}

bool KeyboardFocus::Activate() {
    GameObject* focused = Focused();
    if (!focused) {
        return false;
    }
    PointerEventData data;
    // Focused() has just found the control reachable, which requires a visible part, so the
    // optional holds a value here. Press and release positions are equal, as for a tap that did
    // not move.
    data.position = VisiblePart(*focused)->Center();
    data.pressPosition = data.position;
    data.pressTarget = focused;
    // Weak, because a handler may destroy the object; the raw `focused` pointer must not be used
    // after the first click.
    const WeakRef<GameObject> target = focused;
    for (IPointerClickHandler* handler : EnabledHandlers<IPointerClickHandler>(*focused)) {
        // A click may close the page it is on; the rest of the handlers hear nothing then.
        if (!target.Get() || !target.Get()->ActiveInHierarchy()) {
            break;
        }
        handler->OnPointerClick(data);
        if (data.used) {
            break;
        }
    }
    return true;
}

void KeyboardFocus::Clear() {
    _focused = nullptr;
    _ringShown = false;
}

bool KeyboardFocus::Scroll(const Scene& scene, KeyScroll step) {
    for (GameObject* at = Focused(); at; at = at->Parent()) {
        if (OfferTo(*at, step)) {
            return true;
        }
    }
    // Reached only when nothing from the focus up to the root took the key, or when nothing is
    // focused.
    std::vector<std::pair<float, GameObject*>> views;
    for (GameObject* view : HandlerObjects<IKeyScrollHandler>(scene)) {
        if (TouchLandsInside(*view)) {
            const Rect part = *VisiblePart(*view);
            views.emplace_back(part.width * part.height, view);
        }
    }
    // Sorted by visible area, not full size: a view showing 800 x 600 is asked before one showing
    // 300 x 200. Equal areas keep their draw order.
    std::stable_sort(views.begin(), views.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [area, view] : views) {
        if (OfferTo(*view, step)) {
            return true;
        }
    }
    return false;
}

void KeyboardFocus::Process(Scene& scene) {
    if (Input::PointerPressedThisFrame()) {
        Clear();
    }
    if (Input::GetKeyDown(Key::Tab)) {
        // Marked as used even if no control is found, unlike Enter, Space and the scroll keys,
        // which are marked only when something acted on them.
        Input::UseKeyDown(Key::Tab);
        Move(scene, Input::GetKey(Key::Shift) ? -1 : 1);
        _ringShown = true;
    }
    for (Key key : {Key::Enter, Key::Space}) {
        if (Input::GetKeyDown(key) && Activate()) {
            Input::UseKeyDown(key);
        }
    }
    // While text input is wanted, a caret key is neither scrolled with nor marked as used, so it
    // stays available to the text field.
    if (const std::optional<KeyScroll> step = ScrollKeyDown();
        step && !(Input::IsTextInputWanted() && MovesACaret(*step)) && Scroll(scene, *step)) {
        Input::UseKeyDown(KeyOf(*step));
    }
    PlaceRing(scene);
}

void KeyboardFocus::PlaceRing(Scene& scene) {
    GameObject* focused = _ringShown ? Focused() : nullptr;
    GameObject* ring = _ring.Get();
    // The ring is only deactivated, so the same objects serve the next time it is shown.
    if (!focused) {
        if (ring) {
            ring->SetActive(false);
        }
        return;
    }
    if (!ring || &ring->GetScene() != &scene) {
        ring = &scene.CreateObject("KeyboardFocusRing");
        ring->AddComponent<Canvas>()->SetSortingOrder(RingSortingOrder);
        // The creation order is the child order, and the `sides` array below relies on it: top,
        // bottom, left, right.
        for (const char* name : {"Top", "Bottom", "Left", "Right"}) {
            GameObject& side = scene.CreateObject(name, ring);
            // Anchors and pivot at the bottom-left corner let each bar's position and size be set
            // directly from its rectangle.
            side.Transform().SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
            side.Transform().SetPivot({0.0f, 0.0f});
            auto* image = side.AddComponent<Image>();
            image->SetColor(RingColour);
            // The bars must not take touches, or they could be the top hit at the centre of a
            // neighbouring control and make it unreachable.
            image->SetRaycastTarget(false);
        }
        _ring = ring;
    }
    ring->SetActive(true);
    const Rect part = *VisiblePart(*focused);
    const float outset = RingGap + RingThickness;
    // For a visible part at (200, 300) sized 100 x 40, the outer rectangle is (190, 290) sized 120
    // x 60; the top bar then starts at y = 290 + 60 - 6 = 344 and the right bar at x = 304.
    const Rect outer{part.x - outset, part.y - outset, part.width + 2.0f * outset,
                     part.height + 2.0f * outset};
    const Rect sides[] = {
        {outer.x, outer.y + outer.height - RingThickness, outer.width, RingThickness},
        {outer.x, outer.y, outer.width, RingThickness},
        {outer.x, outer.y, RingThickness, outer.height},
        {outer.x + outer.width - RingThickness, outer.y, RingThickness, outer.height}};
    for (std::size_t i = 0; i < ring->ChildCount() && i < std::size(sides); ++i) {
        RectTransform& side = ring->Child(i).Transform();
        side.SetAnchoredPosition({sides[i].x, sides[i].y});
        side.SetSizeDelta({sides[i].width, sides[i].height});
    }
}

}  // namespace engine
