#pragma once

namespace platform {

/// How a shape's surface rubs and bounces. Two touching shapes mix their values: friction
/// as the geometric mean, bounciness as the larger of the two, the bounce threshold as the
/// smaller.
struct PhysicsMaterial {
    float friction = 0.4f;
    float bounciness = 0;  ///< restitution: 1 keeps the normal speed of a bounce
    /// Hits slower than this into the surface (units per second) do not bounce: they stick
    /// and slide. 0 bounces every hit, however grazing.
    float bounceThreshold = 1;
    constexpr bool operator==(const PhysicsMaterial&) const = default;
};

}  // namespace platform
