#pragma once
#include "platform/core/Component.h"

/// On a canvas: every button tapped on it plays the tap sound.
class InterfaceSounds : public platform::Component {
public:
    void Started() override;
};
