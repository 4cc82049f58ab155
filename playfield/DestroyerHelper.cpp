#include "playfield/DestroyerHelper.h"

#include "platform/core/Engine.h"

void DestroyerHelper::FixedStep() {
    // Counted in single precision: fifty steps of 0.02 stay just below 1.
    startTime += 0.02f;
    if (DestroyTime <= startTime) engine().Destroy(object());
}
