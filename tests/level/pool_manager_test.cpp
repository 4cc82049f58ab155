/*
 * Checks the order in which a block pool gives out its blocks and takes them back, telling by name
 * where each block came from. Build fills the pool with inactive children, gives it a maker for
 * new blocks and then refreshes it; HandOut takes one block and moves it out to the level object.
 * The tests compare the names handed out with what is left in the pool.
 */
#include <gtest/gtest.h>

#include <string>

#include "level/PoolManager.h"
#include "tests/support/EngineFixture.h"

using namespace platform;

namespace {

class PoolManagerTest : public testing_support::EngineFixture {
protected:
    PoolManager* pool = nullptr;
    Object* level = nullptr;  // where handed-out blocks go, as the level builder puts them
    int made = 0;

    /// A pool holding `pooled` inactive blocks named "pooled 0", "pooled 1", ...
    void Build(int pooled) {
        Load([&](Engine& e) {
            Object& o = e.CreateObject("pool");
            pool = &o.AddComponent<PoolManager>();
            pool->standardBlockPool = &e.CreateObject("standardBlockPool", &o);
            // The counter numbers the made blocks in order, so a name tells a made block from a
            // pooled one.
            pool->blockObj = {"new block", [this](Object& b) { b.SetName("new " + std::to_string(made++)); }};
            for (int i = 0; i < pooled; ++i)
                e.CreateObject("pooled " + std::to_string(i), pool->standardBlockPool.get()).SetActive(false);
            level = &e.CreateObject("blockParent");
        });
        pool->Refresh();
    }
    std::string HandOut() {
        Object& block = pool->ReuseBlock();
        EXPECT_TRUE(block.activeSelf());
        // Reparenting takes the block out of the pool, which is why the first test finds one child
        // left of five.
        block.SetParent(level);
        return block.name();
    }
    Object& Pool() { return *pool->standardBlockPool; }
};

TEST_F(PoolManagerTest, HandsOutFromTheLastChildAndKeepsTheFirst) {
    Build(5);
    std::vector<std::string> order;
    for (int i = 0; i < 6; ++i) order.push_back(HandOut());
    EXPECT_EQ(order, (std::vector<std::string>{"pooled 4", "pooled 3", "pooled 2", "pooled 1", "new 0", "new 1"}));
    ASSERT_EQ(Pool().childCount(), 1u);
    EXPECT_EQ(Pool().child(0).name(), "pooled 0");
    EXPECT_FALSE(Pool().child(0).activeSelf());
}

TEST_F(PoolManagerTest, EmptyPoolMakesEveryBlock) {
    Build(0);
    EXPECT_EQ(HandOut(), "new 0");
    EXPECT_EQ(HandOut(), "new 1");
    EXPECT_EQ(Pool().childCount(), 0u);
}

TEST_F(PoolManagerTest, ReturnedBlockWaitsForTheNextRefresh) {
    Build(3);
    EXPECT_EQ(HandOut(), "pooled 2");
    Object& broken = level->child(0);
    broken.SetPosition({2, 3});
    Pool().SetLocalPosition({5, 5});  // set back to the origin after the block is in
    pool->BackToThePool(broken);
    EXPECT_EQ(broken.parent(), &Pool());
    EXPECT_FALSE(broken.activeSelf());
    EXPECT_EQ(Pool().localPosition(), (Vec2{0, 0}));
    // With the pool at (5, 5), a block at (2, 3) lies at (-3, -2) from it; once the pool is back
    // at the origin, that is also its world position.
    EXPECT_EQ(broken.position(), (Vec2{-3, -2}));  // its place relative to the pool kept

    EXPECT_EQ(HandOut(), "pooled 1");
    EXPECT_EQ(HandOut(), "new 0");  // the returned block is not handed out yet
    pool->Refresh();
    EXPECT_EQ(HandOut(), "pooled 2");
}

}  // namespace
