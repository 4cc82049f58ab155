// The guard bar and the big paddle: rise, hold, sink, the pause, a lost life, throwing balls off.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/PhysicsWorld.h"
#include "playfield/Guard.h"
#include "tests/support/FieldFixture.h"

using namespace platform;

namespace {

double DegreesOf(Vec2 v) { return std::atan2(v.y, v.x) * 180 / 3.141592653589793; }

class GuardTest : public testing_support::FieldFixture {
protected:
    Guard* bar = nullptr;
    Guard* big = nullptr;

    void SetUp() override { Build(); }
    void Build() {
        BuildField();
        AddManagers();
        bar = &BuildGuardBar(engine.CreateObject("guard"));
        big = &BuildBigPaddle(engine.CreateObject("bigTahta"));
        gm->guard = bar;
        gm->bigTahta = big;
        Steps(6);  // the game manager's warm-up
    }
    float Y(Guard& g) { return g.object().position().y; }
    /// Steps until `g` stands at its raised height; the steps taken.
    int StepUntilRaised(Guard& g) {
        int n = 0;
        while (Y(g) != g.targetY && n < 100) Steps(1), ++n;
        return n;
    }
    /// Steps while `g` stands raised; the steps counted at the raised height, the raise included.
    int Hold(Guard& g) {
        int n = 1;
        while (n < 2000) {
            Steps(1);
            if (Y(g) != g.targetY) return n;
            ++n;
        }
        return n;
    }
};

TEST_F(GuardTest, OpenSixRisesHoldsForThreeHundredAndOneStepsAndSinksToTheCentre) {
    EXPECT_EQ(Y(*bar), bar->mainY);
    bar->Open(6);
    float last = Y(*bar);
    for (int i = 0; Y(*bar) != bar->targetY && i < 100; ++i) {
        Steps(1);
        if (Y(*bar) != bar->targetY) {
            EXPECT_NEAR(Y(*bar) - last, 0.2f, 1e-4) << "rising step " << i + 1;
        }
        last = Y(*bar);
    }
    ASSERT_EQ(Y(*bar), bar->targetY);
    EXPECT_EQ(Hold(*bar), 301) << "the countdown from 6 by 0.02 reaches 0 in its 301st step";
    EXPECT_LE(bar->duration, 0);
    EXPECT_GT(bar->duration, -0.02f);
    last = Y(*bar);
    EXPECT_NEAR(bar->targetY - last, 0.2f, 1e-4) << "sinking began in that step";
    while (Y(*bar) != bar->mainY && last - Y(*bar) < 10) {
        Steps(1);
        if (Y(*bar) != bar->mainY) {
            EXPECT_NEAR(last - Y(*bar), 0.2f, 1e-4);
        }
        last = Y(*bar);
    }
    EXPECT_EQ(bar->object().position(), Vec2(0, bar->mainY));
    EXPECT_EQ(bar->RunningSequenceCount(), 0u);
}

TEST_F(GuardTest, ASecondOpenInTheHoldAddsItsTimeToWhatIsLeft) {
    bar->Open(7);
    StepUntilRaised(*bar);
    Steps(150);  // 3 s of the hold
    bar->Open(7);
    // One rise step lifts it above its height, where it is put back; then 4 s + 7 s.
    EXPECT_NEAR(Hold(*bar), 1 + 550, 1);
}

TEST_F(GuardTest, APauseStopsTheHoldButNotTheSinking) {
    bar->Open(6);
    StepUntilRaised(*bar);
    Steps(50);
    float left = bar->duration;
    gm->SetFakeTouch(false);  // no finger: the manager stays paused
    gm->OnPause.Raise();
    Steps(100);
    EXPECT_EQ(bar->duration, left);
    EXPECT_EQ(Y(*bar), bar->targetY);
    bar->duration = 0.01f;  // the hold ends at the next unpaused step
    gm->OnChange.Raise();
    Steps(1);
    EXPECT_LT(Y(*bar), bar->targetY);
    gm->OnPause.Raise();
    float sinking = Y(*bar);
    Steps(5);
    EXPECT_NEAR(sinking - Y(*bar), 1.0f, 1e-3) << "five more sinking steps in the pause";
}

TEST_F(GuardTest, TheBigPaddleFollowsTheFingerWhileItHoldsAndALostLifeEndsIt) {
    gm->position = {2, 0};
    big->Open(7);
    StepUntilRaised(*big);
    EXPECT_EQ(big->object().position(), Vec2(2, big->targetY));
    gm->position = {-1.5f, 0};
    Steps(1);
    EXPECT_FLOAT_EQ(big->object().position().x, -1.5f);
    EXPECT_EQ(bar->object().position().x, 0) << "the guard bar stays centred";

    for (auto& ball : balls->children()) engine.Destroy(*ball);
    Steps(2);  // the manager sees no ball: a life is spent
    EXPECT_EQ(player().can, 2);
    EXPECT_LE(big->duration, 0);
    EXPECT_LT(Y(*big), big->targetY) << "sinking from the next holding step";
    gm->position = {3, 0};
    Steps(3);
    EXPECT_FLOAT_EQ(big->object().position().x, -1.5f) << "no longer following";
}

TEST_F(GuardTest, TheBigPaddleThrowsABallOffByThePaddlesRuleWithTheGuardSoundTheBarBouncesItSilently) {
    struct Case {
        bool bigPaddle;
        Vec2 coming;
        double degrees;
        int sounds;
    };
    tahta->object().SetPosition({4, Tahta::Height});  // out of the way above the big paddle
    // Straight down 0.5 left of the big paddle's centre: 0.5 × 23 degrees left of straight up.
    // Coming down a little from the right, the guard bar reflects it as it came.
    for (const Case& c : {Case{true, {0, -8}, 101.5, 1}, Case{false, Vec2{-0.56f, -8}.Normalized() * 8, 94.004, 0}}) {
        Guard& g = c.bigPaddle ? *big : *bar;
        g.Open(10);
        StepUntilRaised(g);
        float x = g.object().position().x - 0.5f;
        Object& ball = AddBall({x, g.targetY + 1.5f}, c.coming);
        int sounds = Plays("Sounds/guard");
        for (int i = 0; i < 40 && VelocityOf(ball).y < 0; ++i) Steps(1);
        ASSERT_GT(VelocityOf(ball).y, 0) << (c.bigPaddle ? "big paddle" : "guard bar");
        EXPECT_NEAR(VelocityOf(ball).Length(), 8, 1e-3);
        EXPECT_NEAR(DegreesOf(VelocityOf(ball)), c.degrees, 0.01) << (c.bigPaddle ? "big paddle" : "guard bar");
        EXPECT_EQ(Plays("Sounds/guard") - sounds, c.sounds);
        engine.Destroy(ball);
        g.duration = 0;
        Steps(60);
    }
}

TEST_F(GuardTest, ABallMeetingTheBigPaddlesUndersideBouncesOffItAsOffThePaddle) {
    tahta->object().SetPosition({4, Tahta::Height});  // out of the way above the big paddle
    big->Open(10);
    StepUntilRaised(*big);
    struct Case {
        float offset;  // from the big paddle's centre, where the ball comes up
        Vec2 going;
    };
    for (const Case& c :
         {Case{0, {0, 8}}, Case{-1.2f, Vec2{0.6f, 8}.Normalized() * 8}, Case{1.5f, Vec2{-2, 8}.Normalized() * 8}}) {
        Vec2 from{big->object().position().x + c.offset, big->targetY - 1.5f};
        Object& ball = AddBall(from, c.going);
        Steps(30);
        EXPECT_LT(VelocityOf(ball).y, 0) << "offset " << c.offset << ": it bounced down";
        EXPECT_NEAR(VelocityOf(ball).Length(), 8, 1e-3) << "offset " << c.offset;
        EXPECT_LT(ball.position().y, big->targetY - 0.5f) << "offset " << c.offset << ": and left the underside";
        engine.Destroy(ball);
        Steps(1);
    }
}

TEST_F(GuardTest, TheGuardBarsEndsAndBeamReachTheSidesOfEveryScreen) {
    struct Case {
        int width, height;
    };
    for (const Case& c : {Case{1080, 1920}, Case{1080, 1440}, Case{1080, 2340}}) {
        engine.screen().Resize(c.width, c.height);
        Build();
        bar->Open(6);
        StepUntilRaised(*bar);
        float halfWidth = 10.f * c.width / c.height;  // the screen's half width in world units
        // 5.3 of the 5.625 on a 9:16 screen, in proportion on the others.
        EXPECT_NEAR(bar->right->position().x, halfWidth * 5.3f / 5.625f, 1e-4) << c.height;
        EXPECT_NEAR(bar->left->position().x, -halfWidth * 5.3f / 5.625f, 1e-4) << c.height;
        // The solid beam spans the field: rays straight down meet it near both ends and at the centre.
        for (float x : {-(halfWidth - 0.5f), 0.f, halfWidth - 0.5f}) {
            auto hit = engine.physics().Raycast({x, -7}, {0, -1}, 2);
            ASSERT_TRUE(hit) << x << " on " << c.height;
            EXPECT_EQ(hit->object->tag(), "guard");
        }
    }
}

}  // namespace
