#pragma once
#include "platform/core/Component.h"

/// Asks for 60 frames per second before its first step.
class Fps : public platform::Component {
public:
    void Started() override;
};
