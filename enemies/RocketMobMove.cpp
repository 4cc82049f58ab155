#include "enemies/RocketMobMove.h"

using namespace platform;

void RocketMobMove::StartMoving() { SetVelocity(Velocity()); }

void RocketMobMove::Move() {
    SetVelocity(Velocity());
    if (!ProbesBlocked(object().position())) return;
    _hýz = -_hýz;
    SetVelocity(Velocity());
}

bool RocketMobMove::ProbesBlocked(Vec2 p) const {
    float ahead = _hýz > 0 ? 1.0f : -1.0f;
    if (horizontal()) {
        // The lower probe stands half the square of the scale below the centre, the upper one
        // half the scale above it: they meet only at a scale of 1.
        Vec2 along{ahead, 0};
        return Blocked({{{p.x, p.y - 0.5f * scale * scale}, along, 1},
                        {{p.x, p.y + 0.5f * scale}, along, 1},
                        {{p.x + scale * (_hýz * 0.5f * 1.11f), p.y}, along, 0.2f}});
    }
    // The side probes stand a fixed unit beside the centre, whatever the scale.
    Vec2 along{0, ahead};
    return Blocked({{{p.x, p.y + _hýz * 0.5f * 0.5f}, along, 0.2f}, {{p.x + 1, p.y}, along, 1}, {{p.x - 1, p.y}, along, 1}});
}
