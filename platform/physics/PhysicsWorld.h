#pragma once

namespace platform {

class Engine;

/// The scene's 2-D physics world (placeholder until the Box2D world lands).
class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine) : engine_(engine) {}
    void Step(float) {}
    void DispatchEvents() {}

private:
    [[maybe_unused]] Engine& engine_;
};

}  // namespace platform
