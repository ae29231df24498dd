#pragma once
// What a scripted run can tell about an object on the screen: whether it is visible and whether a
// tap on it reaches it. The answers say why not in words that follow "found", e.g. "it inactive".
// Main thread only.

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class ScriptObjectInspector {
public:
    // The part of the object's rectangle (UI space) that is drawn: the object is active, on a drawn
    // canvas, not made fully transparent by a canvas group, and some of its rectangle lies on the
    // screen and inside every mask above it. Otherwise none, with `whyHidden` set.
    static std::optional<Rect> VisiblePart(const GameObject& object, std::string* whyHidden);
    // None when a touch at `point` lands on the object or one of its children and the object is
    // interactable; otherwise why not.
    static std::optional<std::string> WhyNotTouchable(const GameObject& object, Vector2 point);
};

}  // namespace engine
