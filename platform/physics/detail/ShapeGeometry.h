#pragma once
#include <box2d/box2d.h>

#include "platform/physics/Shape.h"
#include "platform/physics/detail/Links.h"

namespace platform::detail {

/// Room for the Box2D shape that `MakeB2Shape` fills in.
struct B2ShapeStorage {
    b2CircleShape circle;
    b2PolygonShape polygon;
};

/// The Box2D shape of an outline placed in its body's frame by `pose`, or nullptr when it
/// encloses no area (Box2D would stop the program on such a polygon).
b2Shape* MakeB2Shape(const ShapeOutline& outline, const ShapePose& pose, B2ShapeStorage& storage);

}  // namespace platform::detail
