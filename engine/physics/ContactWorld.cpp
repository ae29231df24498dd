/*
 * Keeps the current contacts in a vector sorted by pair key and updates it by comparison. Step has
 * FindOverlaps build an equally sorted list of what overlaps now, ends the contacts missing from
 * it, then begins the new ones. Colliders come and go through Add and Remove, and Remove ends
 * their contacts without waiting for a step. Listeners run in the middle of all this, so the
 * contact list is changed before each notification and searched again after it.
 */
#include "engine/physics/ContactWorld.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/UnhandledExceptions.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/IContactListener.h"

namespace engine {
namespace {

// Weak references let a world die with its scene. Existing checks each entry before using it and
// erases the stale one it meets.
std::unordered_map<const Scene*, WeakRef<ContactWorld>>& Registry() {
    static std::unordered_map<const Scene*, WeakRef<ContactWorld>> worlds;
    return worlds;
}

bool IsLayer(int layer) {
    return layer >= 0 && layer < ContactWorld::LayerCount;
}

std::uint32_t LowerId(std::uint64_t key) {
    return static_cast<std::uint32_t>(key >> 32);
}

std::uint32_t HigherId(std::uint64_t key) {
    return static_cast<std::uint32_t>(key & 0xFFFFFFFFu);
}

bool KeyLess(const auto& a, const auto& b) {
    return a.key < b.key;
}

void NotifyObject(BoxCollider2D& self, BoxCollider2D& other, bool begin) {
    for (IContactListener* listener : self.Object().GetComponents<IContactListener>()) {
        // Caught per listener, so one that throws neither keeps the others from being told nor
        // leaves Step early with `_stepping` still set.
        try {
            if (begin) {
                listener->OnContactBegin(other);
            } else {
                listener->OnContactEnd(other);
            }
        } catch (...) {
            UnhandledExceptions::ReportCurrent();
        }
    }
}

}  // namespace

ContactWorld& ContactWorld::For(Scene& scene) {
    if (ContactWorld* world = Existing(scene)) {
        return *world;
    }
    auto* world = scene.CreateObject("ContactWorld").AddComponent<ContactWorld>();
    Registry()[&scene] = WeakRef<ContactWorld>(world);
    return *world;
}

ContactWorld* ContactWorld::Existing(const Scene& scene) {
    auto& registry = Registry();
    if (auto it = registry.find(&scene); it != registry.end()) {
        // A dead entry belongs to an earlier scene that lived at the same address.
        if (ContactWorld* world = it->second.Get(); world && &world->GetScene() == &scene) {
            return world;
        }
        registry.erase(it);
    }
    // A world may be in the scene without being in the registry. Recording it here spares later
    // calls the search.
    if (auto* world = scene.FindComponent<ContactWorld>()) {
        registry[&scene] = WeakRef<ContactWorld>(world);
        return world;
    }
    return nullptr;
}

void ContactWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (!IsLayer(layerA) || !IsLayer(layerB)) {
        Log::Warning("ContactWorld: layers are 0.." + std::to_string(LayerCount - 1) + ", not " +
                     std::to_string(layerA) + " and " + std::to_string(layerB));
        return;
    }
    // Both rows are written so that the matrix stays symmetric, which is why LayersCollide can
    // read just one of them.
    const std::uint32_t bitA = 1u << layerA;
    const std::uint32_t bitB = 1u << layerB;
    if (collide) {
        _layerMasks[layerA] |= bitB;
        _layerMasks[layerB] |= bitA;
    } else {
        _layerMasks[layerA] &= ~bitB;
        _layerMasks[layerB] &= ~bitA;
    }
}

bool ContactWorld::LayersCollide(int layerA, int layerB) const {
    if (!IsLayer(layerA) || !IsLayer(layerB)) {
        return true;
    }
    return (_layerMasks[layerA] >> layerB) & 1u;
}

void ContactWorld::Add(BoxCollider2D& collider) {
    if (IsRegistered(collider._contactId, &collider)) {
        return;
    }
    // When the counter wraps round it skips 0, the value that marks a collider as unregistered.
    if (++_nextId == 0) {
        ++_nextId;
    }
    collider._contactId = _nextId;
    _colliders[_nextId] = &collider;
}

void ContactWorld::Remove(BoxCollider2D& collider) {
    const std::uint32_t id = collider._contactId;
    if (!IsRegistered(id, &collider)) {
        return;
    }
    // Unregistered before any listener runs, so a nested Remove of the same collider returns at
    // the check above.
    _colliders.erase(id);
    collider._contactId = 0;
    // One pair at a time: a listener may remove further colliders meanwhile.
    while (true) {
        auto it = std::find_if(_pairs.begin(), _pairs.end(), [id](const Pair& pair) {
            return LowerId(pair.key) == id || HigherId(pair.key) == id;
        });
        if (it == _pairs.end()) {
            return;
        }
        // Copied because the erase invalidates the iterator, and erased first so that listeners
        // already see the contact as gone.
        const Pair ended = *it;
        _pairs.erase(it);
        Notify(ended, Phase::End);
    }
}

// Id and pointer must both match. A collider that was removed and added again has a new id, so a
// pair recorded under the old one no longer counts. The pointer is only compared, never followed.
bool ContactWorld::IsRegistered(std::uint32_t id, const BoxCollider2D* collider) const {
    auto it = _colliders.find(id);
    return it != _colliders.end() && it->second == collider;
}

void ContactWorld::Step() {
    if (_stepping) {
        Log::Warning("ContactWorld: Step called from inside a contact listener; ignored");
        return;
    }
    // A nested Step would clear `_ended` and `_begun` while the loops below are walking through
    // them.
    _stepping = true;
    FindOverlaps();
    _ended.clear();
    _begun.clear();
    // Both inputs must be sorted by key. If the contacts were {A, B} and {B, C} overlap now, A has
    // ended, C has begun and B is left alone.
    std::set_difference(_pairs.begin(), _pairs.end(), _found.begin(), _found.end(),
                        std::back_inserter(_ended), KeyLess<Pair, Pair>);
    std::set_difference(_found.begin(), _found.end(), _pairs.begin(), _pairs.end(),
                        std::back_inserter(_begun), KeyLess<Pair, Pair>);
    // Listeners run between the changes, so each change re-checks what they may have changed.
    for (const Pair& pair : _ended) {
        // A listener may have removed one of these colliders meanwhile, and Remove has then
        // already announced the end. Looking the pair up again prevents a second one. A pair still
        // listed has both colliders registered, as Remove strips the pairs of those that leave.
        auto it = std::lower_bound(_pairs.begin(), _pairs.end(), pair, KeyLess<Pair, Pair>);
        if (it != _pairs.end() && it->key == pair.key) {
            _pairs.erase(it);
            Notify(pair, Phase::End);
        }
    }
    for (const Pair& pair : _begun) {
        // Registration is tested before IsDestroyed, because a collider that left during an
        // earlier notification may no longer exist and its pointer must not be followed.
        if (!IsRegistered(LowerId(pair.key), pair.lower) ||
            !IsRegistered(HigherId(pair.key), pair.higher) || pair.lower->IsDestroyed() ||
            pair.higher->IsDestroyed()) {
            continue;
        }
        // The place is searched anew for each pair since listeners may have shifted the list.
        // Inserting at the lower bound keeps it sorted for the next step.
        auto it = std::lower_bound(_pairs.begin(), _pairs.end(), pair, KeyLess<Pair, Pair>);
        if (it == _pairs.end() || it->key != pair.key) {
            _pairs.insert(it, pair);
            Notify(pair, Phase::Begin);
        }
    }
    _stepping = false;
}

void ContactWorld::FindOverlaps() {
    _boxes.clear();
    for (const auto& [id, collider] : _colliders) {
        if (collider->IsDestroyed() || !collider->IsActiveAndEnabled()) {
            continue;
        }
        const Rect bounds = collider->WorldBounds();
        const Box box{bounds.x,          bounds.x + bounds.width,
                      bounds.y,          bounds.y + bounds.height,
                      collider->Layer(), id,
                      collider,          &collider->Object()};
        // A degenerate transform must not break the sort below.
        if (std::isfinite(box.minX) && std::isfinite(box.maxX) && std::isfinite(box.minY) &&
            std::isfinite(box.maxY)) {
            _boxes.push_back(box);
        }
    }
    // Sort and sweep along x: only boxes whose x ranges overlap are compared.
    std::sort(_boxes.begin(), _boxes.end(), [](const Box& a, const Box& b) {
        // The map yields colliders in no fixed order, so equal left edges are ordered by id.
        return a.minX < b.minX || (a.minX == b.minX && a.id < b.id);
    });
    _found.clear();
    for (std::size_t i = 0; i < _boxes.size(); ++i) {
        const Box& a = _boxes[i];
        // Left edges only grow along the list, so the first box starting at or beyond `a.maxX`
        // ends the search. If `a` spans 0..10, a box starting at 4 is compared and one starting at
        // 10 stops the loop.
        for (std::size_t j = i + 1; j < _boxes.size() && _boxes[j].minX < a.maxX; ++j) {
            const Box& b = _boxes[j];
            if (a.object == b.object || !(a.minY < b.maxY && b.minY < a.maxY) ||
                !LayersCollide(a.layer, b.layer)) {
                continue;
            }
            // Ordering by id gives a pair the same key whichever box lies further left: ids 7 and
            // 3 always give 3 in the high half and 7 in the low half.
            const Box& lower = a.id < b.id ? a : b;
            const Box& higher = a.id < b.id ? b : a;
            _found.push_back(
                {(std::uint64_t{lower.id} << 32) | higher.id, lower.collider, higher.collider});
        }
    }
    // The sweep finds pairs in order of their left edges, but the comparison in Step needs them by
    // key.
    std::sort(_found.begin(), _found.end(), KeyLess<Pair, Pair>);
}

void ContactWorld::Notify(const Pair& pair, Phase phase) {
    const bool begin = phase == Phase::Begin;
    // Each side is told with itself as the first argument, the lower id first, so the order of
    // calls does not depend on where the boxes lie.
    NotifyObject(*pair.lower, *pair.higher, begin);
    NotifyObject(*pair.higher, *pair.lower, begin);
}

}  // namespace engine
