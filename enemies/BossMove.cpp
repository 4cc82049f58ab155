/*
 * Stops at the first blocked probe in a step: flipping `_hýz` also mirrors every probe origin, so
 * the rest wait.
 */
#include "enemies/BossMove.h"

using namespace platform;

void BossMove::StartMoving() { SetVelocity({_hýz, 0}); }

void BossMove::Move() {
    Vec2 p = object().position();
    Vec2 along{_hýz > 0 ? 1.0f : -1.0f, 0};
    for (const BossProbe& probe : Probes())
        if (Blocked({p.x + _hýz * probe.ahead, p.y + probe.up}, along, probe.length)) {
            _hýz = -_hýz;
            SetVelocity({_hýz, 0});
            return;
        }
}
