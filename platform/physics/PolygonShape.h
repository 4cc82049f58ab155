#pragma once
#include <vector>

#include "platform/physics/Shape.h"

namespace platform {

/// A convex polygon of 3 to 8 points (their convex hull is used); other counts build nothing
/// and log an error.
class PolygonShape final : public Shape {
public:
    explicit PolygonShape(std::vector<Vec2> points = {}) : points_(std::move(points)) {}
    const std::vector<Vec2>& points() const { return points_; }

protected:
    ShapeOutline Outline() const override;

private:
    std::vector<Vec2> points_;
};

}  // namespace platform
