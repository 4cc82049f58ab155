#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Vec2.h"

class GameManage;

/// A bar that rises from its rest height for a number of seconds, holds and sinks back. The
/// level has two: the guard bar (skill 1), centred, its end pieces spread to the screen's
/// width, off which balls bounce as the physics makes them; and the big paddle (skill 5,
/// `isReflect`), which follows the finger and throws balls off by the paddle's angle rule.
class Guard : public platform::Component {
public:
    platform::Ref<platform::Object> left;
    platform::Ref<platform::Object> right;
    platform::Ref<platform::Object> rightLaser;
    platform::Ref<platform::Object> leftLaser;
    /// y of the bar when raised, and at rest.
    float targetY = 0;
    float mainY = 0;
    /// Seconds of holding left.
    float duration = 0;
    /// True: follows the finger and throws balls off; false: stays centred.
    bool isReflect = false;
    /// Rise and sink step per fixed step.
    platform::Vec2 _speedVector{0, 0.2f};
    platform::Ref<GameManage> _gameManager;

    /// Adds `time` seconds to the hold and raises the bar (again).
    void Open(int time);
    /// Ends the hold: a raised bar sinks at its next holding step.
    void Reset() { duration = 0; }

    void Started() override;
    void FixedStep() override;
    void ContactBegin(const platform::Collision& c) override;

private:
    /// Rise, hold and sink.
    platform::Sequence Anim();
    /// x of the bar when it is put at a height: the finger's for the big paddle, else the centre.
    float RestingX() const;
    void MoveBy(platform::Vec2 step);
};
