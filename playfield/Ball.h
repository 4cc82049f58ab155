#pragma once
#include "platform/core/Component.h"
#include "level/GameManage.h"
#include "platform/core/Object.h"
#include "platform/core/Vec2.h"
#include "platform/physics/Body.h"

/// A ball in play: flies at speed 8, freezes with the pause, burns or grows with skills, and
/// sets off the multi-ball skill after 8 idle seconds.
class Ball : public platform::Component {
public:
    /// Speed of every ball, world units per second.
    static constexpr float speed = 8;
    /// `direction` (a unit vector or zero), tipped off the level when it flies nearly level.
    static platform::Vec2 OffTheLevel(platform::Vec2 direction);
    /// Idle seconds after which the multi-ball skill goes off.
    static constexpr float idleLimit = 8;

    platform::Ref<platform::Body> physics;
    float _speedScale = 0;
    float _speed = 0;
    /// Velocity at the start of the latest fixed step (fire balls pass through by it).
    platform::Vec2 lastVelocity;
    /// Position at the start of the latest fixed step.
    platform::Vec2 lastPosition;
    float _durationBigDaddy = 0;
    float _durationFire = 0;
    /// The flame shown on a fire ball: the ball's child 2.
    platform::Ref<platform::Object> fireObj;
    /// Idle timer: seconds of play since the ball last touched the paddle, the guard or a block.
    float timer = 0;
    platform::Ref<GameManage> _manager;

    /// Makes the ball a fire ball for `time` more seconds.
    void Fireball(int time);
    /// Makes the ball a heavy (1.3 times larger) ball for `time` more seconds.
    void BigDaddy(int time);
    /// Restarts the idle timer of every ball under this ball's parent.
    void ClearTimer();

    void Started() override;
    void FixedStep() override;
    void ContactBegin(const platform::Collision& c) override;
    void TriggerEntered(const platform::Collision& c) override;

private:
    /// Fire countdown; its end turns every ball of the parent back into a normal ball.
    platform::Sequence Fire();
    /// Heavy countdown; its end gives every ball of the parent its normal size.
    platform::Sequence Big();
    bool simulated() const;
    /// Restores a bounce that the physics engine lost on a grazing hit.
    void KeepBounce(platform::Vec2 normal);
    void ShowSkin();
    /// The scale of every ball in the current level.
    float levelScale() const;
};
