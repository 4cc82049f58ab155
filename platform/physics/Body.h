#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Vec2.h"

namespace platform {

class Shape;
namespace detail {
struct BodyLink;
class LightBodies;
class PhysicsState;
}  // namespace detail

enum class BodyType { Static, Kinematic, Dynamic };

/// A rigid body that moves its object; the shapes of the object, and of descendants without a
/// body of their own, make it up. It takes part while its object is active in the hierarchy,
/// the component is enabled and it is simulated. Moving the object by code teleports it.
/// A body whose shapes are all triggers (a shot, a falling pickup) moves as a dynamic body
/// would, a kinematic one without gravity, and its trigger areas meet static and kinematic
/// shapes too; the engine moves such bodies itself, at a fraction of a solver's cost.
class Body final : public Component {
public:
    explicit Body(BodyType type = BodyType::Dynamic);
    Body(const Body& other);
    ~Body() override;

    BodyType type() const { return type_; }
    void SetType(BodyType type);
    /// World units per second.
    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Off: frozen in place, in no contact, unseen by ray casts; its velocity is kept and
    /// resumes when it is switched back on. Contacts it had end (their end events follow).
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    /// Continuous collision against moving bodies too (against static ones it is always on).
    bool isBullet() const { return bullet_; }
    void SetBullet(bool bullet);
    bool fixedRotation() const { return fixedRotation_; }
    void SetFixedRotation(bool fixed);
    /// Dynamic bodies: a force that acts through the next step (velocity += force / mass × step).
    void AddForce(Vec2 force);
    /// Dynamic bodies: velocity += impulse / mass at once.
    void AddImpulse(Vec2 impulse);
    /// Kilograms, from its shapes' densities and areas; 0 unless dynamic.
    float mass() const;
    /// True while it exists in the physics world (from its created hook until destroyed).
    bool isBuilt() const { return link_ != nullptr; }

    void Created() override;

protected:
    void ObjectChanged() override;

private:
    friend class Shape;
    friend class PhysicsWorld;
    friend class detail::PhysicsState;
    friend class detail::LightBodies;
    void Build();
    void AdoptShapes(Object& o);
    bool WantsEnabled() const;
    void ApplyEnabled();
    void ApplyType();
    /// Takes its Box2D body to the light path's world (switched off) when `light`, else to the
    /// solver's.
    void MoveToWorld(bool light);
    void Sync();
    void PushForce(Vec2 force);
    void Reindex();

    BodyType type_;
    Vec2 velocity_;
    float angularVelocity_ = 0;
    bool simulated_ = true;
    float gravityScale_ = 1;
    bool bullet_ = false;
    bool fixedRotation_ = false;
    Vec2 pendingForce_;
    Vec2 pendingImpulse_;
    std::unique_ptr<detail::BodyLink> link_;
};

}  // namespace platform
