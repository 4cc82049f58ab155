/*
 * Sets a pickup falling, steers it back over the paddle's reach at each fixed step, and removes it
 * when it meets the paddle or the death area. Only the paddle passes its tag on to the game
 * manager.
 */
#include "playfield/Skill.h"

#include "level/GameManage.h"
#include "platform/core/Engine.h"
#include "playfield/FollowPause.h"
#include "playfield/Reach.h"
#include "shared/Tags.h"

using namespace platform;

void Skill::Started() {
    // Kept for `FixedStep`, which checks it again each time and does nothing without a body.
    _physics = object().GetComponent<Body>();
    FollowPause(*this, _physics);
    if (auto* body = _physics.get()) body->SetVelocity(baslangichizi);
}

void Skill::FixedStep() {
    // Dropped beyond a narrowed screen's walls, it comes back over the paddle.
    if (auto reach = PaddleReach())
        if (Body* body = _physics.get()) KeepInReach(object(), *body, *reach);
}

void Skill::TriggerEntered(const Collision& c) {
    if (object().isDestroying()) return;  // caught once
    if (c.otherTag == tags::paddle) {
        if (auto* manager = GameManage::Instance.get()) manager->TriggerSkill(object().tag());
        engine().Destroy(object());
    } else if (c.otherTag == tags::death) {
        engine().Destroy(object());
    }
}
