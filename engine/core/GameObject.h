/*
 * Declares the node of the scene tree and defines the lookups that run over it. GetComponent scans
 * one object's component list, and the child and parent searches repeat that scan on the objects
 * they visit, going down through the owned _children or up through the raw _parent pointer. A
 * component whose destruction has been requested is skipped even while it is still in the list.
 * Lookups keep no cache, so a call reflects the tree as it stands.
 */
#pragma once
// A scene object: a name, tag and layer, a rectangle transform, components and child objects.
// A parent owns its children and components; everything else refers to them through WeakRef.
// Destroy is deferred to the end of the frame, so references never dangle mid-frame.
// Main thread only.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/RectTransform.h"

namespace engine {

class Scene;

enum class ParentPlacement { KeepWorld, KeepLocal };

// Deriving from Lifetime supplies the Watch() that WeakRef calls. The base is destroyed after the
// destructor body and the members, so a WeakRef to this object still reads as alive while its
// children and components are being torn down.
class GameObject : public Lifetime {
public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    Scene& GetScene() const { return _scene; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    RectTransform& Transform() { return _transform; }
    const RectTransform& Transform() const { return _transform; }

    bool ActiveSelf() const { return _activeSelf; }
    // A stored flag, not a walk up the parents; ActiveOnly searches test this one rather than
    // ActiveSelf.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool IsDestroyed() const { return _destroyRequested; }

    // Hierarchy. Children are ordered by sibling index; the scene root holds parentless objects.
    GameObject* Parent() const { return _parent; }
    void SetParent(GameObject* parent, ParentPlacement placement = ParentPlacement::KeepWorld);
    std::size_t ChildCount() const { return _children.size(); }
    // Throws std::out_of_range when the index is not below ChildCount().
    GameObject& Child(std::size_t index) const { return *_children.at(index); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const GameObject& ancestor) const;
    // Depth-first search of the subtree (this object included) for a name.
    GameObject* Find(const std::string& name);

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then the subtree depth-first; inactive objects included when asked.
    enum class Include { ActiveOnly, Inactive };
    template <class T>
    T* GetComponentInChildren(Include include = Include::ActiveOnly) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(Include include = Include::ActiveOnly) const;
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const;
    std::size_t ComponentCount() const { return _components.size(); }

private:
    friend class Scene;
    friend class RectTransform;
    friend class Component;

    void AttachComponent(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy();
    void NotifyDimensionsChanged();
    void NotifyChildrenChanged();
    std::unique_ptr<GameObject> DetachFromParent();
    std::vector<std::unique_ptr<GameObject>>& SiblingList() const;

    Scene& _scene;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    RectTransform _transform;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyRequested = false;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    // Members are destroyed in reverse order, so components still held here go before the
    // children, and both before _transform.
    std::vector<std::unique_ptr<Component>> _components;
};

// The raw pointer is taken before the move because the unique_ptr is empty afterwards. It is
// borrowed: the object owns the component.
template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
}

// dynamic_cast lets T be a base class or an interface as well as the exact type. With several
// matches the first in list order wins; null means no live match.
template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get());
            match && !component->_destroyRequested) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get());
            match && !component->_destroyRequested) {
            found.push_back(match);
        }
    }
    return found;
}

// Pre-order: with children B and C, a match anywhere below B is returned before C is looked at.
// Under ActiveOnly an inactive object ends the search of its whole subtree.
template <class T>
T* GameObject::GetComponentInChildren(Include include) const {
    if (include == Include::ActiveOnly && !_activeInHierarchy) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (const auto& child : _children) {
        if (T* found = child->GetComponentInChildren<T>(include)) {
            return found;
        }
    }
    return nullptr;
}

// Same order and pruning as GetComponentInChildren, without the early stop. Each level fills a
// vector that its caller copies, so the cost grows with depth as well as with matches.
template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(Include include) const {
    std::vector<T*> found;
    if (include == Include::ActiveOnly && !_activeInHierarchy) {
        return found;
    }
    for (T* own : GetComponents<T>()) {
        found.push_back(own);
    }
    for (const auto& child : _children) {
        for (T* below : child->GetComponentsInChildren<T>(include)) {
            found.push_back(below);
        }
    }
    return found;
}

// Pays no attention to active flags on the way up, unlike the child searches, and ends at the
// object whose _parent is null.
template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* current = this; current; current = current->_parent) {
        if (T* found = current->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

// Defined here because it needs the complete GameObject. _object must be set, and the calling
// component itself can be the match.
template <class T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}

}  // namespace engine
