/*
 * Copies the points, shifted by the offset, into an outline, or logs an error and returns it
 * without points.
 */
#include "platform/physics/PolygonShape.h"

#include "platform/Log.h"
#include "platform/core/Object.h"

namespace platform {

ShapeOutline PolygonShape::Outline() const {
    ShapeOutline outline;
    // Checked before copying, since the count is also the write index below.
    if (points_.size() < 3 || points_.size() > ShapeOutline::maxPoints) {
        LogError("object \"" + object().name() + "\": a polygon shape needs 3 to 8 points, has " +
                 std::to_string(points_.size()));
        return outline;
    }
    for (Vec2 p : points_) outline.points[outline.count++] = p + offset();
    return outline;
}

}  // namespace platform
