/*
 * Lets a pickup move at its starting velocity until it meets the paddle or the "death" area. The
 * paddle hands the pickup's tag to the game manager, and either one destroys the pickup.
 */
#include "playfield/Skill.h"

#include "level/GameManage.h"
#include "platform/core/Engine.h"
#include "playfield/FollowPause.h"

using namespace platform;

void Skill::Started() {
    _physics = object().GetComponent<Body>();
    FollowPause(*this, _physics);
    if (auto* body = _physics.get()) body->SetVelocity(baslangichizi);
}

void Skill::TriggerEntered(const Collision& c) {
    if (object().isDestroying()) return;  // caught once
    if (c.otherTag == "tahta") {
        if (auto* manager = GameManage::Instance.get()) manager->TriggerSkill(object().tag());
        engine().Destroy(object());
    } else if (c.otherTag == "death") {
        engine().Destroy(object());
    }
}
