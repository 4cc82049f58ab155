/*
 * Checks how a ball behaves over fixed steps of 0.02 s: its constant speed, the idle timer that
 * releases extra balls, what counts as a hit, the fire and heavy grants, pausing and death. Each
 * field test places balls far from the playfield or in front of a single box, runs a counted
 * number of steps and reads the state back. Durations are checked just before and just after the
 * step in which they should end. The last test runs the pulse component alone on a bare engine.
 */
#include <gtest/gtest.h>

#include "playfield/AnimBig.h"
#include "tests/support/FieldFixture.h"

using namespace platform;

namespace {

class BallTest : public testing_support::FieldFixture {
protected:
    void SetUp() override {
        BuildField(7, false);
        Steps(6);  // the game manager's warm-up
    }
    /// A ball flying freely through empty space, far from everything.
    Object& FreeBall(Vec2 velocity = {0, 8}) { return AddBall({-40, -40}, velocity); }
    // Fire shows in two places, the tag and the third child, and both have to agree for the ball
    // to count as burning.
    bool Burning(Object& ball) { return ball.CompareTag("fire") && ball.child(2).activeSelf(); }
};

// (3, -4) has length 5 and is scaled by 8 / 5 to (4.8, -6.4). A zero velocity has no direction to
// scale, so it has to stay zero.
TEST_F(BallTest, SpeedIsHeldAtEightInTheSameDirectionAndRestStaysRest) {
    Object& resting = FreeBall({});
    Object& slowed = AddBall({40, 40}, {3, -4});
    Steps(1);
    EXPECT_EQ(VelocityOf(resting), Vec2{});
    EXPECT_NEAR(VelocityOf(slowed).x, 4.8f, 1e-5);
    EXPECT_NEAR(VelocityOf(slowed).y, -6.4f, 1e-5);
}

// 400 steps of 0.02 s make 8 s, and the step after that sets it off. The two balls then become
// four.
TEST_F(BallTest, IdleBallSetsOffMultiBallInItsFourHundredAndFirstStep) {
    Object& ball = FreeBall();
    Steps(400);
    EXPECT_EQ(balls->childCount(), 2u);  // the parked first ball and this one
    Steps(1);
    ASSERT_EQ(balls->childCount(), 4u) << "every ball gains one copy at multi-ball level 1";
    for (auto& b : balls->children()) EXPECT_EQ(BallOf(*b).idleSeconds(), 0) << b->name();
    Vec2 copy = VelocityOf(balls->child(3));
    // The ratio gives the direction alone, whatever speed the copy has.
    EXPECT_NEAR(copy.x / copy.y, 7, 1e-4) << "copies fly off along (7, 1)";
    EXPECT_EQ(VelocityOf(ball), Vec2(0, 8));
}

TEST_F(BallTest, PausedStepsDoNotCountTowardsTheIdleRule) {
    Object& ball = FreeBall();
    Steps(200);
    float before = BallOf(ball).idleSeconds();
    gm->SetFakeTouch(false);  // no finger: the manager stays paused
    gm->OnPause.Raise();
    Steps(500);
    EXPECT_EQ(BallOf(ball).idleSeconds(), before);
    EXPECT_EQ(balls->childCount(), 2u);

    gm->SetFakeTouch(true);  // the manager speeds up again and raises OnChange
    int steps = 0;
    while (balls->childCount() == 2 && steps < 1000) {
        Steps(1);
        ++steps;
    }
    // 200 of the 401 steps were spent before the pause, which leaves 201; one more is allowed for
    // resuming. Had the 500 paused steps counted, the copies would have come during the pause.
    EXPECT_GE(steps, 201);
    EXPECT_LE(steps, 202);
}

TEST_F(BallTest, OnlyPaddleGuardAndBlocksRestartTheIdleTimer) {
    struct Case {
        const char* tag;
        bool restarts;
    };
    for (Case c : {Case{"block", true}, Case{"guard", true}, Case{"kirilmaz", false}, Case{"wall", false}}) {
        Object& ball = AddBall({20, 0}, {0, 8});
        Object& box = AddBox(c.tag, {20, 2}, {2, 0.2f});
        int steps = 0;
        // Runs until the bounce turns the ball downwards; the cap of 40 steps ends the loop if it
        // never does.
        for (; steps < 40 && VelocityOf(ball).y > 0; ++steps) Steps(1);
        ASSERT_LT(VelocityOf(ball).y, 0) << c.tag << ": no bounce";
        // At least 9 steps of flight give 0.18 s of idling, well clear of the 0.05 s limit that
        // shows a restart.
        ASSERT_GT(steps, 8);
        if (c.restarts)
            EXPECT_LT(BallOf(ball).idleSeconds(), 0.05f) << c.tag;
        else
            EXPECT_NEAR(BallOf(ball).idleSeconds(), steps * 0.02f, 1e-4) << c.tag;
        engine.Destroy(ball);
        engine.Destroy(box);
        Steps(1);
    }
}

// This rule differs from the idle timer's: a guard restarts the timer but is no target, while a
// block does both.
TEST_F(BallTest, HitsOnAnythingButWallsUnbreakableBlocksPaddleAndGuardCountAsTargetHits) {
    struct Case {
        const char* tag;
        int hits;
    };
    for (Case c :
         {Case{"block", 1}, Case{"altigen", 1}, Case{"boss", 1}, Case{"wall", 0}, Case{"kirilmaz", 0}, Case{"guard", 0}}) {
        Object& ball = AddBall({20, 0}, {0, 8});
        Object& box = AddBox(c.tag, {20, 2}, {2, 0.2f});
        for (int steps = 0; steps < 40 && VelocityOf(ball).y > 0; ++steps) Steps(1);
        EXPECT_EQ(BallOf(ball).targetHits, c.hits) << c.tag;
        engine.Destroy(ball);
        engine.Destroy(box);
        Steps(1);
    }
}

TEST_F(BallTest, EnteringTheDeathAreaDestroysTheBallWhateverItsState) {
    Object& normal = AddBall({10, 0}, {0, -8});
    Object& burning = AddBall({12, 0}, {0, -8});
    BallOf(burning).Fireball(6);
    BallOf(burning).BigDaddy(6);
    // These references turn false once their ball is destroyed, so they can be tested when the
    // plain ones may no longer be used.
    Ref<Object> a = &normal, b = &burning;
    AddArea("death", {11, -3}, {6, 1});
    Steps(25);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST_F(BallTest, ASecondFireGrantBurnsWithTwoCountdowns) {
    Object& ball = FreeBall();
    BallOf(ball).Fireball(6);
    EXPECT_TRUE(Burning(ball));
    Steps(50);                 // 5 s left
    BallOf(ball).Fireball(6);  // 11 s left, falling by 0.04 a step: 275 steps
    // 270 and 280 steps lie on either side of the expected 275. A single countdown would need 550.
    Steps(270);
    EXPECT_TRUE(Burning(ball));
    Steps(10);
    EXPECT_TRUE(ball.CompareTag("top"));
    EXPECT_FALSE(ball.child(2).activeSelf());
    EXPECT_EQ(BallOf(ball)._durationFire, 0);
}

TEST_F(BallTest, TheFirstFireCountdownToEndPutsOutEveryBall) {
    Object& shortFire = FreeBall();
    Object& longFire = AddBall({-30, -40}, {0, 8});
    BallOf(shortFire).Fireball(1);
    BallOf(longFire).Fireball(6);
    // One second is 50 steps, so the checks fall at 48 and 52. The longer fire would still have
    // almost 5 s to run.
    Steps(48);
    EXPECT_TRUE(Burning(longFire));
    Steps(4);
    EXPECT_FALSE(Burning(shortFire));
    EXPECT_FALSE(Burning(longFire));
    EXPECT_TRUE(longFire.CompareTag("top"));
}

TEST_F(BallTest, HeavyBallGrowsAndASecondGrantHalvesTheRest) {
    Object& ball = FreeBall();
    Object& other = AddBall({-30, -40}, {0, 8});
    Steps(1);
    float normal = gm->localScale;
    // With a normal size of zero, the comparisons below would hold without proving anything.
    ASSERT_GT(normal, 0);
    BallOf(ball).BigDaddy(6);
    EXPECT_FLOAT_EQ(ball.localScale().x, normal * 1.3f);
    BallOf(ball).BigDaddy(6);
    // Enlarged by hand and given no grant, so only the end of the first ball's countdown can
    // shrink it.
    other.SetLocalScale({normal * 1.3f, normal * 1.3f});
    // Still large after 295 steps and normal after 305: two grants given together last about 300
    // steps, the 6 s of one.
    Steps(295);
    EXPECT_FLOAT_EQ(ball.localScale().x, normal * 1.3f);
    Steps(10);
    EXPECT_FLOAT_EQ(ball.localScale().x, normal);
    EXPECT_FLOAT_EQ(other.localScale().x, normal) << "the end resets every ball of the parent";
}

TEST_F(BallTest, FreezesOnPauseAndFliesOnWithTheSameVelocity) {
    Object& ball = FreeBall({4.8f, -6.4f});
    Steps(1);
    gm->SetFakeTouch(false);  // no finger: the manager stays paused
    gm->OnPause.Raise();
    // Read right after the pause is raised, so even one step of drift would show.
    Vec2 at = ball.position();
    Steps(10);
    EXPECT_EQ(ball.position(), at);
    gm->OnChange.Raise();
    Steps(1);
    EXPECT_NEAR(VelocityOf(ball).x, 4.8f, 1e-5);
    EXPECT_NEAR(VelocityOf(ball).y, -6.4f, 1e-5);
    EXPECT_GT(ball.position().x, at.x);
}

TEST(AnimBigTest, PulsesBetweenOneAndAboutOnePointOneOne) {
    Engine engine;
    Object& o = engine.CreateObject("pulse");
    AnimBig& pulse = o.AddComponent<AnimBig>();
    engine.RunFixedStep();
    EXPECT_FLOAT_EQ(o.localScale().x, 1);
    engine.RunFixedStep();
    // The scale is one over a divisor that falls by 0.003 a step, and each step shows the value
    // before its own change: 1, then 1 / 0.997.
    EXPECT_FLOAT_EQ(o.localScale().x, 1 / 0.997f);
    engine.RunFixedSteps(31);
    EXPECT_GT(pulse._z, 0) << "still shrinking the divisor after 33 steps";
    engine.RunFixedStep();
    EXPECT_LT(pulse._z, 0) << "the sign changes in the 34th step, when the divisor falls below 0.9";
    float largest = 0;
    // 68 steps cover the peak, where the divisor is 1 - 34 * 0.003 = 0.898, and the way back to 1.
    for (int i = 0; i < 68; ++i) {
        engine.RunFixedStep();
        largest = std::max(largest, o.localScale().x);
        EXPECT_GE(o.localScale().x, 1 - 1e-5f);
    }
    EXPECT_NEAR(largest, 1 / 0.898f, 0.005f);
}

}  // namespace
