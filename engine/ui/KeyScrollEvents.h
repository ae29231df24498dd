#pragma once
// Scroll keys routed by KeyboardFocus to components that implement IKeyScrollHandler: first along
// the focused control and its parents, then to the reachable scroll views, largest first; and the
// news of a newly focused control, to the IFocusRevealHandler components on its parents.

namespace engine {

enum class KeyScroll { Up, Down, Left, Right, PageUp, PageDown, Home, End };

class IKeyScrollHandler {
public:
    virtual ~IKeyScrollHandler() = default;
    // Whether the handler moved (or could move) for the key; false passes the key on, e.g. Up to
    // a horizontal view.
    virtual bool OnKeyScroll(KeyScroll step) = 0;
};

class GameObject;

class IFocusRevealHandler {
public:
    virtual ~IFocusRevealHandler() = default;
    // `focused`, somewhere inside the handler's object, has just taken the focus.
    virtual void OnDescendantFocused(GameObject& focused) = 0;
};

}  // namespace engine
