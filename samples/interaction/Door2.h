#pragma once
// A locked door: with the required key it fires the animation trigger "OpenDoor" on the
// AnimationFlags beside it. The key check is a stub that lets every opener through. Main thread
// only.

#include <string>

#include "engine/core/Component.h"

namespace samples {

class Door2 : public engine::Component {
public:
    static constexpr const char* OpenTrigger = "OpenDoor";

    // Scene data.
    std::string requiredKeyID;

    void OpenDoor();

protected:
    // Throws std::logic_error without AnimationFlags on the object.
    void Awake() override;

private:
    bool HasRequiredKey() const;
};

}  // namespace samples
