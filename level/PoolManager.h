#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

/// Stand-in for the block pool until the level branch brings the real one: only what the play
/// field calls (the pool's parents and returning a destroyed block).
class PoolManager : public platform::Component {
public:
    static inline platform::Ref<PoolManager> Instance;

    /// Holds the pooled standard blocks, all inactive.
    platform::Ref<platform::Object> standardBlockPool;
    /// Parent of short-lived level objects.
    platform::Ref<platform::Object> otherPool;

    void Created() override { Instance = this; }

    /// Moves the block under the pool, keeping its world place, and switches it off.
    void BackToThePool(platform::Object& block) {
        if (!standardBlockPool) return;
        block.SetParent(standardBlockPool.get(), true);
        standardBlockPool->SetLocalPosition({0, 0});
        block.SetActive(false);
    }
};
