/*
 * Sends its body straight up at speed 10, lets FollowPause freeze it, and destroys the bullet when
 * it leaves a wall.
 */
#include "playfield/Bullet.h"

#include "platform/core/Engine.h"
#include "playfield/FollowPause.h"
#include "shared/Tags.h"

using namespace platform;

void Bullet::Started() {
    _fizik = object().GetComponent<Body>();
    FollowPause(*this, _fizik);
    if (auto* body = _fizik.get()) body->SetVelocity({0, 10});
}

void Bullet::TriggerLeft(const Collision& c) {
    if (c.otherTag == tags::wall) engine().Destroy(object());
}
