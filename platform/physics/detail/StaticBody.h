#pragma once
#include <memory>

#include "platform/core/Ref.h"
#include "platform/physics/detail/Follower.h"

namespace platform {
class Object;
}

namespace platform::detail {

class PhysicsState;

/// One static body for the shapes of an anchor object and of its descendants that have no
/// `Body` above them (a block and the trigger area of its child): fewer bodies for Box2D to
/// walk every step. It follows the anchor and goes when the last of its shapes leaves.
class StaticBody {
public:
    /// The anchor's static body, created at the anchor's pose when it has none.
    static std::shared_ptr<StaticBody> For(PhysicsState& state, const Object& anchor);
    StaticBody(PhysicsState& state, const Object& anchor);
    ~StaticBody();
    StaticBody(const StaticBody&) = delete;
    StaticBody& operator=(const StaticBody&) = delete;

    Follower follower;
    Ref<const Object> anchor;

private:
    PhysicsState& state_;
    const Object* key_;
};

}  // namespace platform::detail
