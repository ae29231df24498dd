#pragma once
// Keyboard use of the UI. Tab and Shift+Tab move a focus ring through the controls a tap could
// reach now: objects taking clicks that are visible, interactable and not covered at their centre,
// so a box or overlay on top keeps the focus inside it. Enter and Space click the focused control;
// the arrows, Page Up/Down and Home/End go to the IKeyScrollHandler components around the focus,
// then to the reachable scroll views, largest first, except the arrows, Home and End while a text
// field wants text input (they move its caret). A pointer press hides the ring and drops the
// focus. The ring is drawn on a canvas of its own above everything. Main thread only.

#include <optional>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/ui/KeyScrollEvents.h"

namespace engine {

class GameObject;
class Scene;

class KeyboardFocus {
public:
    // Above every other canvas, the ad screen's included.
    static constexpr int RingSortingOrder = 32000;

    static KeyboardFocus& Instance();

    // Reads this frame's keys from engine::Input, acts on them (marking the keys it used) and
    // keeps the ring on the focused control.
    void Process(Scene& scene);

    // The focused control while it is reachable; null otherwise.
    GameObject* Focused() const;
    // The controls Tab visits, in its order: top to bottom, then left to right.
    static std::vector<GameObject*> Reachable(const Scene& scene);
    // The part of the object's rectangle that is on the screen, inside its masks, and not faded
    // out; none for an inactive object or one on no drawn canvas.
    static std::optional<Rect> VisiblePart(const GameObject& object);

    // One step forward (Tab) or back (Shift+Tab), wrapping; from nothing focused to the first or
    // the last control. The IFocusRevealHandlers on the new control's parents hear of it.
    void Move(const Scene& scene, int direction);
    // Clicks the focused control; false when nothing reachable is focused.
    bool Activate();
    void Clear();

private:
    static bool IsReachable(const GameObject& object);
    // Offers the key to the handlers around the focus, then to the reachable ones; whether one took
    // it.
    bool Scroll(const Scene& scene, KeyScroll step);
    void PlaceRing(Scene& scene);

    WeakRef<GameObject> _focused;
    WeakRef<GameObject> _ring;
    bool _ringShown = false;
};

}  // namespace engine
