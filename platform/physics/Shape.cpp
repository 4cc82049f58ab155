#include "platform/physics/Shape.h"

#include <algorithm>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/physics/Body.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/Links.h"
#include "platform/physics/detail/PhysicsState.h"
#include "platform/physics/detail/ShapeGeometry.h"

namespace platform {

namespace {
// The pose of `object` in the frame of `frame`'s body, from the local transforms between
// them (so it stays exact while the body moves); none when `frame` is not an ancestor.
std::optional<detail::ShapePose> PoseIn(const Object& frame, const Object& object) {
    if (&object == &frame) return detail::ShapePose{{}, 0, object.lossyScale()};
    detail::ShapePose pose;
    const Object* o = &object;
    for (; o && o != &frame; o = o->parent()) {
        pose.position = pose.position.Scaled(o->localScale()).Rotated(o->localRotation()) + o->localPosition();
        pose.rotation += o->localRotation();
        pose.scale = pose.scale.Scaled(o->localScale());
    }
    if (!o) return std::nullopt;
    Vec2 frameScale = frame.lossyScale();
    return detail::ShapePose{pose.position.Scaled(frameScale), pose.rotation, pose.scale.Scaled(frameScale)};
}

// The object whose static body a shape with no `Body` above it stands on: the topmost of the
// chain of objects with shapes that starts at its own, so a block and the trigger area of its
// child share one body. The shape's pose in it is the same as on a body of its own wherever
// the child sits where its parent does.
const Object& StaticAnchor(const Object& object) {
    const Object* anchor = &object;
    while (anchor->parent() && anchor->parent()->GetComponent<Shape>()) anchor = anchor->parent();
    return *anchor;
}

// Box2D keeps fixtures of one negative group index apart; groups are 1 to 32767, 0 is none.
int16 FilterGroup(int group) { return int16(-std::clamp(group, 0, 32767)); }

bool HasSolid(const b2Body& body) {
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
        if (!f->IsSensor()) return true;
    return false;
}

b2Filter Filter(int group, int layer, std::uint16_t meets) {
    b2Filter filter;
    filter.groupIndex = FilterGroup(group);
    filter.categoryBits = std::uint16_t(1u << layer);
    filter.maskBits = meets;
    return filter;
}
}  // namespace

Shape::Shape() { WatchObject(); }

Shape::Shape(const Shape& other)
    : Component(other),
      trigger_(other.trigger_),
      material_(other.material_),
      density_(other.density_),
      group_(other.group_),
      layer_(other.layer_),
      meets_(other.meets_),
      offset_(other.offset_) {}

Shape::~Shape() {
    if (!link_) return;
    Unbuild();
    engine().physics().state_->Remove(*this);
}

void Shape::Created() {
    link_ = std::make_unique<detail::ShapeLink>();
    link_->shape = this;
    link_->object = &object();
    engine().physics().state_->Add(*this);
    Sync();
}

void Shape::ObjectChanged() {
    if (link_) engine().physics().state_->MarkDirty(*this);
}

Body* Shape::body() const { return link_ ? link_->body : nullptr; }
bool Shape::isBuilt() const { return link_ && link_->fixture; }

bool Shape::Participates() const { return enabled && object().activeInHierarchy(); }

void Shape::Sync() {
    if (!Participates()) {
        if (link_->built) Unbuild();
        return;
    }
    if (!link_->built) return Build();
    const Object* frame = link_->body    ? &link_->body->object()
                          : link_->stand ? link_->stand->anchor.get()
                                         : &StaticAnchor(object());
    std::optional<detail::ShapePose> pose;
    if (frame) pose = PoseIn(*frame, object());
    if (!pose) return Rebuild();  // moved out from under its body or anchor
    if (*pose != link_->pose) {
        link_->pose = *pose;
        Reshape();
    }
    if (link_->stand && link_->stand->follower.Follow(*frame)) ReindexStand();
}

// Static shapes sit in the light path's index by where they are.
void Shape::ReindexStand() {
    auto& index = engine().physics().state_->light.index;
    for (b2Fixture* f = link_->stand->follower.body->GetFixtureList(); f; f = f->GetNext())
        index.List(*reinterpret_cast<Shape*>(f->GetUserData().pointer)->link_);
}

void Shape::Build() {
    Body* body = object().GetComponentInParent<Body>();
    const Object& frame = body ? body->object() : StaticAnchor(object());
    link_->built = true;
    link_->body = body;
    link_->pose = *PoseIn(frame, object());
    if (body) {
        body->Build();
        body->link_->shapes.push_back(link_.get());
        if (&object() != &body->object()) ++body->link_->childShapes;
    }
    detail::B2ShapeStorage storage;
    b2Shape* shape = detail::MakeB2Shape(Outline(), link_->pose, storage);
    if (!shape) return;

    b2Body* target;
    if (body) {
        // A trigger joining a body with nothing solid makes it light: its Box2D body goes to
        // the light path's world first, so the fixture never enters Box2D's broad phase only
        // to leave it again.
        if (trigger_ && body->type() != BodyType::Static && !HasSolid(*body->link_->follower.body)) body->MoveToWorld(true);
        target = body->link_->follower.body;
    } else {
        link_->stand = detail::StaticBody::For(*engine().physics().state_, frame);
        target = link_->stand->follower.body;
    }
    b2FixtureDef def;
    def.shape = shape;
    def.isSensor = trigger_;
    def.friction = material_.friction;
    def.restitution = material_.bounciness;
    def.restitutionThreshold = material_.bounceThreshold;
    def.density = density_;
    def.filter = Filter(group_, layer_, meets_);
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    auto& state = *engine().physics().state_;
    link_->fixture = target->CreateFixture(&def);
    link_->fixtureId = state.light.NewFixtureId();
    if (body) body->ApplyType();
    if (body && body->link_->light)
        detail::LightBodies::Refit(*link_);
    else
        state.light.index.List(*link_);
}

void Shape::Unbuild() {
    if (Body* body = link_->body) {
        if (body->link_->light) engine().physics().state_->light.EndTouches(*link_);
        std::erase(body->link_->shapes, link_.get());
        if (&object() != &body->object()) --body->link_->childShapes;
        if (link_->fixture) {
            body->link_->follower.body->DestroyFixture(link_->fixture);
            body->ApplyType();
        }
    } else if (link_->stand) {
        // The fixture goes alone (the body goes with its last one), as it would with a body
        // of its own.
        link_->stand->follower.body->DestroyFixture(link_->fixture);
    }
    Detach();
}

void Shape::Detach() {
    engine().physics().state_->light.index.Unlist(*link_);
    link_->built = false;
    link_->fixture = nullptr;
    link_->body = nullptr;
    link_->stand.reset();
}

void Shape::Rebuild() {
    if (!link_) return;
    if (link_->built) Unbuild();
    Sync();
}

namespace {
bool InAnyContact(const b2Fixture& fixture) {
    for (const b2ContactEdge* edge = fixture.GetBody()->GetContactList(); edge; edge = edge->next)
        if (edge->contact->GetFixtureA() == &fixture || edge->contact->GetFixtureB() == &fixture) return true;
    return false;
}
}  // namespace

// A new size or pose keeps the fixture, and so its contacts, when the kind of shape stays.
// A static shape that has met nothing yet is built anew instead: Box2D keeps the broad-phase
// box of a static fixture that shrank (a block built at scale 1, then scaled to the screen),
// and every ball near that larger box would cost a contact to look at.
void Shape::Reshape() {
    detail::B2ShapeStorage storage;
    b2Shape* shape = detail::MakeB2Shape(Outline(), link_->pose, storage);
    b2Fixture* fixture = link_->fixture;
    if (!shape || !fixture || shape->GetType() != fixture->GetType()) return Rebuild();
    if (fixture->GetBody()->GetType() == b2_staticBody && !InAnyContact(*fixture)) return Rebuild();
    if (shape == &storage.circle)
        *static_cast<b2CircleShape*>(fixture->GetShape()) = storage.circle;
    else
        *static_cast<b2PolygonShape*>(fixture->GetShape()) = storage.polygon;
    b2Body* body = fixture->GetBody();
    body->SetTransform(body->GetPosition(), body->GetAngle());  // refreshes its broad-phase boxes
    body->ResetMassData();
    if (link_->body && link_->body->link_->light)
        detail::LightBodies::Refit(*link_);
    else
        engine().physics().state_->light.index.List(*link_);
}

void Shape::SetTrigger(bool trigger) {
    if (trigger == trigger_) return;
    trigger_ = trigger;
    Rebuild();
}

void Shape::SetEnabled(bool on) {
    enabled = on;
    if (link_) Sync();
}

void Shape::SetMaterial(const PhysicsMaterial& material) {
    material_ = material;
    b2Fixture* fixture = link_ ? link_->fixture : nullptr;
    if (!fixture) return;
    fixture->SetFriction(material.friction);
    fixture->SetRestitution(material.bounciness);
    fixture->SetRestitutionThreshold(material.bounceThreshold);
    for (b2ContactEdge* edge = fixture->GetBody()->GetContactList(); edge; edge = edge->next) {
        b2Contact* c = edge->contact;
        if (c->GetFixtureA() != fixture && c->GetFixtureB() != fixture) continue;
        c->ResetFriction();
        c->ResetRestitution();
        c->ResetRestitutionThreshold();
    }
}

void Shape::SetDensity(float density) {
    density_ = density;
    if (!link_ || !link_->fixture) return;
    link_->fixture->SetDensity(density);
    link_->fixture->GetBody()->ResetMassData();
}

void Shape::SetCollisionGroup(int group) {
    group_ = group;
    if (!link_ || !link_->fixture) return;
    link_->fixture->SetFilterData(Filter(group_, layer_, meets_));
    if (link_->indexed != detail::ShapeLink::Indexed::No) engine().physics().state_->light.index.List(*link_);
}

void Shape::SetCollisionLayer(int layer, std::uint16_t meets) {
    layer_ = std::clamp(layer, 0, 15);
    meets_ = meets;
    if (!link_ || !link_->fixture) return;
    link_->fixture->SetFilterData(Filter(group_, layer_, meets_));
    if (link_->indexed != detail::ShapeLink::Indexed::No) engine().physics().state_->light.index.List(*link_);
}

void Shape::SetOffset(Vec2 offset) {
    offset_ = offset;
    GeometryChanged();
}

void Shape::GeometryChanged() {
    if (link_ && link_->built) Reshape();
}

}  // namespace platform
