#pragma once
#include "platform/core/Component.h"

/// The upgrade page of one skill, opened by the profile holder (its content arrives with the stores).
class UpgradeStore : public platform::Component {
public:
    /// `i`: the skill index, 0 to 6.
    void Initialize(int i) { skill = i; }
    int skill = 0;
};
