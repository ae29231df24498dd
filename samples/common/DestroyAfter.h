#pragma once
// Destroys its object once `seconds` of scaled time have passed. Main thread only.

#include "engine/core/Component.h"

namespace samples {

class DestroyAfter : public engine::Component {
public:
    float seconds = 1.0f;

protected:
    void Update() override;

private:
    float _age = 0.0f;
};

}  // namespace samples
