/*
 * Gives radius and offset unscaled, in the object's own space.
 */
#include "platform/physics/CircleShape.h"

namespace platform {

ShapeOutline CircleShape::Outline() const {
    ShapeOutline outline;
    outline.isCircle = true;
    outline.center = offset();
    outline.radius = radius_;
    return outline;
}

}  // namespace platform
