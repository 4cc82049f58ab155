#pragma once

namespace platform {

/// How a shape's surface rubs and bounces. Two touching shapes mix their values: friction
/// as the geometric mean, bounciness as the larger of the two.
struct PhysicsMaterial {
    float friction = 0.4f;
    float bounciness = 0;  ///< restitution: 1 keeps the normal speed of a bounce
    constexpr bool operator==(const PhysicsMaterial&) const = default;
};

}  // namespace platform
