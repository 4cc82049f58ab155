/*
 * Switches a body's simulation from two game manager events; the listeners look the body up each
 * time, so one that is gone is skipped.
 */
#include "playfield/FollowPause.h"

#include "level/GameManage.h"

void FollowPause(platform::Component& owner, platform::Ref<platform::Body> body) {
    GameManage* manager = GameManage::Instance.get();
    if (!manager) return;
    owner.Listen(manager->OnPause, [body] {
        if (auto* b = body.get()) b->SetSimulated(false);
    });
    owner.Listen(manager->OnChange, [body] {
        if (auto* b = body.get()) b->SetSimulated(true);
    });
}
