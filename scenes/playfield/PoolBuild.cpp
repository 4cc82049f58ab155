/*
 * Adds a PoolManager to the given object and wires its two parents and block template, creating
 * the second parent only when the caller passes none.
 */
#include "level/PoolManager.h"
#include "platform/core/Engine.h"
#include "scenes/playfield/PlayfieldTemplates.h"

PoolManager& BuildPool(platform::Object& root, platform::Template block, platform::Object* shortLived) {
    PoolManager& pool = root.AddComponent<PoolManager>();
    pool.standardBlockPool = &root.engine().CreateObject("standardBlockPool", &root);
    pool.otherPool = shortLived ? shortLived : &root.engine().CreateObject("otherPool", &root);
    pool.blockObj = std::move(block);
    return pool;
}
