#pragma once
// Keeps one child of its object at the last sibling position whenever the children change, so a
// trailing element (a spinner under a list) stays behind the elements appended before it.
// Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"

namespace engine {
class GameObject;
}

namespace catalogue {

class SetterAsLastSibling : public engine::Component {
public:
    // Scene data: a child of this component's object.
    engine::WeakRef<engine::GameObject> objectToSetLast;

protected:
    void OnTransformChildrenChanged() override;
};

}  // namespace catalogue
