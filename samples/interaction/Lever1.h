#pragma once
// A lever: the first "Player" contact fires the animation trigger "Activate" (on the
// AnimationFlags beside it, if any) and toggles the linked door; later contacts do nothing.
// Main thread only.

#include "engine/core/Lifetime.h"
#include "samples/common/PlayerTouchListener.h"
#include "samples/interaction/Door1.h"

namespace samples {

class Lever1 : public PlayerTouchListener {
public:
    static constexpr const char* ActivateTrigger = "Activate";

    // Scene data.
    engine::WeakRef<Door1> linkedDoor;

    bool IsActivated() const { return _activated; }

protected:
    void OnPlayerEnter(engine::GameObject& player) override;

private:
    bool _activated = false;
};

}  // namespace samples
