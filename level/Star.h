#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"

/// One star icon of the result panel: it drops in from one and a half times its size while
/// fading in, over 25 fixed steps, and keeps that look.
class Star : public platform::Component {
public:
    platform::Ref<platform::Image> star;
    /// The running animation, if any.
    std::uint64_t anim = 0;

    /// Starts the animation.
    void Set();
    /// Stops it and hides the icon.
    void Stop();

private:
    platform::Sequence Anim();
};
