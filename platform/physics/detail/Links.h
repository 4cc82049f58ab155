#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/Vec2.h"
#include "platform/physics/detail/Follower.h"
#include "platform/physics/detail/StaticBody.h"

namespace platform {
class Body;
class Shape;
}

namespace platform::detail {

/// A `Body`'s side in Box2D: its body and the shapes built onto it.
struct BodyLink {
    Follower follower;
    std::vector<Shape*> shapes;
    std::size_t index = 0;  ///< slot in the world's list of bodies
};

/// Where a shape's object sits in its body's frame: the shape's points are scaled, turned
/// and moved by it.
struct ShapePose {
    Vec2 position;
    float rotation = 0;  ///< degrees
    Vec2 scale{1, 1};
    constexpr bool operator==(const ShapePose&) const = default;
};

/// A `Shape`'s side in Box2D: its fixture, the body it is on, or the static body it shares.
struct ShapeLink {
    bool built = false;           ///< built as it stands (a shape of no area has no fixture)
    b2Fixture* fixture = nullptr;
    Body* body = nullptr;         ///< the `Body` it is on, else it stands on `stand`
    std::shared_ptr<StaticBody> stand;
    ShapePose pose;
    std::size_t index = 0;        ///< slot in the world's list of shapes
};

}  // namespace platform::detail
