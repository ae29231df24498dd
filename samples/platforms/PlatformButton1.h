#pragma once
// A floor button: while a "Player" stands on it (a solid contact), its PlatformController2
// platforms move; otherwise they stand. Main thread only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/physics/IPhysicsContactListener.h"
#include "samples/platforms/PlatformController2.h"

namespace samples {

class PlatformButton1 : public engine::Component, public engine::IPhysicsContactListener {
public:
    // Scene data.
    std::vector<engine::WeakRef<PlatformController2>> platforms;

    bool IsPressed() const { return _playersOn > 0; }

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;

protected:
    void Start() override { SetPlatformsMoving(false); }

private:
    void SetPlatformsMoving(bool moving);

    int _playersOn = 0;
};

}  // namespace samples
