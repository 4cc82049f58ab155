#include "platform/physics/detail/Follower.h"

#include <optional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/detail/Box2DConvert.h"

namespace platform::detail {

void Follower::Create(b2World& world, b2BodyDef def, const Object& object) {
    position = object.position();
    rotation = object.rotation();
    def.position = ToB2(position);
    angle = ToRadians(rotation);
    def.angle = angle;
    body = world.CreateBody(&def);
}

void Follower::Destroy() {
    if (body) body->GetWorld()->DestroyBody(body);
    body = nullptr;
}

void Follower::MoveTo(b2World& world, bool enabled, const std::function<void(b2Fixture&, b2Fixture&)>& moved) {
    if (body->GetWorld() == &world) return;
    b2BodyDef def;
    def.type = body->GetType();
    def.position = body->GetPosition();
    def.angle = body->GetAngle();
    def.linearVelocity = body->GetLinearVelocity();
    def.angularVelocity = body->GetAngularVelocity();
    def.linearDamping = body->GetLinearDamping();
    def.angularDamping = body->GetAngularDamping();
    def.allowSleep = body->IsSleepingAllowed();
    def.awake = body->IsAwake();
    def.fixedRotation = body->IsFixedRotation();
    def.bullet = body->IsBullet();
    def.enabled = enabled;
    def.userData = body->GetUserData();
    def.gravityScale = body->GetGravityScale();
    b2Body* made = world.CreateBody(&def);
    // Box2D puts a new fixture first: made from the last, they keep their order.
    std::vector<b2Fixture*> fixtures;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
    for (auto f = fixtures.rbegin(); f != fixtures.rend(); ++f) {
        b2FixtureDef fd;
        fd.shape = (*f)->GetShape();
        fd.userData = (*f)->GetUserData();
        fd.friction = (*f)->GetFriction();
        fd.restitution = (*f)->GetRestitution();
        fd.restitutionThreshold = (*f)->GetRestitutionThreshold();
        fd.density = (*f)->GetDensity();
        fd.isSensor = (*f)->IsSensor();
        fd.filter = (*f)->GetFilterData();
        moved(**f, *made->CreateFixture(&fd));
    }
    body->GetWorld()->DestroyBody(body);
    body = made;
}

bool Follower::Follow(const Object& object) {
    Vec2 p = object.position();
    float r = object.rotation();
    if (p == position && r == rotation) return false;
    position = p;
    rotation = r;
    angle = ToRadians(r);
    body->SetTransform(ToB2(p), angle);
    if (body->GetType() != b2_staticBody) body->SetAwake(true);
    return true;
}

void Follower::WriteBack(Object& object) {
    // An unturned body leaves the rotation as code set it, free of degree-radian rounding.
    std::optional<float> turned;
    if (body->GetAngle() != angle) {
        angle = body->GetAngle();
        turned = ToDegrees(angle);
    }
    // The body and its shapes on the object moved it themselves: only those below are told.
    object.SetPoseFromWatcher(FromB2(body->GetPosition()), turned);
    // Read back what the object holds, so rounding in its parents never looks like a move.
    position = object.position();
    rotation = object.rotation();
}

}  // namespace platform::detail
