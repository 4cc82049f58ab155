#pragma once
#include "platform/core/Component.h"
#include "platform/physics/Body.h"

/// A bullet fired upwards from the paddle's arms (tag "bullet"). What it enters takes the hit
/// and removes it; one that misses everything is removed as it flies out through a wall.
class Bullet : public platform::Component {
public:
    platform::Ref<platform::Body> _fizik;

    void Started() override;
    void TriggerLeft(const platform::Collision& c) override;
};
