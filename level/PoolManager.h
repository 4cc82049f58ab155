#pragma once
#include "platform/core/Component.h"
#include "platform/core/Template.h"

/// Keeps the standard blocks of cleared levels switched off and hands them out again when
/// the next level is built, so a rebuild creates new blocks only when the pool runs short.
/// Also carries the parent of a level's short-lived objects (effects, pickups, projectiles).
class PoolManager : public platform::Component {
public:
    static inline platform::Ref<PoolManager> Instance;

    /// Holds the pooled standard blocks, all inactive.
    platform::Ref<platform::Object> standardBlockPool;
    /// A standard block, made when the pool runs short.
    platform::Template blockObj;
    /// Parent of short-lived level objects.
    platform::Ref<platform::Object> otherPool;

    void Created() override { Instance = this; }

    /// Starts handing out from the pool as it stands now.
    void Refresh();
    /// The pool's last child, activated, or a new block (no parent) when the pool is short.
    /// The caller must move it out of the pool at once.
    platform::Object& ReuseBlock();
    /// Moves the block under the pool, keeping its world place, and switches it off.
    void BackToThePool(platform::Object& block);

private:
    int count = 0;
    int maxcount = 0;
};
