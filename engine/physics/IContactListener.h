#pragma once
// Implemented by components that want to know when one of their object's colliders starts or
// stops overlapping another collider. Both objects of a pair are told, each with the other's
// collider. Called by ContactWorld on the main thread.

namespace engine {

class BoxCollider2D;

class IContactListener {
public:
    virtual ~IContactListener() = default;
    virtual void OnContactBegin(BoxCollider2D& other) = 0;
    virtual void OnContactEnd(BoxCollider2D& other) = 0;
};

}  // namespace engine
