#include "platform/physics/detail/Seams.h"

#include <cmath>

namespace platform::detail {

namespace {
// How far a corner may lie off a neighbour's face line, and how far past the corner the
// neighbour's face must reach: float noise in a grid laid out by arithmetic, and no more.
constexpr float onTheLine = 2e-3f;
constexpr float pastTheCorner = 0.02f;

bool Collide(const b2Fixture& a, const b2Fixture& b) {
    const b2Filter& fa = a.GetFilterData();
    const b2Filter& fb = b.GetFilterData();
    if (fa.groupIndex == fb.groupIndex && fa.groupIndex != 0) return fa.groupIndex > 0;
    return (fa.maskBits & fb.categoryBits) != 0 && (fa.categoryBits & fb.maskBits) != 0;
}

/// Whether a face of `polygon` with outward `normal` runs through `corner` and on past it
/// along `along`, and lies across from `centre` (so the circle there meets that face itself).
bool HasFaceThrough(const b2Fixture& polygon, b2Vec2 corner, b2Vec2 normal, b2Vec2 along, b2Vec2 centre) {
    const auto& shape = *static_cast<const b2PolygonShape*>(polygon.GetShape());
    const b2Body& body = *polygon.GetBody();
    for (int j = 0; j < shape.m_count; ++j) {
        if (b2Dot(body.GetWorldVector(shape.m_normals[j]), normal) < 0.9999f) continue;
        b2Vec2 p0 = body.GetWorldPoint(shape.m_vertices[j]);
        b2Vec2 p1 = body.GetWorldPoint(shape.m_vertices[(j + 1) % shape.m_count]);
        if (std::abs(b2Dot(normal, corner - p0)) > onTheLine) continue;
        b2Vec2 face = p1 - p0;
        float length = face.Length();
        if (length < b2_epsilon) continue;
        face *= 1 / length;
        float atCorner = b2Dot(corner - p0, face);
        float past = b2Dot(corner + pastTheCorner * along - p0, face);
        float across = b2Dot(centre - p0, face);
        if (atCorner >= -onTheLine && atCorner <= length + onTheLine && past >= 0 && past <= length && across >= 0 &&
            across <= length)
            return true;
    }
    return false;
}

/// Whether a solid polygon other than `self`, which `circle` would meet, continues the face
/// with `normal` past `corner` along `along`, right across from the circle.
bool Continued(const b2Fixture& self, const b2Fixture& circle, b2Vec2 corner, b2Vec2 normal, b2Vec2 along) {
    struct Query final : b2QueryCallback {
        const b2Fixture *self, *circle;
        b2Vec2 corner, normal, along, centre;
        bool found = false;
        bool ReportFixture(b2Fixture* f) override {
            if (f == self || f->IsSensor() || f->GetType() != b2Shape::e_polygon || !Collide(*f, *circle)) return true;
            found = HasFaceThrough(*f, corner, normal, along, centre);
            return !found;
        }
    } query;
    query.self = &self;
    query.circle = &circle;
    query.corner = corner;
    query.normal = normal;
    query.along = along;
    query.centre = circle.GetBody()->GetWorldPoint(static_cast<const b2CircleShape*>(circle.GetShape())->m_p);
    b2AABB area;
    b2Vec2 reach(2 * pastTheCorner, 2 * pastTheCorner);
    area.lowerBound = corner - reach;
    area.upperBound = corner + reach;
    self.GetBody()->GetWorld()->QueryAABB(&query, area);
    return query.found;
}
}  // namespace

void SmoothSeam(b2Contact& contact) {
    // Box2D puts the polygon first in a polygon-circle contact.
    const b2Fixture& polygonFixture = *contact.GetFixtureA();
    const b2Fixture& circleFixture = *contact.GetFixtureB();
    if (polygonFixture.GetType() != b2Shape::e_polygon || circleFixture.GetType() != b2Shape::e_circle) return;
    const b2Manifold& manifold = *contact.GetManifold();
    if (manifold.pointCount == 0 || manifold.type != b2Manifold::e_faceA) return;
    const auto& polygon = *static_cast<const b2PolygonShape*>(polygonFixture.GetShape());
    const b2Body& body = *polygonFixture.GetBody();
    const int n = polygon.m_count;
    for (int i = 0; i < n; ++i) {
        // A face contact keeps the face's centre here, a corner contact the corner itself.
        if (manifold.localPoint != polygon.m_vertices[i]) continue;
        const b2Vec2& v = polygon.m_vertices[i];
        int before = (i + n - 1) % n, after = (i + 1) % n;
        b2Vec2 corner = body.GetWorldPoint(v);
        // Face `before` runs into the corner, face `i` out of it; each continues past it away from itself.
        b2Vec2 pastBefore = body.GetWorldVector(v - polygon.m_vertices[before]);
        b2Vec2 pastAfter = body.GetWorldVector(v - polygon.m_vertices[after]);
        pastBefore.Normalize();
        pastAfter.Normalize();
        int face = Continued(polygonFixture, circleFixture, corner, body.GetWorldVector(polygon.m_normals[before]), pastBefore)
                       ? before
                   : Continued(polygonFixture, circleFixture, corner, body.GetWorldVector(polygon.m_normals[i]), pastAfter) ? i
                                                                                                                            : -1;
        if (face >= 0) contact.GetManifold()->localNormal = polygon.m_normals[face];
        return;
    }
}

}  // namespace platform::detail
