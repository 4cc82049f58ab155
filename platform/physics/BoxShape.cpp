/*
 * Places the corners half the size either side of the offset, counter-clockwise: size (2, 1)
 * starts at (-1, -0.5).
 */
#include "platform/physics/BoxShape.h"

namespace platform {

ShapeOutline BoxShape::Outline() const {
    Vec2 h = size_ * 0.5f;
    Vec2 c = offset();
    ShapeOutline outline;
    outline.points = {c + Vec2{-h.x, -h.y}, c + Vec2{h.x, -h.y}, c + Vec2{h.x, h.y}, c + Vec2{-h.x, h.y}};
    outline.count = 4;
    return outline;
}

}  // namespace platform
