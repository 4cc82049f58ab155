/*
 * Ties an enemy to its body, the manager's pause and the physics probes, and leaves the course to
 * the subclass. Started readies the body and the probe options before StartMoving, which sets the
 * first velocity; afterwards a fixed step reaches Move only while the body is simulated.
 */
#include "enemies/EnemyMove.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

using namespace platform;

void EnemyMove::Started() {
    _manager = GameManage::Instance;
    if (auto* manager = _manager.get()) {
        // Both handlers look up _rig when the event fires, so they can be registered before it is
        // set.
        Listen(manager->OnChange, [this] {
            if (auto* body = _rig.get()) body->SetSimulated(true);
        });
        Listen(manager->OnPause, [this] {
            if (auto* body = _rig.get()) body->SetSimulated(false);
        });
    }
    _rig = object().GetComponent<Body>();
    _probe = {.caster = &object(), .hitTriggers = true, .ignoredTags = _tags, .accept = {}};
    StartMoving();
}

void EnemyMove::FixedStep() {
    Body* body = _rig.get();
    if (body && body->simulated()) Move();
}

bool EnemyMove::Blocked(Vec2 origin, Vec2 direction, float length) const {
    return engine().physics().Raycast(origin, direction, length, _probe).has_value();
}

bool EnemyMove::Blocked(std::initializer_list<Ray> probes) const {
    return engine().physics().AnyHit({probes.begin(), probes.size()}, _probe);
}

void EnemyMove::SetVelocity(Vec2 velocity) {
    if (auto* body = _rig.get()) body->SetVelocity(velocity);
}
