/*
 * Finds the paddle's span through the game manager and brings strayed falling objects back to it,
 * by velocity where they move sideways and by position where they don't.
 */
#include "playfield/Reach.h"

#include "level/GameManage.h"
#include "playfield/Tahta.h"

using namespace platform;

std::optional<Reach> PaddleReach() {
    GameManage* manager = GameManage::Instance.get();
    Tahta* paddle = manager ? manager->tahta.get() : nullptr;
    if (!paddle) return std::nullopt;
    return paddle->reach();
}

void KeepInReach(Object& drop, Body& body, Reach reach) {
    Vec2 at = drop.position();
    float side = at.x > reach.right ? 1.0f : at.x < reach.left ? -1.0f : 0.0f;
    if (side == 0 || !body.simulated()) return;
    Vec2 v = body.velocity();
    // With the right edge at 5, a drop at 6 moving at 2 gives 2 * 1 > 0 and turns to -2; on the
    // next step the product is negative, so it drifts back undisturbed.
    if (v.x * side > 0)
        body.SetVelocity({-v.x, v.y});
    else if (v.x == 0)
        drop.SetPosition({side > 0 ? reach.right : reach.left, at.y});
}
