/*
 * Turns pointer state into press, drag, click and scroll events for the objects on a scene's
 * canvases. Process reads the input and drives a gesture through Press, Move and Release; an event
 * goes to the nearest object with a fitting handler, at or above the topmost graphic hit. Press
 * chooses the press and drag targets for the whole gesture, though a drag can end the press early.
 * Both are held weakly and checked again with Live between events, because a handler may
 * deactivate or destroy them.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {
class RaycastCollector final : public CanvasVisitor {
public:
    explicit RaycastCollector(Vector2 point) : _point(point) {}
    void VisitGraphic(Graphic& graphic, const GraphicState& state) override {
        // The interactable flag plays no part, so a non-interactable graphic still takes the hit
        // and covers what lies under it.
        if (graphic.RaycastTarget() && state.blocksRaycasts &&
            (!state.clip || state.clip->Contains(_point)) && graphic.HitTest(_point)) {
            hits.push_back(&graphic);
        }
    }
    std::vector<Graphic*> hits;

private:
    Vector2 _point;
};

template <class Handler>
bool HasHandler(const GameObject& object) {
    for (Component* component : object.GetComponents<Component>()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component)) {
            return true;
        }
    }
    return false;
}

// The nearest object at or above `start` with an enabled component implementing any of Handlers.
template <class... Handlers>
GameObject* FindTarget(GameObject* start) {
    for (GameObject* object = start; object; object = object->Parent()) {
        if ((HasHandler<Handlers>(*object) || ...)) {
            return object;
        }
    }
    return nullptr;
}

// Calls `method` on every enabled Handler component of `target`, until one marks the event used.
template <class Handler>
void Send(GameObject* target, PointerEventData& data, void (Handler::*method)(PointerEventData&)) {
    if (!target) {
        return;
    }
    // Cleared for each send, so that a handler that used the previous event does not cut this one
    // short.
    data.used = false;
    for (Component* component : target->GetComponents<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component);
        // A handler may deactivate the object or disable its siblings; check each in turn.
        if (handler && component->IsActiveAndEnabled()) {
            (handler->*method)(data);
            if (data.used) {
                return;
            }
        }
    }
}

GameObject* TopHit(const Scene& scene, Vector2 point) {
    // Graphics under the top one are not considered, even if neither it nor its ancestors have a
    // handler.
    const std::vector<Graphic*> hits = EventSystem::RaycastAll(scene, point);
    return hits.empty() ? nullptr : &hits.front()->Object();
}
}  // namespace

EventSystem& EventSystem::Instance() {
    static EventSystem instance;
    return instance;
}

std::vector<Graphic*> EventSystem::RaycastAll(const Scene& scene, Vector2 point) {
    std::vector<Graphic*> hits;
    const std::vector<Canvas*> canvases = Canvas::InDrawOrder(scene);
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        RaycastCollector collector(point);
        (*canvas)->Visit(collector);
        // Both levels run backwards to put the topmost first: if canvas A draws a1, a2 and B after
        // it draws b1, the result is b1, a2, a1.
        hits.insert(hits.end(), collector.hits.rbegin(), collector.hits.rend());
    }
    return hits;
}

void EventSystem::Process(const Scene& scene) {
    if (!Input::HasPointer()) {
        _pointerOverUi = false;
        return;
    }
    const Vector2 position = Input::PointerPosition();
    const bool pressed = Input::PointerPressedThisFrame();
    const bool released = Input::PointerReleasedThisFrame();
    const bool held = Input::IsPointerHeld();
    // A release and a new press in one frame: finish the old gesture before starting the next.
    if (pressed && released && held) {
        Release(scene, position);
        Press(scene, position);
    } else {
        // This order carries a tap that starts and ends in one frame through the whole gesture,
        // and counts the last movement towards a drag before Release decides on a click.
        if (pressed) {
            Press(scene, position);
        }
        if (_gestureActive) {
            Move(position);
        }
        if (released) {
            Release(scene, position);
        }
    }
    if (const Vector2 wheel = Input::WheelDelta(); wheel != Vector2{}) {
        Scroll(scene, position, wheel);
    }
    // Tested after the events, since handlers may have opened or closed UI under the pointer.
    _pointerOverUi = !RaycastAll(scene, position).empty();
}

GameObject* EventSystem::Live(const WeakRef<GameObject>& target) {
    GameObject* object = target.Get();
    // A destroyed object can exist until the end of the frame, so a weak reference that still
    // resolves is not proof enough.
    return object && object->ActiveInHierarchy() && !object->IsDestroyed() ? object : nullptr;
}

void EventSystem::Press(const Scene& scene, Vector2 position) {
    // A gesture can still be open here, for instance if the pointer vanished before its release
    // was seen; ending it gives the old target its pointer-up.
    if (_gestureActive) {
        Release(scene, position);
    }
    _data = PointerEventData{};
    _data.position = position;
    _data.pressPosition = position;
    _pressTarget = nullptr;
    _dragTarget = nullptr;
    _gestureActive = true;
    _eligibleForClick = true;

    GameObject* hit = TopHit(scene, position);
    if (!hit) {
        return;
    }
    // Objects that only take clicks still become the press target, so the click can match.
    GameObject* pressTarget = FindTarget<IPointerDownHandler>(hit);
    if (!pressTarget) {
        pressTarget = FindTarget<IPointerClickHandler>(hit);
    }
    _pressTarget = pressTarget;
    _data.pressTarget = pressTarget;
    GameObject* dragTarget = FindTarget<IBeginDragHandler, IDragHandler>(hit);
    _dragTarget = dragTarget;
    _data.dragTarget = dragTarget;

    Send(pressTarget, _data, &IPointerDownHandler::OnPointerDown);
    Send(Live(_dragTarget), _data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Move(Vector2 position) {
    _data.delta = position - _data.position;
    _data.position = position;
    _data.pressTarget = Live(_pressTarget);
    _data.dragTarget = Live(_dragTarget);
    GameObject* dragTarget = _data.dragTarget;
    // Without a drag target the press stays eligible for a click however far the pointer wanders.
    if (!dragTarget) {
        return;
    }
    // The distance is measured from the press point and compared squared: with a threshold of 10,
    // a move of (6, 8) gives 100 and is not yet a drag, while (6, 9) gives 117 and is.
    if (!_data.dragging &&
        (position - _data.pressPosition).SqrMagnitude() > _dragThreshold * _dragThreshold) {
        _data.dragging = true;
        _eligibleForClick = false;
        Send(dragTarget, _data, &IBeginDragHandler::OnBeginDrag);
        // A drag owned by another object ends the press: a button inside a list lets go.
        if (GameObject* pressTarget = Live(_pressTarget);
            pressTarget && pressTarget != dragTarget) {
            Send(pressTarget, _data, &IPointerUpHandler::OnPointerUp);
            _pressTarget = nullptr;
            _data.pressTarget = nullptr;
        }
        dragTarget = Live(_dragTarget);
    }
    if (_data.dragging && dragTarget && _data.delta != Vector2{}) {
        Send(dragTarget, _data, &IDragHandler::OnDrag);
    }
}

void EventSystem::Release(const Scene& scene, Vector2 position) {
    _data.delta = position - _data.position;
    _data.position = position;
    GameObject* pressTarget = Live(_pressTarget);
    _data.pressTarget = pressTarget;
    _data.dragTarget = Live(_dragTarget);
    Send(pressTarget, _data, &IPointerUpHandler::OnPointerUp);
    if (_eligibleForClick && pressTarget) {
        GameObject* hit = TopHit(scene, position);
        // The release may land on a child, such as a button's label; what must match is the
        // nearest click handler. The target is checked again because OnPointerUp may have removed
        // it.
        if (hit && FindTarget<IPointerClickHandler>(hit) == pressTarget &&
            Live(_pressTarget) == pressTarget) {
            Send(pressTarget, _data, &IPointerClickHandler::OnPointerClick);
        }
    }
    if (_data.dragging) {
        Send(Live(_dragTarget), _data, &IEndDragHandler::OnEndDrag);
    }
    _data.dragging = false;
    _gestureActive = false;
    _eligibleForClick = false;
    _pressTarget = nullptr;
    _dragTarget = nullptr;
}

void EventSystem::Scroll(const Scene& scene, Vector2 position, Vector2 delta) {
    GameObject* hit = TopHit(scene, position);
    if (!hit) {
        return;
    }
    // Separate data keeps a wheel turn from disturbing a gesture in progress.
    PointerEventData data;
    data.position = position;
    data.scrollDelta = delta;
    Send(FindTarget<IScrollHandler>(hit), data, &IScrollHandler::OnScroll);
}

}  // namespace engine
