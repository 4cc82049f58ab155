/*
 * Checks that a hit bomb blasts its neighbours and disappears, and that a blast reaching another
 * bomb sets that one off too. The bombs and one-point blocks stand in one row, placed by column,
 * and the tests count physics steps to follow the stages: hit, armed trigger, blast, removal.
 * Bombs are held through Ref because they are destroyed, while blocks are merely switched off.
 */
#include <gtest/gtest.h>

#include "playfield/Block.h"
#include "playfield/Bomba.h"
#include "tests/support/FieldFixture.h"

using namespace platform;

namespace {

class BombTest : public testing_support::FieldFixture {
protected:
    void SetUp() override {
        BuildField(7, false);
        Steps(6);  // the game manager's warm-up
    }
    /// Bricks stand edge to edge, as the level builder lays them out.
    Object& AddBrick(const Template& t, int column) { return engine.Instantiate(t, {column * 0.98f, 3}, 0, blocks); }
    // One point is enough for a single blast to break the block; the offset of 10 keeps the id
    // positive for the negative columns used here.
    Block& AddBlock(int column) {
        Block& block = *AddBrick(BlockTemplate(), column).GetComponent<Block>();
        block.Initialize("mavi", 1, column + 10);
        return block;
    }
    // Explosion effects stand at the root of the scene, so they outlive the bomb that made them
    // and are counted by name.
    int Explosions() {
        int n = 0;
        for (auto& root : engine.roots()) n += root->name() == "explosion";
        return n;
    }
};

TEST_F(BombTest, ABlastBreaksTheBlocksItTouchesAndSetsOffTheNextBomb) {
    Ref<Object> first = &AddBrick(BombTemplate(), 0);
    Block& right = AddBlock(1);
    Ref<Object> second = &AddBrick(BombTemplate(), -1);
    Block& beyond = AddBlock(-2);  // touched only by the second bomb's blast
    // Column -5 stands at x = -4.9, almost three units from the second bomb at -0.98, so neither
    // blast reaches it.
    Ref<Object> farAway = &AddBrick(BombTemplate(), -5);

    Steps(1);                              // the bombs bind their box before their first step
    first->GetComponent<Bomba>()->Hit(1);  // its box turns into a switched-off trigger at once
    Steps(1);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->CompareTag("yokedici"));
    EXPECT_TRUE(right.object().activeSelf());
    Steps(1);  // the blast meets what it overlaps, then the bomb goes
    EXPECT_FALSE(first);
    EXPECT_FALSE(right.object().activeSelf()) << "the 1-point block broke";
    ASSERT_TRUE(second);
    EXPECT_TRUE(beyond.object().activeSelf());
    // The second bomb needs the same two steps after its trigger as the first one did after Hit.
    Steps(2);
    EXPECT_FALSE(second) << "the neighbouring bomb blasted in turn";
    EXPECT_FALSE(beyond.object().activeSelf());
    ASSERT_TRUE(farAway);
    EXPECT_EQ(farAway->tag(), "block") << "a bomb that no blast touched stays as it is";
    EXPECT_EQ(Explosions(), 2);
    Steps(30);
    EXPECT_EQ(Explosions(), 0) << "the effects play once";
}

TEST_F(BombTest, ABombHitBeforeItsFirstStepStillBlasts) {
    Ref<Object> bomb = &AddBrick(BombTemplate(), 0);
    Block& right = AddBlock(1);
    // No step has run yet, so the hit arrives before the bomb has bound its box.
    bomb->GetComponent<Bomba>()->Hit(1);
    Steps(2);
    EXPECT_FALSE(bomb);
    EXPECT_FALSE(right.object().activeSelf());
}

TEST_F(BombTest, ABallSetsABombOffWhenItBouncesAway) {
    Ref<Object> bomb = &AddBrick(BombTemplate(), 0);
    Object& ball = AddBall({0, 1}, {0, 8});
    for (int i = 0; i < 30 && VelocityOf(ball).y > 0; ++i) Steps(1);
    EXPECT_LT(VelocityOf(ball).y, 0) << "bounced off the bomb";
    // Leaves time for the contact to end and for the two steps of the blast.
    Steps(4);
    EXPECT_FALSE(bomb);
    EXPECT_EQ(Explosions(), 1);
}

TEST_F(BombTest, AFireBallPassesThroughAndSetsTheBombOff) {
    Ref<Object> bomb = &AddBrick(BombTemplate(), 0);
    Object& ball = AddBall({0.1f, 1}, {0, 8});
    BallOf(ball).Fireball(6);
    Steps(30);
    EXPECT_FALSE(bomb);
    // Compared exactly: passing through the bomb must not alter the velocity at all.
    EXPECT_EQ(VelocityOf(ball), Vec2(0, 8));
    EXPECT_GT(ball.position().y, 4);
}

}  // namespace
