#pragma once
#include <array>

#include "enemies/EnemyMove.h"

/// The diagonal mob ("Dortgen"): moves at `hýz` along both axes and turns a quarter turn
/// clockwise whenever one of its three probes along its course is blocked.
class BaboonMobMove final : public EnemyMove {
public:
    /// Direction: [0] the vertical component, [1] the horizontal one, each 1 or −1.
    std::array<int, 2> _yon{1, 1};
    /// Speed along each axis: velocity = (`hýz` × `_yon[1]`, `hýz` × `_yon[0]`).
    float hýz = 1;
    /// Size factor, the level's block scale; it places the edge probes.
    float scale = 0;

    /// Turns `ass` a quarter turn clockwise in place and returns it: (dx, dy) becomes (dy, −dx).
    static std::array<int, 2>& YonDegis(std::array<int, 2>& ass);

protected:
    void StartMoving() override;
    void Move() override;

private:
    platform::Vec2 Course() const { return {float(_yon[1]), float(_yon[0])}; }
};
