#pragma once
// Owns the parentless objects and drives the component lifecycle. Templates (prefabs) are builder
// functions; Instantiate defers Awake/OnEnable until the whole tree is built, so a component's
// Awake sees its siblings. Destroy is deferred to FlushDestroyed at the end of the frame.
// Main thread only.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Scene;
using ObjectTemplate = std::function<GameObject&(Scene& scene, GameObject* parent)>;

class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    GameObject& Instantiate(const ObjectTemplate& objectTemplate, GameObject* parent = nullptr);

    void Destroy(GameObject& object);
    void Destroy(Component& component);

    std::size_t RootCount() const { return _roots.size(); }
    GameObject& Root(std::size_t index) const { return *_roots.at(index); }
    GameObject* Find(const std::string& name) const;
    template <class T>
    T* FindComponent() const;
    std::size_t ObjectCount() const { return _objectCount; }

    // Frame phases, called by the frame loop in this order.
    void RunStarts();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroyed();

private:
    friend class GameObject;
    friend class Component;

    void Register(Component& component);
    void RefreshActivity(Component& component);
    void RefreshActivity(GameObject& object);
    void MarkDestroyed(GameObject& object);
    void CallDestroyHooks(GameObject& object);
    void CallDestroyHooks(Component& component);
    void Compact(std::vector<Component*>& list);
    // Adds the subtree's components to `into`; returns how many objects the subtree holds.
    std::size_t CollectComponents(GameObject& object, std::unordered_set<const Component*>& into);
    template <class Hook>
    void Invoke(Component& component, Hook hook);

    std::vector<std::unique_ptr<GameObject>> _roots;
    std::vector<Component*> _updaters;
    std::vector<Component*> _lateUpdaters;
    std::vector<Component*> _pendingStart;
    std::vector<Component*> _deferredActivation;
    std::vector<WeakRef<GameObject>> _objectsToDestroy;
    std::vector<WeakRef<Component>> _componentsToDestroy;
    int _instantiateDepth = 0;
    bool _tearingDown = false;
    bool _listsNeedCompaction = false;
    std::size_t _objectCount = 0;
};

template <class T>
T* Scene::FindComponent() const {
    for (const auto& root : _roots) {
        if (T* found = root->GetComponentInChildren<T>()) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace engine
