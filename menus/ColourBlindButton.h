#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Image.h"

/// The colour-blind switch of the menu: flips the setting and tints its picture like the sound
/// button, white while the symbols are on and grey while they are off.
class ColourBlindButton : public platform::Component {
public:
    platform::Ref<platform::Image> image;

    void Started() override { Check(); }
    /// Bound to the button.
    void Switch();
    void Check();
};
