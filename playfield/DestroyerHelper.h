#pragma once
#include "platform/core/Component.h"

/// Removes its object once it has lived `DestroyTime` seconds of fixed steps (effects, decorations).
class DestroyerHelper : public platform::Component {
public:
    DestroyerHelper() = default;
    explicit DestroyerHelper(float destroyTime) : DestroyTime(destroyTime) {}

    float DestroyTime = 0;
    float startTime = 0;

    void Started() override { startTime = 0; }
    void FixedStep() override;
};
