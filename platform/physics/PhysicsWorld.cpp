#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <utility>
#include <vector>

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
/// Whether the options let a ray meet the fixture.
bool Accepts(const RaycastOptions& options, const b2Body* casterBody, b2Fixture& fixture) {
    if (fixture.IsSensor() && !options.hitTriggers) return false;
    if (casterBody && fixture.GetBody() == casterBody) return false;
    const Object& object = reinterpret_cast<Shape*>(fixture.GetUserData().pointer)->object();
    if (&object == options.caster) return false;
    const auto& ignored = options.ignoredTags;
    if (std::find(ignored.begin(), ignored.end(), object.tag()) != ignored.end()) return false;
    return !options.accept || options.accept(object);
}

// Keeps the nearest fixture the options let through; Box2D asks in no particular order.
class NearestHit final : public b2RayCastCallback {
public:
    NearestHit(const RaycastOptions& options, const b2Body* casterBody) : options_(options), casterBody_(casterBody) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        if (!Accepts(options_, casterBody_, *fixture)) return -1;  // pass through
        auto* shape = reinterpret_cast<Shape*>(fixture->GetUserData().pointer);
        hit = RaycastHit{&shape->object(), shape, FromB2(point), FromB2(normal), 0, fraction};
        return fraction;  // only nearer fixtures from now on
    }

    std::optional<RaycastHit> hit;

private:
    const RaycastOptions& options_;
    const b2Body* casterBody_;
};

// Stops at the first fixture the options let through.
class AnyAccepted final : public b2RayCastCallback {
public:
    AnyAccepted(const RaycastOptions& options, const b2Body* casterBody) : options_(options), casterBody_(casterBody) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float) override {
        if (!Accepts(options_, casterBody_, *fixture)) return -1;
        found = true;
        return 0;
    }
    bool found = false;

private:
    const RaycastOptions& options_;
    const b2Body* casterBody_;
};

// The fixtures whose boxes overlap a box, the options letting a ray meet them.
class Overlapping final : public b2QueryCallback {
public:
    Overlapping(const RaycastOptions& options, const b2Body* casterBody) : options_(options), casterBody_(casterBody) {}
    bool ReportFixture(b2Fixture* fixture) override {
        if (Accepts(options_, casterBody_, *fixture)) fixtures.push_back(fixture);
        return true;
    }
    std::vector<b2Fixture*> fixtures;

private:
    const RaycastOptions& options_;
    const b2Body* casterBody_;
};

}  // namespace

const detail::BodyLink* PhysicsWorld::CasterLink(const RaycastOptions& options) {
    const Body* body = options.caster ? options.caster->GetComponentInParent<Body>() : nullptr;
    return body ? body->link_.get() : nullptr;
}

namespace {
const b2Body* CasterBody(const detail::BodyLink* link) { return link ? link->follower.body : nullptr; }
}  // namespace

PhysicsWorld::PhysicsWorld(Engine&) : state_(std::make_unique<detail::PhysicsState>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float seconds) { state_->Step(seconds); }

void PhysicsWorld::DispatchEvents() { state_->DispatchEvents(); }

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                                const RaycastOptions& options) const {
    Vec2 unit = direction.Normalized();
    if (!(distance > 0) || unit == Vec2{}) return std::nullopt;
    NearestHit callback(options, CasterBody(CasterLink(options)));
    b2Vec2 from = ToB2(origin), to = ToB2(origin + unit * distance);
    state_->world.RayCast(&callback, from, to);
    // Light bodies are made of triggers only, outside Box2D's world.
    if (options.hitTriggers) state_->light.RayCast(callback, from, to, callback.hit ? callback.hit->fraction : 1);
    if (callback.hit) callback.hit->distance = callback.hit->fraction * distance;
    return callback.hit;
}

// One search of the world's tree for the box around every ray, then each ray against the shapes
// found: a shape a ray meets lies in that box, and the shapes' own tests are the ones a ray cast
// makes. Light bodies are looked through per ray, as `Raycast` does.
bool PhysicsWorld::AnyHit(std::span<const Ray> rays, const RaycastOptions& options) const {
    const b2Body* casterBody = CasterBody(CasterLink(options));
    std::vector<std::pair<b2Vec2, b2Vec2>> segments;
    b2AABB around{};
    for (const Ray& ray : rays) {
        Vec2 unit = ray.direction.Normalized();
        if (!(ray.distance > 0) || unit == Vec2{}) continue;
        b2Vec2 from = ToB2(ray.origin), to = ToB2(ray.origin + unit * ray.distance);
        b2AABB box{b2Min(from, to), b2Max(from, to)};
        if (segments.empty())
            around = box;
        else
            around.Combine(box);
        segments.emplace_back(from, to);
    }
    if (segments.empty()) return false;
    Overlapping overlapping(options, casterBody);
    state_->world.QueryAABB(&overlapping, around);
    for (b2Fixture* fixture : overlapping.fixtures)
        for (auto [from, to] : segments)
            for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
                b2RayCastOutput output;
                if (fixture->RayCast(&output, b2RayCastInput{from, to, 1}, child)) return true;
            }
    if (!options.hitTriggers) return false;
    for (auto [from, to] : segments) {
        AnyAccepted any(options, casterBody);
        state_->light.RayCast(any, from, to, 1);
        if (any.found) return true;
    }
    return false;
}

Vec2 PhysicsWorld::gravity() const { return FromB2(state_->world.GetGravity()); }

void PhysicsWorld::SetGravity(Vec2 gravity) { state_->world.SetGravity(ToB2(gravity)); }

std::size_t PhysicsWorld::bodyCount() const {
    // A light body's Box2D body lives in the second world, so both are counted.
    return static_cast<std::size_t>(state_->world.GetBodyCount() + state_->lightWorld.GetBodyCount());
}

}  // namespace platform
