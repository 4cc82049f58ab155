#pragma once
#include <box2d/box2d.h>

#include <functional>

#include "platform/core/Vec2.h"

namespace platform {
class Object;
}

namespace platform::detail {

/// A Box2D body that follows its object: code that moves the object teleports the body, and
/// after each step the body's pose is written back to the object.
struct Follower {
    b2Body* body = nullptr;
    Vec2 position;       ///< the object's world position as physics last saw or wrote it
    float rotation = 0;  ///< likewise, in degrees
    float angle = 0;     ///< the body's angle that `rotation` stands for

    /// Creates the body at the object's pose.
    void Create(b2World& world, b2BodyDef def, const Object& object);
    void Destroy();
    /// Makes the body anew in `world` (switched on or off) with the same state and fixtures,
    /// telling `moved` each old fixture and its new one. Its contacts in the old world end as
    /// when a body is switched off. Nothing happens when it is in `world` already.
    void MoveTo(b2World& world, bool enabled, const std::function<void(b2Fixture& was, b2Fixture& now)>& moved);
    /// Teleports the body (and wakes it) when code moved the object since; true when it did.
    bool Follow(const Object& object);
    /// Moves the object to where the body went during the step.
    void WriteBack(Object& object);
};

}  // namespace platform::detail
