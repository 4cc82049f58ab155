#pragma once
#include "platform/core/Component.h"
#include "platform/core/Vec2.h"

namespace platform {

/// Something the canvas draws inside its object's layout rectangle.
class Graphic : public Component {
public:
    /// Tint and alpha.
    Color color = Color::White();
    /// Taps on the rectangle hit this graphic (and reach buttons and drag areas above it).
    bool raycastTarget = true;
};

}  // namespace platform
