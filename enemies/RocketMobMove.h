#pragma once
#include "enemies/EnemyMove.h"

/// The straight mob ("Roketli"): moves along one axis at `_hýz` and reverses whenever one of
/// its three probes ahead is blocked.
class RocketMobMove final : public EnemyMove {
public:
    /// Signed speed along the axis, world units per second.
    float _hýz = 2;
    /// Axis: 1 or more horizontal, 0 or less vertical; the level file's entry gives it.
    int tip = -1;
    /// Size factor, the level's block scale; it places the horizontal mover's probes.
    float scale = 0;

protected:
    void StartMoving() override;
    void Move() override;

private:
    bool horizontal() const { return tip >= 1; }
    platform::Vec2 Velocity() const { return horizontal() ? platform::Vec2{_hýz, 0} : platform::Vec2{0, _hýz}; }
    bool ProbesBlocked(platform::Vec2 p) const;
};
