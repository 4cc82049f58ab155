#pragma once
#include "platform/core/Component.h"

/// Makes its object pulse in size between 1 and about 1.11.
class AnimBig : public platform::Component {
public:
    float _z = 0.003f;
    float _k = 1;

    void FixedStep() override;
};
