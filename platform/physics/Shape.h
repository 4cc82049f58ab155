#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Vec2.h"
#include "platform/physics/PhysicsMaterial.h"

namespace platform {

class Body;
namespace detail {
struct ShapeLink;
class LightBodies;
class PhysicsState;
}  // namespace detail

/// A shape's geometry in its object's space, before the object's scale: a circle or a
/// convex polygon of 3 to 8 points.
struct ShapeOutline {
    static constexpr int maxPoints = 8;
    bool isCircle = false;
    Vec2 center;       ///< circles only
    float radius = 0;  ///< circles only
    std::array<Vec2, maxPoints> points{};
    int count = 0;
};

/// A collision shape of its object. It belongs to the object's own `Body`, else to the
/// nearest ancestor's (looked up whenever the shape is rebuilt), else to a static body of
/// its own that follows the object. It takes part while it is enabled and its object is
/// active in the hierarchy; the object's scale scales it. Changes apply at once.
class Shape : public Component {
public:
    Shape();
    Shape(const Shape& other);
    ~Shape() override;

    /// A trigger area (Box2D sensor) reports entered/occupied/left instead of contacts.
    bool isTrigger() const { return trigger_; }
    /// Switching ends the shape's current contacts or overlaps (their end events follow).
    void SetTrigger(bool trigger);
    /// Writes `enabled` and applies it at once (a plain write applies at the next step).
    void SetEnabled(bool on);
    const PhysicsMaterial& material() const { return material_; }
    void SetMaterial(const PhysicsMaterial& material);
    /// Mass per square metre; a dynamic body's mass is the sum over its shapes.
    float density() const { return density_; }
    void SetDensity(float density);
    /// Shapes that share a group other than 0 never touch each other (balls pass through balls);
    /// they still meet every other shape.
    int collisionGroup() const { return group_; }
    void SetCollisionGroup(int group);
    /// Every layer, as a set of layers a shape meets.
    static constexpr std::uint16_t allLayers = 0xFFFF;
    /// The shape's layer (0 to 15) and the layers it meets, one bit per layer: two shapes touch
    /// only when each one meets the other's layer. Shapes start on layer 0, meeting all layers.
    /// A pair that never touches costs the physics nothing, not even an overlap test.
    int collisionLayer() const { return layer_; }
    std::uint16_t meetsLayers() const { return meets_; }
    void SetCollisionLayer(int layer, std::uint16_t meets = allLayers);
    /// The shape's centre in its object's space (before scale).
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    /// The body it belongs to, or nullptr while it has none (static or not built).
    Body* body() const;
    /// True while it exists in the physics world.
    bool isBuilt() const;

    void Created() final;

protected:
    void ObjectChanged() final;
    /// The geometry, offset included.
    virtual ShapeOutline Outline() const = 0;
    /// Subclasses call this after their geometry changed.
    void GeometryChanged();

private:
    friend class Body;
    friend class detail::PhysicsState;
    friend class detail::LightBodies;
    bool Participates() const;
    void Sync();
    void Build();
    void Unbuild();
    void Rebuild();
    void Reshape();
    void Detach();
    /// Lists every shape on the static body this one follows in the light path's index again.
    void ReindexStand();

    bool trigger_ = false;
    PhysicsMaterial material_;
    float density_ = 1;
    int group_ = 0;
    int layer_ = 0;
    std::uint16_t meets_ = allLayers;
    Vec2 offset_;
    std::unique_ptr<detail::ShapeLink> link_;
};

}  // namespace platform
