/*
 * Takes components from registration to release and keeps the raw-pointer lists that the frame
 * passes walk. A registered component goes through RefreshActivity, which fires Awake, OnEnable
 * and OnDisable, then RunStarts, then the update passes. Flags on the component record which hooks
 * have run and change before the hook is called, so a reentrant call does not repeat it. Destroy
 * only marks and queues; FlushDestroyed runs the last hooks, purges the lists and then frees
 * memory. The passes rely on that delay, because their pointers must stay valid while hooks run.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/UnhandledExceptions.h"

namespace engine {
Scene::~Scene() {
    // Set first because the hooks below may call Destroy or change activity; both now return at
    // once, so nothing is queued or activated while the scene goes away.
    _tearingDown = true;
    for (std::size_t i = 0; i < _roots.size(); ++i) {
        CallDestroyHooks(*_roots[i]);
    }
    // Objects are freed only after the hooks of every root have run, so a hook can still reach
    // objects in another tree.
    _roots.clear();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& created = *object;
    ++_objectCount;
    if (parent) {
        created._parent = parent;
        // Inherited so that components added under an inactive parent fail the activity test in
        // RefreshActivity and get no Awake yet.
        created._activeInHierarchy = parent->ActiveInHierarchy();
        parent->_children.push_back(std::move(object));
        created.Transform().OnParentChanged();
        parent->NotifyChildrenChanged();
    } else {
        _roots.push_back(std::move(object));
    }
    return created;
}

GameObject& Scene::Instantiate(const ObjectTemplate& objectTemplate, GameObject* parent) {
    ++_instantiateDepth;
    GameObject* root = nullptr;
    try {
        root = &objectTemplate(*this, parent);
    } catch (...) {
        --_instantiateDepth;
        throw;
    }
    // Nested calls only lower the depth: with one Instantiate inside another it goes from 2 to 1
    // on the inner return and from 1 to 0 on the outer, and only then are the collected components
    // activated.
    if (--_instantiateDepth == 0) {
        std::vector<Component*> deferred;
        // Swapped out because an Awake may call Instantiate and refill the member while this loop
        // runs.
        deferred.swap(_deferredActivation);
        for (Component* component : deferred) {
            RefreshActivity(*component);
        }
    }
    return *root;
}

void Scene::Register(Component& component) {
    // Both lists take the component before it is awake; the passes skip it until _started is set.
    _updaters.push_back(&component);
    _lateUpdaters.push_back(&component);
    if (_instantiateDepth > 0) {
        _deferredActivation.push_back(&component);
        return;
    }
    RefreshActivity(component);
}

// Contains a hook's exception by reporting it, so one failing component does not stop the others.
// The caller's flags stay changed: a component whose Awake threw still counts as awoken.
template <class Hook>
void Scene::Invoke(Component& component, Hook hook) {
    try {
        (component.*hook)();
    } catch (...) {
        UnhandledExceptions::ReportCurrent();
    }
}

// Brings the hooks in line with the component's current state; calling it again without a state
// change does nothing, so duplicate entries in the deferred list are harmless.
void Scene::RefreshActivity(Component& component) {
    if (_tearingDown) {
        return;
    }
    GameObject& object = component.Object();
    if (object.ActiveInHierarchy() && !component._awoken && !component._destroyRequested) {
        if (_instantiateDepth > 0) {
            _deferredActivation.push_back(&component);
            return;
        }
        component._awoken = true;
        Invoke(component, &Component::Awake);
    }
    // Computed after Awake because that hook may have disabled or destroyed its own component, in
    // which case OnEnable must not follow.
    bool shouldBeEnabled = component._awoken && component.IsActiveAndEnabled();
    if (shouldBeEnabled && !component._enabledNotified) {
        component._enabledNotified = true;
        Invoke(component, &Component::OnEnable);
        if (!component._started) {
            // Disabling and re-enabling before the first Start queues the component twice;
            // RunStarts checks _started, so Start still runs once.
            _pendingStart.push_back(&component);
        }
    } else if (!shouldBeEnabled && component._enabledNotified) {
        component._enabledNotified = false;
        Invoke(component, &Component::OnDisable);
    }
}

void Scene::RefreshActivity(GameObject& object) {
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        RefreshActivity(*object._components[i]);
    }
}

void Scene::RunStarts() {
    // Loops until nothing is pending, so a component enabled by another's Start is started in the
    // same call. One that is inactive at its turn is dropped and queued again by its next
    // OnEnable.
    while (!_pendingStart.empty()) {
        std::vector<Component*> batch;
        batch.swap(_pendingStart);
        for (Component* component : batch) {
            if (!component->_started && component->IsActiveAndEnabled()) {
                component->_started = true;
                Invoke(*component, &Component::Start);
            }
        }
    }
}

void Scene::RunUpdate() {
    // The count is fixed up front and elements are reached by index because Update may register
    // components, which can reallocate the vector. Newcomers wait for the next pass.
    const std::size_t count = _updaters.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = _updaters[i];
        if (component && component->_started && component->IsActiveAndEnabled()) {
            Invoke(*component, &Component::Update);
            if (!component->_wantsUpdate) {
                // Nulled rather than erased, since erasing would shift the entries still to be
                // visited; FlushDestroyed removes the gaps.
                _updaters[i] = nullptr;
                _listsNeedCompaction = true;
            }
        }
    }
}

void Scene::RunLateUpdate() {
    const std::size_t count = _lateUpdaters.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = _lateUpdaters[i];
        if (component && component->_started && component->IsActiveAndEnabled()) {
            Invoke(*component, &Component::LateUpdate);
            if (!component->_wantsLateUpdate) {
                _lateUpdaters[i] = nullptr;
                _listsNeedCompaction = true;
            }
        }
    }
}

void Scene::Destroy(GameObject& object) {
    if (object._destroyRequested || _tearingDown) {
        return;
    }
    MarkDestroyed(object);
    _objectsToDestroy.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
    if (component._destroyRequested || _tearingDown) {
        return;
    }
    component._destroyRequested = true;
    _componentsToDestroy.emplace_back(&component);
}

// Flags the whole subtree at once, so a later Destroy on a descendant returns early and a
// component not yet awake never gets Awake.
void Scene::MarkDestroyed(GameObject& object) {
    object._destroyRequested = true;
    for (auto& component : object._components) {
        component->_destroyRequested = true;
    }
    for (auto& child : object._children) {
        MarkDestroyed(*child);
    }
}

// Sends OnDisable only to an enabled component and OnDestroy only to an awoken one. Clearing each
// flag first makes a second call harmless, as when a child and then its parent are both queued.
void Scene::CallDestroyHooks(Component& component) {
    if (component._enabledNotified) {
        component._enabledNotified = false;
        Invoke(component, &Component::OnDisable);
    }
    if (component._awoken) {
        component._awoken = false;
        Invoke(component, &Component::OnDestroy);
    }
}

// Parents' components are told before those of their children. Indexing with a fresh size check
// tolerates hooks that add components or children.
void Scene::CallDestroyHooks(GameObject& object) {
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        CallDestroyHooks(*object._components[i]);
    }
    for (std::size_t i = 0; i < object._children.size(); ++i) {
        CallDestroyHooks(*object._children[i]);
    }
}

void Scene::FlushDestroyed() {
    // Hooks may destroy more, so work in rounds; memory is released only after the frame's lists
    // have forgotten the pointers, so a new allocation can never be mistaken for a doomed one.
    while (!_objectsToDestroy.empty() || !_componentsToDestroy.empty()) {
        std::unordered_set<const Component*> doomed;
        std::vector<std::unique_ptr<Component>> doomedComponents;
        std::vector<std::unique_ptr<GameObject>> doomedObjects;

        std::vector<WeakRef<Component>> components;
        components.swap(_componentsToDestroy);
        for (const auto& reference : components) {
            // A reference whose target is already gone yields null and is skipped.
            if (Component* component = reference.Get()) {
                CallDestroyHooks(*component);
                auto& owned = component->Object()._components;
                // Searched only after the hooks, which may have changed the vector and invalidated
                // an earlier iterator.
                auto it = std::find_if(owned.begin(), owned.end(),
                                       [component](const auto& c) { return c.get() == component; });
                doomed.insert(component);
                doomedComponents.push_back(std::move(*it));
                owned.erase(it);
            }
        }
        std::vector<WeakRef<GameObject>> objects;
        objects.swap(_objectsToDestroy);
        for (const auto& reference : objects) {
            if (GameObject* object = reference.Get()) {
                CallDestroyHooks(*object);
                // Counts what is still attached. If child C and then its parent P were destroyed,
                // C is detached first and subtracts 1, then P subtracts 1, so C is not counted
                // twice.
                _objectCount -= CollectComponents(*object, doomed);
                // Read before detaching, as the parent must be notified once the child is no
                // longer in its list.
                GameObject* parent = object->Parent();
                doomedObjects.push_back(object->DetachFromParent());
                if (parent) {
                    parent->NotifyChildrenChanged();
                }
            }
        }
        auto isDoomed = [&doomed](Component* c) { return doomed.contains(c); };
        std::erase_if(_updaters, isDoomed);
        std::erase_if(_lateUpdaters, isDoomed);
        std::erase_if(_pendingStart, isDoomed);
        std::erase_if(_deferredActivation, isDoomed);
    }
    // Done here because no update pass is walking these vectors by index at this point in the
    // frame.
    if (_listsNeedCompaction) {
        Compact(_updaters);
        Compact(_lateUpdaters);
        _listsNeedCompaction = false;
    }
}

std::size_t Scene::CollectComponents(GameObject& object,
                                     std::unordered_set<const Component*>& into) {
    // Starts at one for the object itself, so an object with two childless children returns 3.
    std::size_t objects = 1;
    for (const auto& component : object._components) {
        into.insert(component.get());
    }
    for (const auto& child : object._children) {
        objects += CollectComponents(*child, into);
    }
    return objects;
}

void Scene::Compact(std::vector<Component*>& list) {
    std::erase(list, nullptr);
}

// Searches the roots in creation order and returns the first match, or null when no tree has one.
GameObject* Scene::Find(const std::string& name) const {
    for (const auto& root : _roots) {
        if (GameObject* found = root->Find(name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace engine
