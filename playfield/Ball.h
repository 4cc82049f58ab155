#pragma once
#include "platform/core/Component.h"

/// A ball in play: flies at speed 8, freezes with the pause, burns or grows with skills.
class Ball : public platform::Component {
public:
    /// Idle timer: seconds of play since the ball last touched the paddle, the guard or a block.
    float timer = 0;

    void Fireball(int) {}
    void BigDaddy(int) {}
};
