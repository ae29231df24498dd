#pragma once
// Pointer events routed by the event system to components that implement these interfaces. The
// target is the top-most graphic under the pointer; each event goes to the nearest object at or
// above it whose component implements the matching handler.

#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct PointerEventData {
    Vector2 position;       // UI space, y-up
    Vector2 pressPosition;  // where the pointer went down
    Vector2 delta;          // movement since the previous event
    Vector2 scrollDelta;    // wheel, for scroll events
    bool dragging = false;
    GameObject* pressTarget = nullptr;  // object that received the pointer down
    GameObject* dragTarget = nullptr;   // object that receives the drag
    // A handler may set this to stop the event from reaching handlers further up.
    bool used = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

// Sent at pointer down to the object that would receive a drag, before any movement.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

}  // namespace engine
