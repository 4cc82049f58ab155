#pragma once
#include "platform/core/Component.h"
#include "platform/core/Vec2.h"

namespace platform {

/// Shrinks its object uniformly, every frame, so that its layout rectangle plus `margin` (layout
/// units in all, across and up) fits inside its parent's; never grows it past scale 1. Dialogs
/// laid out for a phone stay whole on a squarer screen.
class ScaleToFit : public Component {
public:
    ScaleToFit() = default;
    explicit ScaleToFit(Vec2 m) : margin(m) {}

    Vec2 margin;

    void Created() override { Fit(); }
    void Frame() override { Fit(); }
    void Fit();
};

}  // namespace platform
