#pragma once
// A door that opens and closes by toggling the animation flag "IsOpen" on the AnimationFlags
// beside it. Main thread only.

#include "engine/core/Component.h"

namespace samples {

class Door1 : public engine::Component {
public:
    static constexpr const char* IsOpenFlag = "IsOpen";

    void ToggleDoor();
    bool IsOpen() const;

protected:
    // Throws std::logic_error without AnimationFlags on the object.
    void Awake() override;
};

}  // namespace samples
