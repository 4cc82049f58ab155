#pragma once
#include "platform/physics/Shape.h"

namespace platform {

/// An axis-aligned box in its object's space.
class BoxShape final : public Shape {
public:
    explicit BoxShape(Vec2 size = {1, 1}, Vec2 offset = {}) : size_(size) { SetOffset(offset); }
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size) {
        size_ = size;
        GeometryChanged();
    }

protected:
    ShapeOutline Outline() const override;

private:
    Vec2 size_;
};

}  // namespace platform
