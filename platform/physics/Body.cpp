#include "platform/physics/Body.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Shape.h"
#include "platform/physics/detail/Box2DConvert.h"
#include "platform/physics/detail/Links.h"
#include "platform/physics/detail/PhysicsState.h"

namespace platform {

using detail::FromB2;
using detail::ToB2;

namespace {
b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Static: return b2_staticBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Dynamic: break;
    }
    return b2_dynamicBody;
}

bool IsStatic(const Shape& shape) { return shape.isBuilt() && !shape.body(); }

bool HasOnlySensors(const b2Body& body) {
    const b2Fixture* f = body.GetFixtureList();
    if (!f) return false;
    for (; f; f = f->GetNext())
        if (!f->IsSensor()) return false;
    return true;
}
}  // namespace

Body::Body(BodyType type) : type_(type) { WatchObject(); }

// A copy takes the original's motion as it is now (the live velocity, not the first one).
Body::Body(const Body& other)
    : Component(other),
      type_(other.type_),
      velocity_(other.velocity()),
      angularVelocity_(other.angularVelocity()),
      simulated_(other.simulated_),
      gravityScale_(other.gravityScale_),
      bullet_(other.bullet_),
      fixedRotation_(other.fixedRotation_) {}

Body::~Body() {
    if (!link_) return;
    auto& state = *engine().physics().state_;
    if (link_->light) state.light.Remove(*this);
    for (detail::ShapeLink* shape : link_->shapes) {
        Shape& owner = *shape->shape;
        owner.Detach();  // their fixtures go with the body; they stand on their own next step
        state.MarkDirty(owner);
    }
    link_->follower.Destroy();
    state.Remove(*this);
}

void Body::Created() { Build(); }

void Body::ObjectChanged() {
    if (link_) engine().physics().state_->MarkDirty(*this);
}

void Body::Build() {
    if (link_) return;
    link_ = std::make_unique<detail::BodyLink>();
    link_->owner = this;
    link_->object = &object();
    b2BodyDef def;
    def.type = ToB2(type_);
    def.linearVelocity = ToB2(velocity_);
    def.angularVelocity = detail::ToRadians(angularVelocity_);
    def.gravityScale = gravityScale_;
    def.bullet = bullet_;
    def.fixedRotation = fixedRotation_;
    def.enabled = WantsEnabled();
    auto& state = *engine().physics().state_;
    link_->follower.Create(state.world, def, object());
    state.Add(*this);
    AdoptShapes(object());
}

// Shapes built before this body existed stand on static bodies of their own: they join it.
void Body::AdoptShapes(Object& o) {
    for (std::size_t i = 0; i < o.components().size(); ++i)
        if (auto* shape = dynamic_cast<Shape*>(o.components()[i].get()); shape && IsStatic(*shape)) shape->Rebuild();
    for (auto& child : o.children())
        if (!child->GetComponent<Body>()) AdoptShapes(*child);
}

bool Body::WantsEnabled() const { return enabled && simulated_ && object().activeInHierarchy(); }

// A light body's Box2D body stays off: the light path moves it while it wants to take part.
void Body::ApplyEnabled() {
    b2Body* b = link_->follower.body;
    link_->wants = WantsEnabled();
    if (bool want = link_->wants && !link_->light; b->IsEnabled() != want) b->SetEnabled(want);
}

// A body of triggers only takes the light path, as a dynamic body (a kinematic one without
// gravity), which unlike a kinematic one meets static and kinematic shapes.
void Body::ApplyType() {
    b2Body* b = link_->follower.body;
    bool triggersOnly = HasOnlySensors(*b);
    bool light = triggersOnly && type_ != BodyType::Static;
    b2BodyType type = light ? b2_dynamicBody : ToB2(type_);
    bool retyped = b->GetType() != type;
    if (retyped) b->SetType(type);
    b->SetGravityScale(triggersOnly && type_ == BodyType::Kinematic ? 0 : gravityScale_);
    auto& lightBodies = engine().physics().state_->light;
    if (light != link_->light) {
        if (light) {
            MoveToWorld(true);  // its Box2D contacts end here
            lightBodies.Add(*this);
        } else {
            lightBodies.Remove(*this);
            MoveToWorld(false);
            Reindex();
        }
    } else if (retyped && !light) {
        Reindex();  // static and moving shapes are indexed apart
    }
    ApplyEnabled();
}

void Body::MoveToWorld(bool light) {
    auto& state = *engine().physics().state_;
    link_->follower.MoveTo(light ? state.lightWorld : state.world, !light && WantsEnabled(), [](b2Fixture&, b2Fixture& now) {
        reinterpret_cast<Shape*>(now.GetUserData().pointer)->link_->fixture = &now;
    });
}

void Body::Sync() {
    ApplyEnabled();
    if (link_->follower.Follow(object())) {
        if (type_ == BodyType::Static) Reindex();
        if (link_->light)
            for (detail::ShapeLink* shape : link_->shapes) detail::LightBodies::Refit(*shape);
    }
    if (pendingForce_ != Vec2{}) PushForce(std::exchange(pendingForce_, {}));
    if (pendingImpulse_ != Vec2{})
        link_->follower.body->ApplyLinearImpulseToCenter(ToB2(std::exchange(pendingImpulse_, {})), true);
}

void Body::Reindex() {
    auto& index = engine().physics().state_->light.index;
    for (detail::ShapeLink* shape : link_->shapes) index.List(*shape);
}

// Box2D keeps a switched-off body's forces to itself, so a light body keeps its own.
void Body::PushForce(Vec2 force) {
    if (link_->light) {
        link_->lightForce += ToB2(force);
        link_->lightForced = true;
    } else {
        link_->follower.body->ApplyForceToCenter(ToB2(force), true);
    }
}

void Body::SetType(BodyType type) {
    type_ = type;
    if (link_) ApplyType();
}

Vec2 Body::velocity() const { return link_ ? FromB2(link_->follower.body->GetLinearVelocity()) : velocity_; }

void Body::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (link_) link_->follower.body->SetLinearVelocity(ToB2(velocity));
}

float Body::angularVelocity() const {
    return link_ ? detail::ToDegrees(link_->follower.body->GetAngularVelocity()) : angularVelocity_;
}

void Body::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (link_) link_->follower.body->SetAngularVelocity(detail::ToRadians(degreesPerSecond));
}

void Body::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (link_) ApplyEnabled();
}

void Body::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (link_) ApplyType();
}

void Body::SetBullet(bool bullet) {
    bullet_ = bullet;
    if (link_) link_->follower.body->SetBullet(bullet);
}

void Body::SetFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    if (link_) link_->follower.body->SetFixedRotation(fixed);
}

void Body::AddForce(Vec2 force) {
    if (type_ != BodyType::Dynamic) return;
    if (link_)
        PushForce(force);
    else
        pendingForce_ += force;  // applied once the body and its shapes exist
}

void Body::AddImpulse(Vec2 impulse) {
    if (type_ != BodyType::Dynamic) return;
    if (link_)
        link_->follower.body->ApplyLinearImpulseToCenter(ToB2(impulse), true);
    else
        pendingImpulse_ += impulse;
}

float Body::mass() const { return link_ && type_ == BodyType::Dynamic ? link_->follower.body->GetMass() : 0; }

}  // namespace platform
