/*
 * Sends the beam upwards at 40 units a second and passes both entry and overlap events to one hit
 * routine, so damage repeats while contact lasts.
 */
#include "playfield/Laser.h"

#include "platform/core/Engine.h"
#include "platform/physics/Body.h"
#include "playfield/FollowPause.h"
#include "playfield/IBlok.h"
#include "shared/Tags.h"

using namespace platform;

void Laser::Started() {
    Body* body = object().GetComponent<Body>();
    if (body) body->SetVelocity({0, 40});
    FollowPause(*this, body);
}

void Laser::TriggerEntered(const Collision& c) { HitBlock(c); }

void Laser::TriggerOccupied(const Collision& c) { HitBlock(c); }

void Laser::HitBlock(const Collision& c) {
    if (c.otherTag != tags::laserTarget) return;
    if (Object* other = c.other.get())
        if (auto* block = other->GetComponent<IBlok>()) block->Hit(1);
}

// Tested on leaving, so a beam that is still overlapping a wall can go on hitting blocks.
void Laser::TriggerLeft(const Collision& c) {
    if (c.otherTag == tags::wall) engine().Destroy(object());
}
