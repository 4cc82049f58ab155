#pragma once
#include <functional>

#include "platform/core/Vec2.h"

namespace platform {

/// A finger (or the mouse) on the UI, in screen pixels with the origin at the bottom-left.
struct PointerEvent {
    Vec2 position;       ///< where the finger is now
    Vec2 delta;          ///< how far it moved since the last event of this gesture
    Vec2 pressPosition;  ///< where the finger went down
};

using PointerHandler = std::function<void(const PointerEvent&)>;

}  // namespace platform
