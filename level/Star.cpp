/*
 * Plays the icon's drop-in as a sequence whose handle is kept, so Stop can cancel it halfway.
 */
#include "level/Star.h"

#include "platform/core/Object.h"

using namespace platform;

void Star::Set() { anim = StartSequence(Anim()); }

void Star::Stop() {
    if (anim) StopSequence(anim);
    anim = 0;
    if (Image* icon = star.get()) icon->color = {1, 1, 1, 0};
}

Sequence Star::Anim() {
    float s = 1.5f, a = 0;
    do {
        if (Image* icon = star.get()) {
            icon->object().SetActive(true);
            icon->object().SetLocalScale({s, s});
            icon->color = {1, 1, 1, a};
        }
        // Over 25 steps the scale falls from 1.5 to 1.
        s -= 0.02f;
        a += 0.04f;
        co_await NextFixedStep{};
    } while (a <= 1);
}
