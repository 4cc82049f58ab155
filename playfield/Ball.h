#pragma once
#include <cstdint>
#include <memory>

#include "level/GameManage.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Vec2.h"
#include "platform/physics/Body.h"

/// A ball in play: flies at speed 8, freezes with the pause, burns or grows with skills, and
/// sets off the multi-ball skill after 8 idle seconds.
class Ball : public platform::Component {
public:
    /// Speed of every ball, world units per second.
    static constexpr float speed = 8;
    /// Smallest angle in degrees between an axis and the direction a ball leaves a bounce in:
    /// nearer the level a ball crosses between the side walls for many seconds without coming
    /// down, nearer the upright it can bounce between the top wall and a block for ever. At 15
    /// degrees a crossing of the widest field (3:4) still drops by a quarter of its width.
    static constexpr float minimumAngle = 15;
    /// `direction` (a unit vector or zero), turned to `minimumAngle` from the nearer axis when
    /// it lies closer to it; an exact axis direction turns to the side its zero's sign gives.
    static platform::Vec2 AwayFromTheAxes(platform::Vec2 direction);
    /// Idle seconds after which the multi-ball skill goes off.
    static constexpr float idleLimit = 8;

    platform::Ref<platform::Body> physics;
    float _speedScale = 0;
    float _speed = 0;
    /// Velocity the ball flies with in the latest fixed step, at speed 8 (fire balls pass through by it).
    platform::Vec2 lastVelocity;
    /// Position at the start of the latest fixed step.
    platform::Vec2 lastPosition;
    float _durationBigDaddy = 0;
    float _durationFire = 0;
    /// The flame shown on a fire ball: the ball's child 2.
    platform::Ref<platform::Object> fireObj;
    /// Hits on targets (anything but walls, unbreakable blocks, the paddle and the guard) since
    /// the paddle last threw the ball off; auto-play counts its fruitless throws by it.
    int targetHits = 0;
    platform::Ref<GameManage> _manager;

    /// Makes the ball a fire ball for `time` more seconds.
    void Fireball(int time);
    /// Makes the ball a heavy (1.3 times larger) ball for `time` more seconds.
    void BigDaddy(int time);
    /// Idle timer: seconds of play since the ball last touched the paddle, the guard or a block.
    float idleSeconds() const;
    /// Restarts this ball's idle timer.
    void RestartTimer();
    /// Restarts the idle timer of every ball under this ball's parent: one count that they
    /// share, which each ball reads at its next step, not a walk of them all on every hit.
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
    void ShowSkin();
    /// The scale of every ball in the current level.
    float levelScale() const;

    /// The ball's direction was set on purpose since the last step: the paddle or the guard
    /// threw it off, or it was just made or copied. Such a direction stands as it is.
    bool _aimed = false;
    /// It met something in the latest step that it does not pass through.
    bool _met = false;

    /// How often the balls of one parent had their idle timers restarted together.
    struct Restarts {
        std::uint64_t count = 0;
    };
    /// The restarts this ball shares with the others of its parent (found or made on first need).
    Restarts& SharedRestarts();
    /// Takes in a restart of all the timers that this ball has not seen yet.
    void CatchUp();
    float _timer = 0;
    std::shared_ptr<Restarts> _restarts;  ///< shared by the balls of one parent (a copy shares it)
    std::uint64_t _restartsSeen = 0;
};
