#pragma once
// Routes the primary pointer to UI components once per frame. The top-most raycast-target graphic
// under the pointer decides; each event goes to every enabled handler component on the nearest
// object at or above it that has one. A gesture holds its targets weakly, so objects destroyed or
// deactivated mid-gesture simply stop receiving events. Main thread only.

#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;
class Scene;

class EventSystem {
public:
    static EventSystem& Instance();

    // Reads engine::Input and sends this frame's pointer events.
    void Process(const Scene& scene);

    // Graphics under `point` that take touches, top-most first.
    static std::vector<Graphic*> RaycastAll(const Scene& scene, Vector2 point);
    // Whether the pointer was over a touch-taking graphic at the last Process.
    bool IsPointerOverUi() const { return _pointerOverUi; }

    // How far (UI pixels) the pointer must travel from the press before a drag begins.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

private:
    void Press(const Scene& scene, Vector2 position);
    void Move(Vector2 position);
    void Release(const Scene& scene, Vector2 position);
    void Scroll(const Scene& scene, Vector2 position, Vector2 delta);
    // The gesture's target if it still exists and is active.
    static GameObject* Live(const WeakRef<GameObject>& target);

    PointerEventData _data;
    WeakRef<GameObject> _pressTarget;
    WeakRef<GameObject> _dragTarget;
    bool _gestureActive = false;
    bool _eligibleForClick = false;
    bool _pointerOverUi = false;
    float _dragThreshold = 10.0f;
};

}  // namespace engine
