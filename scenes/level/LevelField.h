#pragma once
#include "platform/core/Ref.h"

namespace platform {
class Engine;
class Object;
}  // namespace platform
class PoolManager;

/// The objects of the play field that the level's scripts are wired to.
struct LevelField {
    platform::Ref<platform::Object> rightWall, leftWall, topWall;
    platform::Ref<platform::Object> balls;
    platform::Ref<platform::Object> blockParent, bossParent, mobParent, targetParent, other;
    platform::Ref<PoolManager> pool;
};

/// The camera (20 world units high), the three walls (placed by the level builder), the
/// "death" area below the paddle, the mobs' floor at the paddle's line, the parents of the
/// level's objects and the block pool.
LevelField BuildLevelField(platform::Engine& engine);
