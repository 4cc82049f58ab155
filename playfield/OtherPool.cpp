/*
 * Changes the object's parent when both the pool and its `otherPool` exist.
 */
#include "playfield/OtherPool.h"

#include "level/PoolManager.h"

void ToOtherPool(platform::Object& made) {
    if (auto* pool = PoolManager::Instance.get())
        if (platform::Object* other = pool->otherPool.get()) made.SetParent(other);
}
