#pragma once
// Base of the managers that keep one static instance: the first one made becomes the instance, a
// later one destroys its own object, and the accessor finds one in the scene while none is set.
// Main thread only.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"

namespace samples {

template <class T>
class SingleComponent : public engine::Component {
public:
    static T* Instance(const engine::Scene& scene) {
        if (T* current = _instance.Get(); current && !current->IsDestroyed()) {
            return current;
        }
        T* found = scene.template FindComponent<T>();
        _instance = found;
        return found;
    }

protected:
    // Call first from Awake: false when another instance exists (this object is then destroyed
    // and the caller does nothing more).
    bool ClaimInstance() {
        T* current = _instance.Get();
        if (current && current != this && !current->IsDestroyed()) {
            GetScene().Destroy(Object());
            return false;
        }
        _instance = static_cast<T*>(this);
        return true;
    }

private:
    static inline engine::WeakRef<T> _instance;
};

}  // namespace samples
