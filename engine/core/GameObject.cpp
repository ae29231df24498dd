/*
 * Maintains the object tree: a parent owns its children, the scene owns the roots, and SiblingList
 * picks the list that holds an object. Reparenting and reordering move the owning pointer, so the
 * object's address stays the same. Activity is cached per object and pushed down from parent to
 * child, and the tree links are updated before components hear of a change.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Scene.h"
#include "engine/core/UnhandledExceptions.h"

namespace engine {
namespace {

// Like the scene's lifecycle hooks, a transform hook that throws is reported and the others still
// run: the callers are in the middle of changing the hierarchy and must finish.
void NotifyEach(const std::vector<std::unique_ptr<Component>>& components,
                void (Component::*hook)()) {
    // Hooks may add components to the object; walk by index.
    for (std::size_t i = 0; i < components.size(); ++i) {
        try {
            (components[i].get()->*hook)();
        } catch (...) {
            UnhandledExceptions::ReportCurrent();
        }
    }
}

}  // namespace

GameObject::GameObject(Scene& scene, std::string name)
    : _scene(scene), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    UpdateActiveInHierarchy();
    // Layout groups place active children only, so the set they lay out has changed.
    if (_parent && _parent->_activeInHierarchy) {
        _parent->NotifyChildrenChanged();
    }
}

void GameObject::UpdateActiveInHierarchy() {
    bool nowActive = _activeSelf && (_parent == nullptr || _parent->_activeInHierarchy);
    // Children depend on this object only through the cached value, so an unchanged value ends the
    // walk here. For example, activating an object under an inactive parent changes _activeSelf
    // but touches nothing below.
    if (nowActive == _activeInHierarchy) {
        return;
    }
    _activeInHierarchy = nowActive;
    _scene.RefreshActivity(*this);
    // Children may be added or removed by the hooks above; walk by index.
    for (std::size_t i = 0; i < _children.size(); ++i) {
        _children[i]->UpdateActiveInHierarchy();
    }
}

// The answer follows _parent, so the same call names the old list before a reparent and the new
// one after it.
std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() const {
    return _parent ? _parent->_children : _scene._roots;
}

// Requires the object to be in its sibling list. Ownership passes to the caller, who must insert
// it again, and _parent is left as it was.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    auto& siblings = SiblingList();
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& sibling) { return sibling.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    return self;
}

void GameObject::SetParent(GameObject* parent, ParentPlacement placement) {
    if (parent == _parent) {
        return;
    }
    // A cycle would leave the subtree owning itself, cut off from the scene. IsChildOf is false
    // for the object itself, hence the separate test.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        throw std::invalid_argument("SetParent: '" + _name + "' cannot go under its own subtree");
    }
    // World values are captured while the old parent still applies, because they can't be
    // recovered once the link changes.
    Vector2 worldPosition = _transform.Position();
    float worldRotation = _transform.WorldRotation();
    Vector2 worldScale = _transform.LocalToWorld().Scale();

    GameObject* oldParent = _parent;
    std::unique_ptr<GameObject> self = DetachFromParent();
    // Must come between the two list operations: detaching looks in the old parent's list, and the
    // insertion below needs the new one.
    _parent = parent;
    SiblingList().push_back(std::move(self));
    _transform.OnParentChanged();

    if (placement == ParentPlacement::KeepWorld) {
        const Affine2 parentToWorld = parent ? parent->_transform.LocalToWorld() : Affine2{};
        Vector2 parentScale = parentToWorld.Scale();
        // The new parent's share is taken out of the world values: a world rotation of 90 under a
        // parent at 30 becomes 60 locally, and a world scale of 3 under a parent scale of 2
        // becomes 1.5. An axis on which the parent's scale is 0 gets 0, avoiding a division by
        // zero.
        _transform.SetLocalRotation(worldRotation - parentToWorld.RotationDegrees());
        _transform.SetLocalScale({parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                                  parentScale.y != 0 ? worldScale.y / parentScale.y : 0});
        _transform.SetPosition(worldPosition);
    }

    UpdateActiveInHierarchy();
    NotifyEach(_components, &Component::OnTransformParentChanged);
    if (oldParent) {
        oldParent->NotifyChildrenChanged();
    }
    if (parent) {
        parent->NotifyChildrenChanged();
    }
}

int GameObject::SiblingIndex() const {
    const auto& siblings = SiblingList();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = SiblingList();
    int current = SiblingIndex();
    // Out-of-range requests go to the nearest end: among three siblings, 7 becomes 2 and -1
    // becomes 0.
    int target = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (current == target) {
        return;
    }
    std::unique_ptr<GameObject> self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    // The target is the final position, counted after the removal: moving A to 2 in A, B, C, D
    // gives B, C, A, D.
    siblings.insert(siblings.begin() + target, std::move(self));
    if (_parent) {
        _parent->NotifyChildrenChanged();
    }
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* current = _parent; current; current = current->_parent) {
        if (current == &ancestor) {
            return true;
        }
    }
    return false;
}

// Searches depth first, starting with this object, so a match deep under the first child wins over
// the second child itself.
GameObject* GameObject::Find(const std::string& name) {
    if (_name == name) {
        return this;
    }
    for (const auto& child : _children) {
        if (GameObject* found = child->Find(name)) {
            return found;
        }
    }
    return nullptr;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    component->_object = this;
    // Taken before the move empties the pointer. The component stays at the same address, and its
    // owner is set before the scene learns of it.
    Component& attached = *component;
    _components.push_back(std::move(component));
    _scene.Register(attached);
}

void GameObject::NotifyDimensionsChanged() {
    NotifyEach(_components, &Component::OnRectTransformDimensionsChange);
}

void GameObject::NotifyChildrenChanged() {
    NotifyEach(_components, &Component::OnTransformChildrenChanged);
}

}  // namespace engine
