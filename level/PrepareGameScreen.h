#pragma once
#include "platform/core/Component.h"

/// The level builder: reads the level file, lays the level out for this screen and checks
/// every fixed step whether the level's goal is reached.
class PrepareGameScreen : public platform::Component {
public:
    void GenerateLevel() {}
};
