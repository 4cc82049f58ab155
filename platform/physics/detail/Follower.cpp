#include "platform/physics/detail/Follower.h"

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
    object.SetPosition(FromB2(body->GetPosition()));
    // An unturned body leaves the rotation as code set it, free of degree-radian rounding.
    if (body->GetAngle() != angle) {
        angle = body->GetAngle();
        object.SetRotation(ToDegrees(angle));
    }
    // Read back what the object holds, so rounding in its parents never looks like a move.
    position = object.position();
    rotation = object.rotation();
}

}  // namespace platform::detail
