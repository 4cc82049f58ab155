#pragma once
#include "platform/core/Component.h"

/// The menu's music plays while the menu scene is open (when its switch is on), and stops with it.
class MenuMusic : public platform::Component {
public:
    void Started() override;
    void Destroyed() override;
};
