/*
 * Undoes a contact by writing back the velocity and position that `Ball` remembered, advanced by
 * one `deltaTime`; a collider without both a `Ball` and a `Body` is left as it is.
 */
#include "playfield/FirePass.h"

#include "platform/core/Engine.h"
#include "platform/physics/Body.h"
#include "playfield/Ball.h"

void LetFireBallPass(const platform::Collision& c) {
    platform::Object* other = c.other.get();
    if (!other) return;
    auto* ball = other->GetComponent<Ball>();
    auto* body = other->GetComponent<platform::Body>();
    if (!ball || !body) return;
    body->SetVelocity(ball->lastVelocity);
    other->SetPosition(ball->lastPosition + ball->lastVelocity * other->engine().time().deltaTime);
}
