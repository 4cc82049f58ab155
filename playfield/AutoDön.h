#pragma once
#include "platform/core/Component.h"

/// Turns its object one full circle once, `a` degrees per fixed step, then stands still.
class AutoDön : public platform::Component {
public:
    int a = 1;

    void Started() override { StartSequence(Don()); }
    platform::Sequence Don();
};
