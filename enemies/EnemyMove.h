#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "level/GameManage.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Vec2.h"
#include "platform/physics/Body.h"
#include "platform/physics/Raycast.h"
#include "shared/Tags.h"

/// What mobs and bosses share: a body moved by a velocity of their own, short look-ahead
/// probes every fixed step, and freezing with the game manager's pause.
class EnemyMove : public platform::Component {
public:
    /// The enemy's body, looked up before the first step.
    platform::Ref<platform::Body> _rig;
    /// The game manager taken before the first step; its pause freezes the enemy.
    platform::Ref<GameManage> _manager;
    /// Tags the probes pass through: what flies through a level without stopping enemies.
    std::vector<std::string> _tags{tags::bullet, tags::fireBall, tags::ball, tags::blast, tags::coin};

    void Started() final;
    /// A frozen enemy neither moves nor turns: it resumes exactly as it was paused.
    void FixedStep() final;

protected:
    /// Sets the velocity the enemy starts with.
    virtual void StartMoving() = 0;
    /// One step of movement: probes, and a turn when one of them is blocked.
    virtual void Move() = 0;

    /// Whether a probe from `origin` along `direction` for `length` world units meets anything
    /// but the enemy itself and what `_tags` lets through. Trigger areas count, so the area below
    /// the paddle is the enemies' floor.
    bool Blocked(platform::Vec2 origin, platform::Vec2 direction, float length) const;
    /// Whether any of the probes is blocked, looked for together.
    bool Blocked(std::initializer_list<platform::Ray> probes) const;
    void SetVelocity(platform::Vec2 velocity);

private:
    platform::RaycastOptions _probe;
};
