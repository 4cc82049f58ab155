#pragma once
#include "platform/physics/Shape.h"

namespace platform {

/// A circle; a non-uniform scale scales its radius by the larger axis.
class CircleShape final : public Shape {
public:
    explicit CircleShape(float radius = 0.5f, Vec2 offset = {}) : radius_(radius) { SetOffset(offset); }
    float radius() const { return radius_; }

protected:
    ShapeOutline Outline() const override;

private:
    float radius_;
};

}  // namespace platform
