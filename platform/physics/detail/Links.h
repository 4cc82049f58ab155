#pragma once
#include <box2d/box2d.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/physics/detail/Follower.h"
#include "platform/physics/detail/StaticBody.h"

namespace platform {
class Body;
class Object;
class Shape;
}  // namespace platform

namespace platform::detail {

struct ShapeLink;

/// A `Body`'s side in Box2D: its body and the shapes built onto it. What every step reads
/// comes first, in one cache line: the light path and the write-back walk hundreds of these
/// per step, and reach neither the `Body` nor its `Shape`s.
struct alignas(64) BodyLink {
    Follower follower;
    Object* object = nullptr;  ///< the body's object
    std::vector<ShapeLink*> shapes;
    /// Moved by the light path (`LightBodies`): its Box2D body stays switched off and only
    /// holds its state.
    bool light = false;
    bool lightMoving = false;       ///< light only: it took part in the last step
    bool lightForced = false;       ///< light only: `lightForce` holds forces for the next step
    bool wants = false;             ///< it wants to take part, as last applied (`Body::ApplyEnabled`)
    std::uint32_t childShapes = 0;  ///< shapes on descendants of its object
    b2Vec2 lightForce{0, 0};
    Body* owner = nullptr;
    std::size_t index = 0;       ///< slot in the world's list of bodies
    std::size_t lightIndex = 0;  ///< light only: slot in the light path's list
};

/// Where a shape's object sits in its body's frame: the shape's points are scaled, turned
/// and moved by it.
struct ShapePose {
    Vec2 position;
    float rotation = 0;  ///< degrees
    Vec2 scale{1, 1};
    constexpr bool operator==(const ShapePose&) const = default;
};

/// A shape the light path found a light shape overlapping.
struct LightTouch {
    std::uint64_t otherId;  ///< the other fixture's id
    std::uint64_t key;      ///< the overlap's key in the contact events
    Ref<Object> other;
};

/// A `Shape`'s side in Box2D: its fixture, the body it is on, or the static body it shares.
/// What the light path and the index's queries read every step comes first, in one cache line.
struct alignas(64) ShapeLink {
    b2Fixture* fixture = nullptr;
    std::uint64_t queryStamp = 0;  ///< the last query that met it
    /// On a light body: its box where it last stood, and what it overlaps, by `otherId`.
    b2AABB lightBox{};
    std::vector<LightTouch> touching;
    Object* object = nullptr;  ///< the shape's object
    /// Names the fixture while it lives and never again (a fixture's address may come back).
    std::uint64_t fixtureId = 0;
    Shape* shape = nullptr;
    bool built = false;  ///< built as it stands (a shape of no area has no fixture)
    /// In Box2D's world: where the light path's `ShapeIndex` holds it.
    enum class Indexed : std::uint8_t { No, InCells, Big, Moving } indexed = Indexed::No;
    Body* body = nullptr;  ///< the `Body` it is on, else it stands on `stand`
    std::shared_ptr<StaticBody> stand;
    ShapePose pose;
    std::size_t index = 0;                                 ///< slot in the world's list of shapes
    int cellX0 = 0, cellY0 = 0, cellX1 = -1, cellY1 = -1;  ///< InCells
    std::size_t kind = 0;                                  ///< InCells, Moving: its filter's slot
    std::size_t movingSlot = 0;                            ///< Moving
};

}  // namespace platform::detail
