#pragma once
#include "platform/core/Component.h"
#include "platform/core/Vec2.h"
#include "platform/physics/Body.h"

/// A falling skill pickup dropped by a broken block. Its tag is the skill number ("1" to "7");
/// caught by the paddle it starts that skill through the game manager. It keeps over the
/// paddle's reach.
class Skill : public platform::Component {
public:
    platform::Ref<platform::Body> _physics;
    /// Starting velocity (the template's).
    platform::Vec2 baslangichizi;

    void Started() override;
    void FixedStep() override;
    void TriggerEntered(const platform::Collision& c) override;
};
