#pragma once
#include "platform/core/Component.h"
#include "platform/core/Vec2.h"
#include "platform/physics/Body.h"
#include "platform/random/Random.h"

/// A falling coin from a broken block's burst: caught by the paddle it adds one coin to the
/// level's count. It keeps over the paddle's reach and freezes with the pause.
class Coin : public platform::Component {
public:
    platform::Vec2 vel;
    platform::Ref<platform::Body> _physics;
    /// Width of the screen in world units (11.25 on a 9:16 screen): the coins' corridor where
    /// there is no paddle.
    float _sabitwidth = 0;
    platform::Random _random;

    void Started() override;
    void FixedStep() override;
    void TriggerEntered(const platform::Collision& c) override;
};
