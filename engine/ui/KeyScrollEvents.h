#pragma once
// Scroll keys routed by KeyboardFocus to components that implement IKeyScrollHandler: first along
// the focused control and its parents, then to the reachable scroll views, largest first.

namespace engine {

enum class KeyScroll { Up, Down, Left, Right, PageUp, PageDown, Home, End };

class IKeyScrollHandler {
public:
    virtual ~IKeyScrollHandler() = default;
    // Whether the handler moved (or could move) for the key; false passes the key on, e.g. Up to
    // a horizontal view.
    virtual bool OnKeyScroll(KeyScroll step) = 0;
};

}  // namespace engine
