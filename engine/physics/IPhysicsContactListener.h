#pragma once
// Implemented by components that want to know when one of their object's physics shapes starts or
// stops touching another. A solid pair is in contact while the shapes overlap or lie within the
// world's contact skin of each other; a pair with a trigger only while they overlap. Both objects
// of a pair are told. Called by PhysicsWorld2D on the main thread, after the bodies of a step have
// moved; listeners may move, enable, disable or destroy objects.

#include "engine/physics/Collision2D.h"

namespace engine {

class Shape2D;

class IPhysicsContactListener {
public:
    virtual ~IPhysicsContactListener() = default;
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter2D(Shape2D& /*other*/) {}
    virtual void OnTriggerExit2D(Shape2D& /*other*/) {}
};

}  // namespace engine
