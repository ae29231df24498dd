#pragma once
// A small 2D physics world for one scene: bodies with velocity and gravity, box and circle shapes,
// solid shapes that block dynamic bodies, triggers, a layer matrix, overlap queries and contact
// callbacks (IPhysicsContactListener). Time advances in fixed steps of scaled frame time, so a
// time scale of 0 stops it.
//
// A step: OnFixedStep is raised (controllers read input and set velocities), every body moves
// (dynamic ones under gravity; each axis in turn, pushed out of the solid shapes they then
// overlap), then contacts that began or ended are reported. A move longer than a share of the
// thinnest shape on its path is made in pieces, each followed by the push out, so a fast body
// lands on a thin ledge rather than passing through it. Shapes of one object never meet each
// other, and two shapes without a body never meet at all.
//
// One world per scene: For creates it on first use as a root object named "PhysicsWorld2D"; its
// Update runs the steps due this frame (create it before the components that should see this
// frame's positions). Main thread only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/physics/ShapeGeometry.h"

namespace engine {

class Body2D;
class Shape2D;

enum class QueryTriggers { Ignore, Include };

class PhysicsWorld2D : public Component {
public:
    static constexpr int LayerCount = 32;
    static constexpr std::uint32_t AllLayers = ~std::uint32_t{0};
    static constexpr float DefaultFixedStep = 0.02f;
    static constexpr int MaxStepsPerFrame = 8;
    // Pieces of one body's move along one axis; a faster body may still pass a thin shape.
    static constexpr int MaxSubSteps = 256;
    // Solid shapes this close count as touching, so a body resting on the ground stays in contact.
    static constexpr float ContactSkin = 0.01f;

    static PhysicsWorld2D& For(Scene& scene);
    // The scene's world, or null when it has none (or only one being destroyed).
    static PhysicsWorld2D* Existing(const Scene& scene);
    // The mask of one layer; 0 for a layer outside 0..31.
    static std::uint32_t LayerBit(int layer);

    Vector2 Gravity() const { return _gravity; }
    void SetGravity(Vector2 gravity) { _gravity = gravity; }
    float FixedStep() const { return _fixedStep; }
    // Between 0.001 and 0.1 seconds; other values are refused with a warning.
    void SetFixedStep(float seconds);

    // Every layer meets every layer unless told otherwise. Layers outside 0..31 always meet;
    // setting them is refused with a warning.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const;

    // Runs the fixed steps that `seconds` more of time make due (at most MaxStepsPerFrame; time
    // beyond that is dropped, so a stall does not snowball).
    void Advance(float seconds);
    // One step of `seconds`.
    void Step(float seconds);

    // Raised at the start of every step with its length.
    Event<float> OnFixedStep;

    // The first shape (in creation order) overlapping the circle, box or point, on a layer of
    // `layerMask`; null when none does.
    Shape2D* OverlapCircle(Vector2 center, float radius, std::uint32_t layerMask = AllLayers,
                           QueryTriggers triggers = QueryTriggers::Ignore) const;
    std::vector<Shape2D*> OverlapCircleAll(Vector2 center, float radius,
                                           std::uint32_t layerMask = AllLayers,
                                           QueryTriggers triggers = QueryTriggers::Ignore) const;
    Shape2D* OverlapBox(Vector2 center, Vector2 size, std::uint32_t layerMask = AllLayers,
                        QueryTriggers triggers = QueryTriggers::Ignore) const;
    Shape2D* OverlapPoint(Vector2 point, std::uint32_t layerMask = AllLayers,
                          QueryTriggers triggers = QueryTriggers::Ignore) const;

    std::size_t ContactCount() const { return _contacts.size(); }

protected:
    void Update() override;

private:
    friend class Body2D;
    friend class Shape2D;

    enum class ContactKind { Solid, Trigger };
    struct Contact {
        std::uint64_t key;  // lower shape id in the high half
        Shape2D* lower;
        Shape2D* higher;
        ContactKind kind;
        Vector2 normal;  // from higher towards lower
    };
    struct Placed {
        WorldShape shape;
        Rect bounds;
        Shape2D* component;
        std::uint32_t id;
    };
    // A solid shape bodies may be pushed out of, placed once per step unless a dynamic body moves
    // it during the step (then placed when needed).
    struct Solid {
        WorldShape shape;
        Shape2D* component;
        Body2D* dynamicBody;
    };
    enum class Phase { Begin, End };

    void Add(Body2D& body);
    void Remove(Body2D& body);
    void Add(Shape2D& shape);
    void Remove(Shape2D& shape);
    bool IsLive(std::uint32_t id, const Shape2D* shape) const;
    bool IsUsable(const Shape2D& shape) const;

    void Move(Body2D& body, float seconds);
    void MoveAlong(Body2D& body, Vector2 delta);
    // The longest piece of a move along one axis that cannot carry the body through a solid.
    float SafeTravel(Body2D& body, Vector2 delta) const;
    void PlaceSolids();
    void PushOut(Body2D& body);
    void FindContacts();
    void UpdateContacts();
    static void Notify(const Contact& contact, Phase phase);
    std::vector<Shape2D*> Overlapping(const WorldShape& query, std::uint32_t layerMask,
                                      QueryTriggers triggers, bool firstOnly) const;

    Vector2 _gravity{0.0f, -9.81f};
    float _fixedStep = DefaultFixedStep;
    float _accumulated = 0.0f;
    std::map<std::uint32_t, Body2D*> _bodies;
    std::map<std::uint32_t, Shape2D*> _shapes;
    std::uint32_t _nextId = 0;
    std::vector<Contact> _contacts;  // now, by key
    std::array<std::uint32_t, LayerCount> _layerMasks = [] {
        std::array<std::uint32_t, LayerCount> all{};
        all.fill(AllLayers);
        return all;
    }();
    bool _stepping = false;
    // Scratch space kept between steps.
    std::vector<Placed> _placed;
    std::vector<Solid> _solids;
    // The narrowest and the flattest of _solids.
    Vector2 _thinnestSolid;
    std::vector<Contact> _found;
    std::vector<Contact> _ended;
    std::vector<Contact> _begun;
    std::vector<std::uint32_t> _bodyIds;
};

}  // namespace engine
