#pragma once
#include "platform/core/Component.h"

/// The guard bar below the paddle (skill 1) and, as a second object, the big paddle (skill 5).
class Guard : public platform::Component {
public:
    /// Seconds the bar stays up.
    float duration = 0;

    void Open(int) {}
};
