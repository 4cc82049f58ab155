/*
 * `Play` records the resting place and `Run` offsets the object from it at each step; `_run` is
 * nonzero while that sequence lasts.
 */
#include "menus/Shake.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "profile/GameSettings.h"

using namespace platform;

void Shake::Play() {
    if (ReducedMotion()) return;
    if (_run) {
        StopSequence(_run);
        // Put back before the place is read, or a swing's offset would become the new resting
        // place.
        object().SetLocalPosition(_place);
    }
    _place = object().localPosition();
    _run = StartSequence(Run());
}

Sequence Shake::Run() {
    constexpr float turn = 6.2831853f;
    for (float t = 0; t < seconds;) {
        if (onFixedSteps)
            co_await NextFixedStep{};
        else
            co_await NextFrame{};
        t += onFixedSteps ? engine().time().deltaTime : engine().time().unscaledDeltaTime;
        float k = std::min(1.f, t / seconds), fading = 1 - k;
        // With 3 swings, k = 1/12 puts x at its peak, scaled by 11/12: about 12.8 of a reach of
        // 14.
        Vec2 swing{std::sin(turn * swings * k), std::sin(turn * swings * 1.5f * k)};
        object().SetLocalPosition(_place + Vec2{reach.x * swing.x, reach.y * swing.y} * fading);
    }
    object().SetLocalPosition(_place);
    _run = 0;
}
