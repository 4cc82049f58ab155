#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Image.h"

/// Tints the sound button by the sound switch: white while sound is on, grey while it is off.
class SoundButton : public platform::Component {
public:
    platform::Ref<platform::Image> image;

    void Started() override { Check(); }
    void Check();
};
