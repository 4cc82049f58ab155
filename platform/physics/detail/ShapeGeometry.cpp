/*
 * Places an outline in its body's frame and writes it as a Box2D circle or polygon into the
 * caller's storage. The returned pointer aims into that storage, so it is good only while the
 * storage lives and is not filled again. Polygon points are tested after placing, so a scale that
 * flattens the outline is caught too.
 */
#include "platform/physics/detail/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/detail/Box2DConvert.h"

namespace platform::detail {

namespace {
// Scaling comes before rotation, so it stretches along the outline's own axes.
Vec2 Place(Vec2 point, const ShapePose& pose) { return point.Scaled(pose.scale).Rotated(pose.rotation) + pose.position; }

float TwiceTriangleArea(b2Vec2 a, b2Vec2 b, b2Vec2 c) { return std::abs(b2Cross(b - a, c - a)); }

// Keeps the points Box2D would keep (it welds those closer than half a slop) and tells
// whether three of them span a real triangle, which its hull needs.
bool SpansArea(const b2Vec2* points, int count) {
    constexpr float weld = 0.5f * b2_linearSlop;
    b2Vec2 kept[ShapeOutline::maxPoints];
    int n = 0;
    for (int i = 0; i < count; ++i) {
        bool unique = std::none_of(kept, kept + n, [&](b2Vec2 k) { return b2DistanceSquared(k, points[i]) < weld * weld; });
        if (unique) kept[n++] = points[i];
    }
    float largest = 0;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            for (int k = j + 1; k < n; ++k) largest = std::max(largest, TwiceTriangleArea(kept[i], kept[j], kept[k]));
    // Both sides are twice an area, so the largest triangle must exceed one slop squared.
    return largest > 2 * b2_linearSlop * b2_linearSlop;
}
}  // namespace

b2Shape* MakeB2Shape(const ShapeOutline& outline, const ShapePose& pose, B2ShapeStorage& storage) {
    if (outline.isCircle) {
        // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 at scale (2, -3)
        // gives 1.5.
        float radius = outline.radius * std::max(std::abs(pose.scale.x), std::abs(pose.scale.y));
        // Negated so that a NaN radius is refused too.
        if (!(radius > 0)) return nullptr;
        storage.circle.m_radius = radius;
        storage.circle.m_p = ToB2(Place(outline.center, pose));
        return &storage.circle;
    }
    if (outline.count < 3 || outline.count > ShapeOutline::maxPoints) return nullptr;
    b2Vec2 points[ShapeOutline::maxPoints];
    for (int i = 0; i < outline.count; ++i) points[i] = ToB2(Place(outline.points[i], pose));
    if (!SpansArea(points, outline.count)) return nullptr;
    storage.polygon.Set(points, outline.count);
    return &storage.polygon;
}

}  // namespace platform::detail
