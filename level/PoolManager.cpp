#include "level/PoolManager.h"

#include "platform/core/Engine.h"

void PoolManager::Refresh() {
    count = 0;
    maxcount = standardBlockPool ? int(standardBlockPool->childCount()) - 1 : -1;
}

platform::Object& PoolManager::ReuseBlock() {
    // The index stays inside the pool as long as every handed-out block left it at once.
    int index = maxcount - count;
    if (count >= maxcount || !standardBlockPool || index >= int(standardBlockPool->childCount()))
        return engine().Instantiate(blockObj);
    platform::Object& block = standardBlockPool->child(std::size_t(index));
    ++count;
    block.SetActive(true);
    return block;
}

void PoolManager::BackToThePool(platform::Object& block) {
    if (!standardBlockPool) return;
    block.SetParent(standardBlockPool.get(), true);
    standardBlockPool->SetLocalPosition({0, 0});
    block.SetActive(false);
}
