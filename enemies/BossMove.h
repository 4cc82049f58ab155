#pragma once
#include <span>

#include "enemies/EnemyMove.h"

/// One horizontal probe of a boss. Its origin lies `ahead` × the signed speed in front of the
/// boss's centre and `up` world units above it.
struct BossProbe {
    float ahead;
    float up;
    float length;
};

/// What the three bosses share: a sideways patrol that starts to the right and reverses when a
/// probe of the boss's class is blocked. The velocity is set only at the start and at each
/// reversal.
class BossMove : public EnemyMove {
public:
    /// Signed horizontal speed, world units per second; the sign is the direction.
    float _hýz = 2;

protected:
    /// The probes of this boss's class.
    virtual std::span<const BossProbe> Probes() const = 0;
    void StartMoving() final;
    void Move() final;
};
