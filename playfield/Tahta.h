#pragma once
#include "platform/core/Component.h"

/// The paddle: follows the finger, holds the first ball for aiming, throws balls off, and
/// carries the arms that fire bullets and laser beams.
class Tahta : public platform::Component {
public:
    /// True while the paddle holds a ball for launching.
    bool isAimable = false;
    /// Seconds the laser still runs.
    float timeLaser = 0;

    void StartAim() {}
    void ThrowBall() {}
    void Reset() {}
    void Close() {}
    void FireBullet(int) {}
    void FireLaser() {}
};
