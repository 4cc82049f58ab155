#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

namespace platform {

/// What a contact or trigger hook learns about the other side.
struct Collision {
    Ref<Object> other;      ///< the other object (may be pending destruction)
    std::string otherTag;   ///< its tag when the event happened
    Vec2 point;             ///< a contact point in world units (contacts only)
    Vec2 normal;            ///< from this object towards the other (contacts only)
    Vec2 relativeVelocity;  ///< other's velocity minus ours at the event (contacts only)
};

}  // namespace platform
