#pragma once
// Turns the device's back key into OnEscape of the main stack's top page, once per frame. Ignored
// while the time scale is 0 and while the main stack is empty; the back key never quits the app.
// Main thread only.

#include "engine/core/Component.h"

namespace catalogue {

class UIPagesController : public engine::Component {
protected:
    void Update() override;
};

}  // namespace catalogue
