#pragma once
#include "platform/core/Component.h"

/// A store page opened by the profile holder (its rows arrive with the stores).
class SkillStore : public platform::Component {
public:
    void Initialize() {}
};
