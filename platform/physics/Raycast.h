#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Vec2.h"

namespace platform {

class Object;
class Shape;

/// Which shapes a ray cast may report.
struct RaycastOptions {
    /// Its own shapes and every shape of its body are never reported.
    const Object* caster = nullptr;
    /// Whether trigger areas are met (off: rays pass through them).
    bool hitTriggers = false;
    /// Shapes whose object carries one of these tags are passed through.
    std::vector<std::string> ignoredTags;
    /// When set, shapes whose object it rejects (returns false for) are passed through.
    std::function<bool(const Object&)> accept;
};

/// A ray from `origin` along `direction` for `distance` world units.
struct Ray {
    Vec2 origin;
    Vec2 direction;
    float distance = 0;
};

/// The first shape a ray met. The pointers are valid until the end of the frame.
struct RaycastHit {
    Object* object = nullptr;  ///< the shape's object
    Shape* shape = nullptr;
    Vec2 point;          ///< where the ray met the shape's surface, in world units
    Vec2 normal;         ///< the surface normal there, pointing back towards the ray
    float distance = 0;  ///< from the origin to `point`
    float fraction = 0;  ///< `distance` over the ray's length
};

}  // namespace platform
