#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <span>

#include "platform/core/Vec2.h"
#include "platform/physics/Raycast.h"

namespace platform {

class Engine;
namespace detail {
class PhysicsState;
struct BodyLink;
}  // namespace detail

/// The engine's 2-D physics world (Box2D, world units are metres). Gravity defaults to
/// (0, -9.81); each step runs 8 velocity and 3 position iterations.
///
/// `Step`: bodies and shapes catch up with their objects (moved by code: teleported;
/// deactivated or disabled: out), Box2D steps, bodies write their pose back to their objects,
/// and contacts that began or ended are recorded. `DispatchEvents` then calls the hooks of
/// both sides' enabled components, each with the other object and its tag:
/// - solid pairs: `ContactBegin` in the step they start touching, `ContactEnd` when they stop;
/// - trigger pairs: `TriggerEntered` in the step the overlap starts, `TriggerOccupied` in every
///   later step that ends with them still overlapping, `TriggerLeft` when it ends. An overlap
///   of the steps s..s+k therefore gives 1 entered, k occupied and 1 left (in step s+k+1).
/// Events of a pair one of whose objects is gone by then are dropped. Contacts that end
/// between steps (a shape switched, disabled or destroyed; a body frozen) are dispatched
/// after the next step. No game code runs inside the Box2D step, so every change a hook
/// asks for applies at once.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Advances the world by `seconds` (the engine passes one fixed step).
    void Step(float seconds);
    /// Calls the contact and trigger hooks collected since the last dispatch.
    void DispatchEvents();

    /// The first shape met from `origin` along `direction` within `distance`, or none. A ray
    /// that starts inside a shape does not meet that shape.
    std::optional<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float distance, const RaycastOptions& options = {}) const;
    /// Whether any of the rays meets a shape, as `Raycast` would find one: several short probes
    /// close together (an enemy's look-ahead) looked for in one search of the world.
    bool AnyHit(std::span<const Ray> rays, const RaycastOptions& options = {}) const;

    Vec2 gravity() const;
    void SetGravity(Vec2 gravity);
    /// Bodies in the world, the static ones of body-less shapes included.
    std::size_t bodyCount() const;

private:
    friend class Body;
    friend class Shape;
    /// The link of the body a ray's caster moves with, whose shapes rays never meet.
    static const detail::BodyLink* CasterLink(const RaycastOptions& options);
    std::unique_ptr<detail::PhysicsState> state_;
};

}  // namespace platform
