/*
 * Forwards stepping and event dispatch to the physics state it owns, and answers ray casts and
 * queries from that state. A cast searches the Box2D world first and then, when triggers are
 * wanted, the light bodies, with one callback keeping the nearest hit across both. The callback
 * leaves the hit's distance at 0; the cast fills it in last, from the fraction.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/physics/Body.h"
#include "platform/physics/Shape.h"
#include "platform/physics/detail/Box2DConvert.h"
#include "platform/physics/detail/Links.h"
#include "platform/physics/detail/PhysicsState.h"

namespace platform {

using detail::FromB2;
using detail::ToB2;

namespace {
// Keeps the nearest fixture the options let through; Box2D asks in no particular order.
class NearestHit final : public b2RayCastCallback {
public:
    NearestHit(const RaycastOptions& options, const b2Body* casterBody)
        : options_(options), casterBody_(casterBody) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        if (!Accepts(*fixture)) return -1;  // pass through
        auto* shape = reinterpret_cast<Shape*>(fixture->GetUserData().pointer);
        hit = RaycastHit{&shape->object(), shape, FromB2(point), FromB2(normal), 0, fraction};
        // Clips the ray here, so a later report may simply overwrite `hit`: after one at 0.6, a
        // fixture at 0.8 is no longer reported.
        return fraction;  // only nearer fixtures from now on
    }

    std::optional<RaycastHit> hit;

private:
    bool Accepts(b2Fixture& fixture) const {
        if (fixture.IsSensor() && !options_.hitTriggers) return false;
        // Skips the other shapes of the caster's body; the object test below still covers a caster
        // without a built body.
        if (casterBody_ && fixture.GetBody() == casterBody_) return false;
        const Object& object = reinterpret_cast<Shape*>(fixture.GetUserData().pointer)->object();
        if (&object == options_.caster) return false;
        const auto& ignored = options_.ignoredTags;
        if (std::find(ignored.begin(), ignored.end(), object.tag()) != ignored.end()) return false;
        return !options_.accept || options_.accept(object);
    }

    const RaycastOptions& options_;
    const b2Body* casterBody_;
};
}  // namespace

PhysicsWorld::PhysicsWorld(Engine&) : state_(std::make_unique<detail::PhysicsState>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float seconds) { state_->Step(seconds); }

void PhysicsWorld::DispatchEvents() { state_->DispatchEvents(); }

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                                const RaycastOptions& options) const {
    Vec2 unit = direction.Normalized();
    // The negated test also turns away a NaN distance. Box2D asserts that a ray has some length.
    if (!(distance > 0) || unit == Vec2{}) return std::nullopt;
    const b2Body* casterBody = nullptr;
    if (options.caster)
        if (const Body* body = options.caster->GetComponentInParent<Body>(); body && body->link_)
            casterBody = body->link_->follower.body;
    NearestHit callback(options, casterBody);
    b2Vec2 from = ToB2(origin), to = ToB2(origin + unit * distance);
    state_->world.RayCast(&callback, from, to);
    // Light bodies are made of triggers only, outside Box2D's world.
    if (options.hitTriggers) state_->light.RayCast(callback, from, to, callback.hit ? callback.hit->fraction : 1);
    // `unit` has length 1, so a fraction of 0.25 on a 10-unit ray is 2.5 units.
    if (callback.hit) callback.hit->distance = callback.hit->fraction * distance;
    return callback.hit;
}

Vec2 PhysicsWorld::gravity() const { return FromB2(state_->world.GetGravity()); }

void PhysicsWorld::SetGravity(Vec2 gravity) { state_->world.SetGravity(ToB2(gravity)); }

std::size_t PhysicsWorld::bodyCount() const {
    // A light body's Box2D body lives in the second world, so both are counted.
    return static_cast<std::size_t>(state_->world.GetBodyCount() + state_->lightWorld.GetBodyCount());
}

}  // namespace platform
