/*
 * Shares one static body per anchor through weak map entries, so the holders of the shared
 * pointers alone keep it alive. The destructor uses the state's map, so the state must outlive
 * each body.
 */
#include "platform/physics/detail/StaticBody.h"

#include "platform/core/Object.h"
#include "platform/physics/detail/PhysicsState.h"

namespace platform::detail {

std::shared_ptr<StaticBody> StaticBody::For(PhysicsState& state, const Object& anchor) {
    std::weak_ptr<StaticBody>& slot = state.statics_[&anchor];
    if (auto existing = slot.lock()) return existing;
    auto created = std::make_shared<StaticBody>(state, anchor);
    slot = created;
    return created;
}

StaticBody::StaticBody(PhysicsState& state, const Object& anchor) : anchor(&anchor), state_(state), key_(&anchor) {
    b2BodyDef def;
    def.type = b2_staticBody;
    follower.Create(state.world, def, anchor);
}

StaticBody::~StaticBody() {
    follower.Destroy();
    // Erases by the stored address, which is never dereferenced here.
    state_.statics_.erase(key_);
}

}  // namespace platform::detail
