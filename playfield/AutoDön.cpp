/*
 * Spreads the turn over 360 fixed steps, so the default `a` of 1 makes one circle.
 */
#include "playfield/AutoDön.h"

#include "platform/core/Object.h"

platform::Sequence AutoDön::Don() {
    for (int j = 0; j < 360; ++j) {
        object().SetLocalRotation(object().localRotation() + float(a));
        co_await platform::NextFixedStep{};
    }
}
