#pragma once
// Behaviour attached to a GameObject. The scene calls the lifecycle hooks: Awake once when the
// object is first active (after the whole template is built when instantiated), OnEnable/OnDisable
// whenever the component becomes active-and-enabled or stops being so, Start once before its first
// Update, Update and LateUpdate every frame while active-and-enabled, OnDestroy when destroyed
// (only if Awake ran). Exceptions escaping a hook are logged and reported, never propagated.
// Main thread only.

#include "engine/core/Lifetime.h"

namespace engine {

class GameObject;
class RectTransform;
class Scene;

class Component : public Lifetime {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& Object() const { return *_object; }
    RectTransform& Transform() const;
    Scene& GetScene() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return _destroyRequested; }

    template <class T>
    T* GetComponent() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // The scene stops calling Update/LateUpdate on components that do not override them: the base
    // versions tell it so. Overrides therefore never call Component::Update or LateUpdate.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDestroy() {}
    // The own rectangle's size changed.
    virtual void OnRectTransformDimensionsChange() {}
    // A child was added, removed or moved in sibling order.
    virtual void OnTransformChildrenChanged() {}
    virtual void OnTransformParentChanged() {}

private:
    friend class GameObject;
    friend class Scene;

    GameObject* _object = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledNotified = false;  // OnEnable ran without a matching OnDisable yet
    bool _destroyRequested = false;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
};

}  // namespace engine
