#include "playfield/Guard.h"

#include "level/GameManage.h"
#include "level/ScreenHelper.h"
#include "platform/physics/Body.h"
#include "playfield/Tahta.h"
#include "services/SoundManager.h"
#include "shared/Tags.h"

using namespace platform;

void Guard::Started() {
    _gameManager = GameManage::Instance;
    // Fitted to the screen: the end pieces move out to its sides, the beams stretch to meet them.
    float r = ScreenHelper::ScreenRatio();
    for (Object* end : {left.get(), right.get()})
        if (end) end->SetLocalPosition({end->localPosition().x * r, end->localPosition().y});
    for (Object* beam : {rightLaser.get(), leftLaser.get()})
        if (beam) beam->SetLocalScale({beam->localScale().x * r, 1});
}

void Guard::FixedStep() {
    // `duration` is above 0 during the rise too, so the bar already follows then. Its y is kept,
    // since `Anim` sets the height.
    if (duration > 0 && isReflect)
        if (auto* manager = _gameManager.get()) object().SetPosition({manager->position.x, object().position().y});
}

void Guard::ContactBegin(const Collision& c) {
    if (!isReflect || (c.otherTag != tags::ball && c.otherTag != tags::fireBall)) return;
    Object* ball = c.other.get();
    // As off the paddle: a ball meeting the underside only bounces; thrown "up" it would go into
    // the big paddle again at every step and slide along beneath it.
    if (!ball || ball->position().y < object().position().y) return;
    if (auto* body = ball->GetComponent<Body>())
        body->SetVelocity(Tahta::ThrowOffVelocity(ball->position().x - object().position().x));
    if (auto* sound = SoundManager::Instance.get()) sound->Guard();
}

void Guard::Open(int time) {
    duration += float(time);
    // A running sequence must end first, or two of them would move the bar and count the time down
    // twice as fast. A bar opened while raised goes through the rise again, but its first step
    // passes `targetY` and puts it back there.
    StopAllSequences();
    StartSequence(Anim());
}

float Guard::RestingX() const {
    auto* manager = _gameManager.get();
    return isReflect && manager ? manager->position.x : 0;
}

void Guard::MoveBy(Vec2 step) { object().SetPosition(object().position() + step); }

Sequence Guard::Anim() {
    bool raised = false;
    while (true) {
        GameManage* manager = GameManage::Instance.get();
        if (manager && manager->pause) {
            co_await NextFixedStep{};
            continue;
        }
        if (raised) {
            // One fixed step of 0.02 s, so a hold of 3 seconds lasts about 150 steps. Paused steps
            // never get here and cost no time.
            duration -= 0.02f;
            if (duration <= 0) break;
        } else {
            MoveBy(_speedVector);
            // A step of 0.2 can overshoot, so the bar is set to the exact height; sinking does the
            // same at `mainY`.
            if (object().position().y > targetY) {
                object().SetPosition({RestingX(), targetY});
                raised = true;
            }
        }
        co_await NextFixedStep{};
    }
    // Sinking does not wait for the pause.
    while (true) {
        MoveBy(-_speedVector);
        if (object().position().y < mainY) {
            object().SetPosition({RestingX(), mainY});
            co_return;
        }
        co_await NextFixedStep{};
    }
}
