#pragma once
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/physics/detail/ContactEvents.h"
#include "platform/physics/detail/LightBodies.h"

namespace platform {
class Body;
class Object;
class Shape;
}  // namespace platform

namespace platform::detail {

/// Everything the physics world holds: the Box2D world, the bodies and shapes that take
/// part, and the contact events.
class PhysicsState {
public:
    PhysicsState();
    ~PhysicsState();

    /// Catch-up with the objects, the Box2D step, the write-back.
    void Step(float seconds);
    void DispatchEvents() { events_.Dispatch(); }

    void Add(Body& body);
    void Remove(Body& body);
    void Add(Shape& shape);
    void Remove(Shape& shape);
    /// The body or shape is caught up with its object before the next step; the others are
    /// left alone, as nothing about them changed.
    void MarkDirty(const Body& body);
    void MarkDirty(const Shape& shape);

private:
    ContactEvents events_;  // first: the world and the light path report to it

public:
    b2World world;
    /// Holds the Box2D bodies of the light path, switched off: never stepped, so Box2D's
    /// solver does not walk them every step.
    b2World lightWorld{b2Vec2_zero};
    /// Bodies of trigger areas only, moved outside Box2D's solver.
    LightBodies light{events_};
    /// The shared static bodies by anchor object (see `StaticBody`).
    std::unordered_map<const Object*, std::weak_ptr<class StaticBody>> statics_;

private:
    void WriteBack(BodyLink& link);

    // Parallel to the lists: 1 where the member needs catching up.
    std::vector<BodyLink*> bodies_;
    std::vector<std::uint8_t> bodyDirty_;
    std::vector<Shape*> shapes_;
    std::vector<std::uint8_t> shapeDirty_;
    std::vector<std::uint8_t> shapesWere_;
};

}  // namespace platform::detail
