#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"

/// A round on/off switch of the menu (the music, motion on screen): a tap flips what it stands for,
/// and its picture is tinted like the sound button's, white while on and grey while off.
class SwitchButton : public platform::Component {
public:
    platform::Ref<platform::Image> image;
    /// What the switch shows, and how it is set.
    std::function<bool()> isOn;
    std::function<void(bool on)> set;

    void Started() override { Check(); }
    /// Bound to the button.
    void Switch();
    void Check();
};
