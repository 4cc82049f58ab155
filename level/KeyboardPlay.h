#pragma once
#include "platform/core/Component.h"

/// A level played from the keyboard, the keys standing in for the finger: Left and Right (or A and
/// D) move the paddle and play on, Space or Enter launch the held ball, P lets go as lifting the
/// finger does (the game slows into the skill shop) and plays on again. While auto-play steers, the
/// arrows leave the paddle to it.
class KeyboardPlay : public platform::Component {
public:
    /// How fast the keys move the paddle, in world units per second of real time.
    float paddleSpeed = 15;

    void Frame() override;
};
