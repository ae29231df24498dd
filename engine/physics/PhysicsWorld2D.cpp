/*
 * Advances bodies in fixed steps and reports which shapes touch. Update feeds frame time into an
 * accumulator, and every full step raises OnFixedStep, places the solid shapes, moves the bodies
 * one by one and then compares the touching pairs with those of the step before. Bodies and shapes
 * are kept under numeric ids, and the contact list stays sorted by a key made of two shape ids;
 * both the comparison and the lookups rely on that order. Listeners run in the middle of this
 * work, so ids are looked up again after calls that may have removed something. The overlap
 * queries read the registered shapes directly and do not depend on a step.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/UnhandledExceptions.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/IPhysicsContactListener.h"
#include "engine/physics/Shape2D.h"

namespace engine {
namespace {

// Overlaps shallower than this are float noise, not contacts to push apart.
constexpr float PushEpsilon = 1e-5f;
constexpr int PushPasses = 4;
// A move is cut into pieces no longer than this share of the thinnest shape on its path.
constexpr float SafeTravelShare = 0.4f;
// Shapes thinner than this are not worth more pieces.
constexpr float MinSubStepTravel = 0.001f;

// Keyed by scene address and holding weak references, so an entry can outlive its world; Existing
// checks an entry before using it.
std::unordered_map<const Scene*, WeakRef<PhysicsWorld2D>>& Registry() {
    static std::unordered_map<const Scene*, WeakRef<PhysicsWorld2D>> worlds;
    return worlds;
}

bool IsLayer(int layer) {
    return layer >= 0 && layer < PhysicsWorld2D::LayerCount;
}

// The smaller id goes in the high half, so both argument orders give the same key: ids 7 and 3
// give (3 << 32) | 7 either way. UpdateContacts and Remove take the ids back out of the two
// halves.
std::uint64_t KeyOf(std::uint32_t a, std::uint32_t b) {
    return a < b ? (std::uint64_t{a} << 32) | b : (std::uint64_t{b} << 32) | a;
}

// Looks at the key alone, so a pair whose normal has changed since the last step still counts as
// the same contact.
bool KeyLess(const auto& a, const auto& b) {
    return a.key < b.key;
}

// The smallest rectangle around both: x ranges 0..1 and 2..3 join to x 0 and width 3, gap
// included.
Rect Joined(const Rect& a, const Rect& b) {
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.x + a.width, b.x + b.width) - left,
            std::max(a.y + a.height, b.y + b.height) - bottom};
}

bool IsFinite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) &&
           std::isfinite(r.height);
}

template <class Call>
void NotifyObject(Shape2D& shape, Call call) {
    for (IPhysicsContactListener* listener :
         shape.Object().GetComponents<IPhysicsContactListener>()) {
        // The catch sits inside the loop, so a listener that throws does not keep the object's
        // other listeners from being told.
        try {
            call(*listener);
        } catch (...) {
            UnhandledExceptions::ReportCurrent();
        }
    }
}

}  // namespace

PhysicsWorld2D& PhysicsWorld2D::For(Scene& scene) {
    if (PhysicsWorld2D* world = Existing(scene)) {
        return *world;
    }
    auto* world = scene.CreateObject("PhysicsWorld2D").AddComponent<PhysicsWorld2D>();
    Registry()[&scene] = WeakRef<PhysicsWorld2D>(world);
    return *world;
}

// Tries the registry first and drops an entry that no longer fits, then searches the scene, which
// also finds a world that was not created through For. A world found that way is registered, so
// the next call is a plain lookup.
PhysicsWorld2D* PhysicsWorld2D::Existing(const Scene& scene) {
    auto& registry = Registry();
    if (auto it = registry.find(&scene); it != registry.end()) {
        // A dead entry belongs to an earlier scene that lived at the same address.
        if (PhysicsWorld2D* world = it->second.Get();
            world && &world->GetScene() == &scene && !world->IsDestroyed()) {
            return world;
        }
        registry.erase(it);
    }
    if (auto* world = scene.FindComponent<PhysicsWorld2D>()) {
        registry[&scene] = WeakRef<PhysicsWorld2D>(world);
        return world;
    }
    return nullptr;
}

// Layer 3 gives 8. A layer out of range gives 0, which matches no mask, so the overlap queries
// never return shapes on such layers, although LayersCollide lets them meet everything.
std::uint32_t PhysicsWorld2D::LayerBit(int layer) {
    return IsLayer(layer) ? std::uint32_t{1} << layer : 0u;
}

void PhysicsWorld2D::SetFixedStep(float seconds) {
    // Written as a negated range test so that NaN, for which every comparison is false, is refused
    // too.
    if (!(seconds >= 0.001f && seconds <= 0.1f)) {
        Log::Warning("PhysicsWorld2D: the fixed step must be 0.001..0.1 s, not " +
                     std::to_string(seconds));
        return;
    }
    _fixedStep = seconds;
}

void PhysicsWorld2D::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (!IsLayer(layerA) || !IsLayer(layerB)) {
        Log::Warning("PhysicsWorld2D: layers are 0.." + std::to_string(LayerCount - 1) + ", not " +
                     std::to_string(layerA) + " and " + std::to_string(layerB));
        return;
    }
    // Both rows are changed to keep the matrix symmetric; LayersCollide reads only the row of its
    // first argument.
    if (collide) {
        _layerMasks[layerA] |= LayerBit(layerB);
        _layerMasks[layerB] |= LayerBit(layerA);
    } else {
        _layerMasks[layerA] &= ~LayerBit(layerB);
        _layerMasks[layerB] &= ~LayerBit(layerA);
    }
}

bool PhysicsWorld2D::LayersCollide(int layerA, int layerB) const {
    if (!IsLayer(layerA) || !IsLayer(layerB)) {
        return true;
    }
    return (_layerMasks[layerA] >> layerB) & 1u;
}

void PhysicsWorld2D::Update() {
    Advance(Time::DeltaTime());
}

// Runs as many fixed steps as the saved-up time covers and keeps the remainder for later calls.
// With a step of 0.02 s, a frame of 0.05 s runs two steps, if the cap allows, and leaves about
// 0.01 s. Zero, negative and NaN times add nothing, so a time scale of 0 freezes the world.
void PhysicsWorld2D::Advance(float seconds) {
    if (!(seconds > 0.0f)) {
        return;
    }
    _accumulated += seconds;
    int steps = 0;
    // A little slack, so that frame times that sum to whole steps are not short by rounding.
    while (_accumulated >= _fixedStep * 0.999f) {
        // At the cap the remaining time is dropped, not carried over; otherwise one slow frame
        // would load the next ones with ever more steps.
        if (steps == MaxStepsPerFrame) {
            _accumulated = 0.0f;
            return;
        }
        Step(_fixedStep);
        _accumulated -= _fixedStep;
        ++steps;
    }
}

// The order matters: handlers run first so that their changes to velocities and shapes count in
// this step, solids are placed before anything moves against them, and contacts are found once all
// bodies have moved. A nested call is ignored because the step's working lists are shared members.
void PhysicsWorld2D::Step(float seconds) {
    if (_stepping) {
        Log::Warning("PhysicsWorld2D: Step called from inside a step; ignored");
        return;
    }
    _stepping = true;
    // An exception must not leave Step here, or _stepping would stay true and every later step
    // would be ignored.
    try {
        OnFixedStep.Raise(seconds);
    } catch (...) {
        UnhandledExceptions::ReportCurrent();
    }
    PlaceSolids();
    // Handlers may add or remove bodies meanwhile: only those still there move.
    _bodyIds.clear();
    for (const auto& [id, body] : _bodies) {
        _bodyIds.push_back(id);
    }
    for (const std::uint32_t id : _bodyIds) {
        auto it = _bodies.find(id);
        if (it != _bodies.end() && !it->second->IsDestroyed()) {
            Move(*it->second, seconds);
        }
    }
    UpdateContacts();
    _stepping = false;
}

// Gravity changes the velocity before the position is worked out from it, so a body at rest
// already moves in its first step: gravity -10 over 0.02 s gives velocity -0.2 and a move of
// -0.004.
void PhysicsWorld2D::Move(Body2D& body, float seconds) {
    Vector2 velocity = body.Velocity();
    if (body.Type() == BodyType::Dynamic) {
        velocity += _gravity * (body.GravityScale() * seconds);
        body.SetVelocity(velocity);
    }
    const Vector2 delta = velocity * seconds;
    if (body.Type() == BodyType::Kinematic) {
        body.SetPosition(body.Position() + delta);
        return;
    }
    // One axis at a time: a body sliding along a floor of several boxes never catches on seams.
    MoveAlong(body, {delta.x, 0.0f});
    MoveAlong(body, {0.0f, delta.y});
}

// Moves along one axis; `delta` must have at most one non-zero component, which is why the sum of
// the absolute values is its length. Even a zero move sets the position and calls PushOut once, so
// a resting body is still pushed out of a solid that overlaps it.
void PhysicsWorld2D::MoveAlong(Body2D& body, Vector2 delta) {
    const float length = std::fabs(delta.x) + std::fabs(delta.y);
    int pieces = 1;
    // A move short against every solid, the body's own shapes among them, needs no look ahead.
    const float thinnest = delta.x != 0.0f ? _thinnestSolid.x : _thinnestSolid.y;
    // An infinite or NaN length stays in one piece and never reaches the conversion to int below.
    if (std::isfinite(length) && length > thinnest * SafeTravelShare) {
        const float safe = SafeTravel(body, delta);
        if (length > safe) {
            // A move of 0.9 with a safe length of 0.2 gives 4.5, rounded up to 5 pieces of 0.18,
            // if MaxSubSteps allows that many. The minimum is taken before the cast, so a huge
            // quotient cannot overflow the int.
            pieces = static_cast<int>(std::min(std::ceil(length / safe), float{MaxSubSteps}));
        }
    }
    const Vector2 piece = delta / static_cast<float>(pieces);
    for (int i = 0; i < pieces; ++i) {
        body.SetPosition(body.Position() + piece);
        PushOut(body);
        // Stopped by a surface: the rest of the move would only press it into it.
        if (Vector2::Dot(body.Velocity(), delta) <= 0.0f) {
            return;
        }
    }
}

// Gives the longest piece that MoveAlong may move at once. It joins the bounds of the body's solid
// shapes at the start and the end of the move, then looks for the thinnest other solid in that
// area, measured along the axis of travel. Infinity means no limit: the body has no solid shape or
// nothing lies on the path.
float PhysicsWorld2D::SafeTravel(Body2D& body, Vector2 delta) const {
    const bool alongX = delta.x != 0.0f;
    const auto extent = [alongX](const Rect& bounds) {
        return alongX ? bounds.width : bounds.height;
    };
    float thinnestOwn = std::numeric_limits<float>::infinity();
    Rect path{};
    for (Shape2D* own : body.Object().GetComponents<Shape2D>()) {
        if (own->IsTrigger() || !IsLive(own->_shapeId, own)) {
            continue;
        }
        const Rect bounds = own->InWorld().Bounds();
        // Infinity marks the first shape, whose bounds replace the empty start value; joining with
        // that would stretch the path to the origin.
        path = std::isinf(thinnestOwn) ? bounds : Joined(path, bounds);
        thinnestOwn = std::min(thinnestOwn, extent(bounds));
    }
    if (std::isinf(thinnestOwn)) {
        return thinnestOwn;
    }
    Rect moved = path;
    moved.x += delta.x;
    moved.y += delta.y;
    path = Joined(path, moved);
    float thinnestOnPath = std::numeric_limits<float>::infinity();
    for (const Solid& solid : _solids) {
        if (&solid.component->Object() == &body.Object()) {
            continue;
        }
        // Dynamic bodies may have moved or been pushed since PlaceSolids, so their shapes are
        // placed afresh; the others use the stored placement.
        const Rect bounds = (solid.dynamicBody ? solid.component->InWorld() : solid.shape).Bounds();
        if (path.Overlaps(bounds)) {
            thinnestOnPath = std::min(thinnestOnPath, extent(bounds));
        }
    }
    // Nothing on the path: one piece. Otherwise under half of the thinner one, so that a piece
    // never carries a body past the middle of a solid, from where the push out goes the wrong way.
    if (std::isinf(thinnestOnPath)) {
        return thinnestOnPath;
    }
    // An own thickness of 1 and a solid 0.5 thick on the path give 0.2. The lower limit keeps a
    // shape of zero thickness from giving 0, by which MoveAlong would divide.
    return std::max(std::min(thinnestOwn, thinnestOnPath) * SafeTravelShare, MinSubStepTravel);
}

// Collects the solids for this step and the smallest width and height among them, which let
// MoveAlong skip SafeTravel for short moves. With no solids both stay infinite and every move is
// one piece.
void PhysicsWorld2D::PlaceSolids() {
    _solids.clear();
    _thinnestSolid = {std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::infinity()};
    for (const auto& [id, shape] : _shapes) {
        if (shape->IsTrigger() || !IsUsable(*shape)) {
            continue;
        }
        Body2D* body = shape->AttachedBody();
        // Only an active dynamic body is stored with its solid. A null there tells PushOut that
        // this solid does not give way, as with shapes without a body or with a kinematic one.
        const bool moves = body && body->Type() == BodyType::Dynamic && body->IsActiveAndEnabled();
        _solids.push_back({shape->InWorld(), shape, moves ? body : nullptr});
        const Vector2 size = _solids.back().shape.halfSize * 2.0f;
        _thinnestSolid = {std::min(_thinnestSolid.x, size.x), std::min(_thinnestSolid.y, size.y)};
    }
}

// Resolves overlaps one after another. A push out of one solid can press the body into another, so
// the whole round is repeated until a pass pushes nothing, at most PushPasses times.
void PhysicsWorld2D::PushOut(Body2D& body) {
    for (int pass = 0; pass < PushPasses; ++pass) {
        bool pushed = false;
        for (Shape2D* own : body.Object().GetComponents<Shape2D>()) {
            if (own->IsTrigger() || !IsLive(own->_shapeId, own)) {
                continue;
            }
            WorldShape placed = own->InWorld();
            for (const Solid& solid : _solids) {
                Shape2D& other = *solid.component;
                if (&other.Object() == &body.Object() ||
                    !LayersCollide(own->Layer(), other.Layer())) {
                    continue;
                }
                const WorldShape otherPlaced = solid.dynamicBody ? other.InWorld() : solid.shape;
                if (!placed.Bounds().Overlaps(otherPlaced.Bounds())) {
                    continue;
                }
                const Separation separation = ShapeGeometry::Between(placed, otherPlaced);
                if (separation.distance >= -PushEpsilon) {
                    continue;
                }
                const float depth = -separation.distance;
                Body2D* otherBody = solid.dynamicBody;
                // Two dynamic bodies share the push equally, whatever their masses: an overlap of
                // 0.2 moves each by 0.1. Against any other solid the body moves the full depth.
                const Vector2 push = separation.normal * (otherBody ? depth * 0.5f : depth);
                body.SetPosition(body.Position() + push);
                // The local copy follows the body; otherwise the next solids would be tested
                // against the place it has just left.
                placed.center += push;
                if (otherBody) {
                    otherBody->SetPosition(otherBody->Position() - push);
                }
                // The velocity into the surface is lost; sliding along it stays.
                const Vector2 velocity = body.Velocity();
                const float into = Vector2::Dot(velocity, separation.normal);
                // Velocity (3, -2) on a floor with normal (0, 1) gives -2 and leaves (3, 0). A
                // body already moving away keeps its velocity.
                if (into < 0.0f) {
                    body.SetVelocity(velocity - separation.normal * into);
                }
                pushed = true;
            }
        }
        if (!pushed) {
            return;
        }
    }
}

// Fills _found with every pair that touches now, sorted by key as UpdateContacts needs it.
void PhysicsWorld2D::FindContacts() {
    _placed.clear();
    for (const auto& [id, shape] : _shapes) {
        if (!IsUsable(*shape)) {
            continue;
        }
        const WorldShape placed = shape->InWorld();
        const Rect bounds = placed.Bounds();
        // A NaN bound would break the strict ordering that std::sort requires.
        if (IsFinite(bounds)) {
            _placed.push_back({placed, bounds, shape, id});
        }
    }
    // Sort and sweep along x: only shapes whose x ranges come within the skin are compared.
    std::sort(_placed.begin(), _placed.end(), [](const Placed& a, const Placed& b) {
        return a.bounds.x < b.bounds.x || (a.bounds.x == b.bounds.x && a.id < b.id);
    });
    _found.clear();
    for (std::size_t i = 0; i < _placed.size(); ++i) {
        const Placed& a = _placed[i];
        const float reach = a.bounds.x + a.bounds.width + ContactSkin;
        // The shapes are sorted by left edge, so the first one that starts beyond `reach` ends the
        // search for this shape: all later ones start at least as far right.
        for (std::size_t j = i + 1; j < _placed.size() && _placed[j].bounds.x <= reach; ++j) {
            const Placed& b = _placed[j];
            Shape2D& shapeA = *a.component;
            Shape2D& shapeB = *b.component;
            // Pairs in which neither shape has a body are left out, so fixed shapes that overlap
            // each other raise no contacts.
            if (&shapeA.Object() == &shapeB.Object() ||
                (!shapeA.AttachedBody() && !shapeB.AttachedBody()) ||
                !LayersCollide(shapeA.Layer(), shapeB.Layer())) {
                continue;
            }
            // Sweep order changes as shapes move past each other, id order does not. Measuring
            // from lower to higher id gives the normal a fixed meaning, which Notify relies on.
            const Placed& lower = a.id < b.id ? a : b;
            const Placed& higher = a.id < b.id ? b : a;
            const Separation separation = ShapeGeometry::Between(lower.shape, higher.shape);
            const ContactKind kind = shapeA.IsTrigger() || shapeB.IsTrigger() ? ContactKind::Trigger
                                                                              : ContactKind::Solid;
            const bool touching = kind == ContactKind::Trigger ? separation.distance < 0.0f
                                                               : separation.distance <= ContactSkin;
            if (touching) {
                _found.push_back({KeyOf(a.id, b.id), lower.component, higher.component, kind,
                                  separation.normal});
            }
        }
    }
    std::sort(_found.begin(), _found.end(), KeyLess<Contact, Contact>);
}

// Contacts {A, B} followed by found {B, C} end A and begin C. B stays as it was stored when it
// began, so its end is later reported with the kind and normal of its beginning.
void PhysicsWorld2D::UpdateContacts() {
    FindContacts();
    _ended.clear();
    _begun.clear();
    std::set_difference(_contacts.begin(), _contacts.end(), _found.begin(), _found.end(),
                        std::back_inserter(_ended), KeyLess<Contact, Contact>);
    std::set_difference(_found.begin(), _found.end(), _contacts.begin(), _contacts.end(),
                        std::back_inserter(_begun), KeyLess<Contact, Contact>);
    // Listeners run between the changes, so each change re-checks what they may have changed.
    for (const Contact& contact : _ended) {
        auto it = std::lower_bound(_contacts.begin(), _contacts.end(), contact,
                                   KeyLess<Contact, Contact>);
        // The contact may be gone already: if an earlier listener removed one of its shapes,
        // Remove has reported the end, and it must not be reported twice.
        if (it != _contacts.end() && it->key == contact.key) {
            const Contact ended = *it;
            // Copied and erased before the listeners run, so that a shape removed by one of them
            // does not end this contact again.
            _contacts.erase(it);
            Notify(ended, Phase::End);
        }
    }
    for (const Contact& contact : _begun) {
        // IsLive has to come first: it only compares the pointer, while IsDestroyed reads the
        // shape, which an earlier listener may have removed.
        if (!IsLive(static_cast<std::uint32_t>(contact.key >> 32), contact.lower) ||
            !IsLive(static_cast<std::uint32_t>(contact.key), contact.higher) ||
            contact.lower->IsDestroyed() || contact.higher->IsDestroyed()) {
            continue;
        }
        auto it = std::lower_bound(_contacts.begin(), _contacts.end(), contact,
                                   KeyLess<Contact, Contact>);
        if (it == _contacts.end() || it->key != contact.key) {
            // Inserted at the lower bound to keep the list sorted, and before Notify, so that a
            // listener that removes one of the shapes gets the matching end from Remove.
            _contacts.insert(it, contact);
            Notify(contact, Phase::Begin);
        }
    }
}

void PhysicsWorld2D::Notify(const Contact& contact, Phase phase) {
    Shape2D& lower = *contact.lower;
    Shape2D& higher = *contact.higher;
    const bool begin = phase == Phase::Begin;
    if (contact.kind == ContactKind::Trigger) {
        NotifyObject(lower, [&](IPhysicsContactListener& listener) {
            begin ? listener.OnTriggerEnter2D(higher) : listener.OnTriggerExit2D(higher);
        });
        NotifyObject(higher, [&](IPhysicsContactListener& listener) {
            begin ? listener.OnTriggerEnter2D(lower) : listener.OnTriggerExit2D(lower);
        });
        return;
    }
    const Collision2D ofLower{lower, higher, contact.normal};
    // The stored normal points towards the lower shape, so the higher one gets it reversed: if the
    // lower stands on the higher, they see (0, 1) and (0, -1).
    const Collision2D ofHigher{higher, lower, -contact.normal};
    NotifyObject(lower, [&](IPhysicsContactListener& listener) {
        begin ? listener.OnCollisionEnter2D(ofLower) : listener.OnCollisionExit2D(ofLower);
    });
    NotifyObject(higher, [&](IPhysicsContactListener& listener) {
        begin ? listener.OnCollisionEnter2D(ofHigher) : listener.OnCollisionExit2D(ofHigher);
    });
}

void PhysicsWorld2D::Add(Body2D& body) {
    // Id 0 means not registered. Any other id counts only if the map holds this very body under
    // it, so adding a body twice changes nothing.
    if (body._bodyId != 0) {
        if (auto it = _bodies.find(body._bodyId); it != _bodies.end() && it->second == &body) {
            return;
        }
    }
    body._bodyId = ++_nextId;
    _bodies[body._bodyId] = &body;
}

void PhysicsWorld2D::Remove(Body2D& body) {
    if (auto it = _bodies.find(body._bodyId); it != _bodies.end() && it->second == &body) {
        _bodies.erase(it);
    }
    body._bodyId = 0;
}

// Each registration takes a new id, so a shape that was removed and added again starts with fresh
// contacts.
void PhysicsWorld2D::Add(Shape2D& shape) {
    if (IsLive(shape._shapeId, &shape)) {
        return;
    }
    shape._shapeId = ++_nextId;
    _shapes[shape._shapeId] = &shape;
}

// Ends the shape's contacts at once, inside or outside a step. The shape leaves the map and loses
// its id before any listener is told, so a nested call for the same shape returns at the first
// check.
void PhysicsWorld2D::Remove(Shape2D& shape) {
    const std::uint32_t id = shape._shapeId;
    if (!IsLive(id, &shape)) {
        return;
    }
    _shapes.erase(id);
    shape._shapeId = 0;
    // One contact at a time: a listener may remove further shapes meanwhile.
    while (true) {
        // The search starts over after every Notify, because listeners can change _contacts and
        // make iterators invalid.
        auto it = std::find_if(_contacts.begin(), _contacts.end(), [id](const Contact& contact) {
            return static_cast<std::uint32_t>(contact.key >> 32) == id ||
                   static_cast<std::uint32_t>(contact.key) == id;
        });
        if (it == _contacts.end()) {
            return;
        }
        const Contact ended = *it;
        _contacts.erase(it);
        Notify(ended, Phase::End);
    }
}

// Compares the pointer without reading through it, so it can be asked about a shape that may no
// longer exist.
bool PhysicsWorld2D::IsLive(std::uint32_t id, const Shape2D* shape) const {
    auto it = _shapes.find(id);
    return it != _shapes.end() && it->second == shape;
}

bool PhysicsWorld2D::IsUsable(const Shape2D& shape) const {
    return !shape.IsDestroyed() && shape.IsActiveAndEnabled();
}

// Shared by the circle and box queries. Cheap bounds are compared before the exact distance, and
// shapes that merely touch the query are not found. With `firstOnly` the result is the first match
// in the order of _shapes, not the nearest.
std::vector<Shape2D*> PhysicsWorld2D::Overlapping(const WorldShape& query, std::uint32_t layerMask,
                                                  QueryTriggers triggers, bool firstOnly) const {
    std::vector<Shape2D*> found;
    const Rect bounds = query.Bounds();
    for (const auto& [id, shape] : _shapes) {
        if (!IsUsable(*shape) || (LayerBit(shape->Layer()) & layerMask) == 0 ||
            (shape->IsTrigger() && triggers == QueryTriggers::Ignore)) {
            continue;
        }
        const WorldShape placed = shape->InWorld();
        if (bounds.Overlaps(placed.Bounds()) &&
            ShapeGeometry::Between(query, placed).distance < 0.0f) {
            found.push_back(shape);
            if (firstOnly) {
                break;
            }
        }
    }
    return found;
}

Shape2D* PhysicsWorld2D::OverlapCircle(Vector2 center, float radius, std::uint32_t layerMask,
                                       QueryTriggers triggers) const {
    const auto found = Overlapping(WorldShape::Circle(center, radius), layerMask, triggers, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<Shape2D*> PhysicsWorld2D::OverlapCircleAll(Vector2 center, float radius,
                                                       std::uint32_t layerMask,
                                                       QueryTriggers triggers) const {
    return Overlapping(WorldShape::Circle(center, radius), layerMask, triggers, false);
}

Shape2D* PhysicsWorld2D::OverlapBox(Vector2 center, Vector2 size, std::uint32_t layerMask,
                                    QueryTriggers triggers) const {
    const auto found = Overlapping(WorldShape::Box(center, size), layerMask, triggers, true);
    return found.empty() ? nullptr : found.front();
}

// Applies the same filters as Overlapping, but asks ContainsPoint, since a point has no extent to
// measure an overlap with.
Shape2D* PhysicsWorld2D::OverlapPoint(Vector2 point, std::uint32_t layerMask,
                                      QueryTriggers triggers) const {
    for (const auto& [id, shape] : _shapes) {
        if (IsUsable(*shape) && (LayerBit(shape->Layer()) & layerMask) != 0 &&
            !(shape->IsTrigger() && triggers == QueryTriggers::Ignore) &&
            ShapeGeometry::ContainsPoint(shape->InWorld(), point)) {
            return shape;
        }
    }
    return nullptr;
}

}  // namespace engine
