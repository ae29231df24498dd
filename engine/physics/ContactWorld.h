#pragma once
// Finds which colliders of one scene overlap and tells both objects (IContactListener) when an
// overlap begins or ends. Overlap is strict: boxes that only touch at an edge do not overlap.
// A layer matrix decides which layers meet; colliders of one object never meet each other.
//
// One world per scene: For creates it on first use as a root object named "ContactWorld" that
// lives as long as the scene. Step runs once per frame after LateUpdate (the app hooks it into
// the frame loop). Disabling or destroying a collider ends its contacts at once, outside Step.
// Listeners may enable, disable or destroy colliders while they are told. Main thread only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class BoxCollider2D;
class GameObject;

class ContactWorld : public Component {
public:
    static constexpr int LayerCount = 32;

    static ContactWorld& For(Scene& scene);
    // The scene's world, or null when it has none yet.
    static ContactWorld* Existing(const Scene& scene);

    // Every layer meets every layer unless told otherwise. Layers outside 0..31 always meet;
    // setting them is refused with a warning.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const;

    void Step();
    std::size_t ContactCount() const { return _pairs.size(); }

private:
    friend class BoxCollider2D;

    struct Pair {
        std::uint64_t key;  // lower collider id in the high half, so keys sort pairs stably
        BoxCollider2D* lower;
        BoxCollider2D* higher;
    };
    struct Box {
        float minX, maxX, minY, maxY;
        int layer;
        std::uint32_t id;
        BoxCollider2D* collider;
        const GameObject* object;
    };
    enum class Phase { Begin, End };

    void Add(BoxCollider2D& collider);
    void Remove(BoxCollider2D& collider);
    bool IsRegistered(std::uint32_t id, const BoxCollider2D* collider) const;
    void FindOverlaps();
    static void Notify(const Pair& pair, Phase phase);

    std::unordered_map<std::uint32_t, BoxCollider2D*> _colliders;
    std::uint32_t _nextId = 0;
    std::vector<Pair> _pairs;  // the contacts now, by key
    std::array<std::uint32_t, LayerCount> _layerMasks = [] {
        std::array<std::uint32_t, LayerCount> all{};
        all.fill(~std::uint32_t{0});
        return all;
    }();
    bool _stepping = false;
    // Scratch space kept between steps.
    std::vector<Box> _boxes;
    std::vector<Pair> _found;
    std::vector<Pair> _ended;
    std::vector<Pair> _begun;
};

}  // namespace engine
