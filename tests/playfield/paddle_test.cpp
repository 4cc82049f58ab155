/*
 * Checks the paddle `tahta` in its different states: aiming with a held ball, throwing balls off,
 * steering itself, following the finger and wearing a skin. SetUp leaves it aiming, so tests of
 * later play first call ThrowBall. The auto-play tests mostly lay out a small scene, call Auto
 * once and read the sign and size of the move, which shows the goal it chose. They park the first
 * ball at y = 3, above the middle, where auto-play does not pick it, and add a lower ball to be
 * played.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "level/ScreenHelper.h"
#include "platform/Log.h"
#include "tests/support/FieldFixture.h"

using namespace platform;

namespace {

// Degrees run counterclockwise from the right, so 90 is straight up and a ball flying down gives a
// negative angle.
double DegreesOf(Vec2 v) { return std::atan2(v.y, v.x) * 180 / 3.141592653589793; }

class PaddleTest : public testing_support::FieldFixture {
protected:
    void SetUp() override {
        BuildField();
        Steps(1);  // the paddle dresses and holds the first ball
    }
    // The field's first ball. Tests keep using this after the launch, when the ball is no longer
    // held.
    Object& heldBall() { return balls->child(0); }
    void PlacePaddle(float x) { tahta->object().SetPosition({x, Tahta::Height}); }
    void AutoPlay(bool on) { Client::Instance->Auto->autoisActive = on; }
};

// At x = 2.5 the ball leaves 30 degrees off the upright: 8 sin 30 = 4 and 8 cos 30 = 6.9282. The
// speed stays 8 whatever the angle.
TEST_F(PaddleTest, LaunchFollowsTheAimAngleOfThePaddlesPlace) {
    struct Case {
        float x;
        Vec2 velocity;
    };
    for (Case c : {Case{0, {0, 8}}, Case{2.5f, {4, 6.9282f}}, Case{-2.5f, {-4, 6.9282f}}}) {
        // ThrowBall ends the aiming, so each case has to start it again.
        tahta->StartAim();
        PlacePaddle(c.x);
        // The held ball takes its place above the paddle in this step, 0.5 over the paddle's y of
        // -6.
        Steps(1);
        EXPECT_FLOAT_EQ(heldBall().position().x, c.x);
        EXPECT_FLOAT_EQ(heldBall().position().y, -5.5f);
        tahta->ThrowBall();
        EXPECT_FALSE(tahta->isAimable);
        EXPECT_NEAR(VelocityOf(heldBall()).x, c.velocity.x, 1e-4) << "x = " << c.x;
        EXPECT_NEAR(VelocityOf(heldBall()).y, c.velocity.y, 1e-4) << "x = " << c.x;
        EXPECT_FALSE(tahta->aim->activeSelf());
    }
}

TEST_F(PaddleTest, AimDotsRiseFromTheBallAndMirrorAtTheSideLimit) {
    ASSERT_TRUE(tahta->isAimable);
    const Object& aim = *tahta->aim;
    ASSERT_GT(aim.childCount(), 2u);
    for (std::size_t k = 0; k < aim.childCount(); ++k) {
        EXPECT_NEAR(aim.child(k).position().x, 0, 1e-5);
        // With the paddle in the centre the dots go straight up: the first at -5.5 + 0.2 + 0.3 =
        // -5.0, the next at -4.7.
        EXPECT_NEAR(aim.child(k).position().y, -5.5f + 0.2f + 0.3f * (k + 1), 1e-4);
    }

    struct Case {
        int w, h;
        float paddleX, limit;  // the limit is 5.3 on 9:16, narrower by the screen's ratio to it
    };
    // On the taller screen the limit is 5.3 × 1920 / 2340 = 4.3487.
    for (Case c : {Case{1080, 1920, 3.5f, 5.3f}, Case{1080, 2340, 3.0f, 4.3487f}}) {
        engine.screen().Resize(c.w, c.h);
        PlacePaddle(c.paddleX);  // 48 degrees or so: the line reaches the side limit within a few dots
        Steps(1);
        // The child count stands for "none found"; the loop stops at the first dot beyond the
        // limit.
        std::size_t beyond = aim.childCount();
        for (std::size_t k = 0; k < aim.childCount() && beyond == aim.childCount(); ++k)
            if (std::fabs(aim.child(k).position().x) > c.limit) beyond = k;
        // The checks below read the dot after this one, so it has to exist.
        ASSERT_LT(beyond + 1, aim.childCount()) << "no dot passed the limit " << c.limit;
        EXPECT_LT(aim.child(beyond - 1).position().x, c.limit) << c.w << "x" << c.h;
        // Past the limit x shrinks while y keeps growing: the line is mirrored sideways and still
        // climbs.
        EXPECT_LT(aim.child(beyond + 1).position().x, aim.child(beyond).position().x);
        EXPECT_GT(aim.child(beyond + 1).position().y, aim.child(beyond).position().y);
    }
}

// The throw-off turns 23 degrees for each unit from the paddle's centre: an offset of 1 gives 90 -
// 23 = 67, -1 gives 113 and 0.5 gives 90 - 11.5 = 78.5. The angle the ball came in at has no part
// in it.
TEST_F(PaddleTest, ABallLeavesByWhereItStruckThePaddle) {
    // The paddle throws balls off only once it has stopped aiming.
    tahta->ThrowBall();
    struct Case {
        float offset;
        double degrees;
    };
    for (Case c : {Case{0, 90}, Case{1, 67}, Case{-1, 113}, Case{0.5f, 78.5}}) {
        Object& ball = AddBall({c.offset, -4}, {0, -8});
        for (int i = 0; i < 40 && VelocityOf(ball).y < 0; ++i) Steps(1);
        // One more step, so that the angle read is the one after the throw-off and not that of the
        // bare bounce.
        Steps(1);
        EXPECT_NEAR(DegreesOf(VelocityOf(ball)), c.degrees, 0.01) << "offset " << c.offset;
        EXPECT_NEAR(VelocityOf(ball).Length(), 8, 1e-4);
        engine.Destroy(ball);
    }
}

TEST_F(PaddleTest, ABallMeetingThePaddleFromBelowOnlyBounces) {
    tahta->ThrowBall();
    Object& ball = AddBall({1, -7}, {0, 8});  // past the paddle, coming up under its right half
    for (int i = 0; i < 20 && VelocityOf(ball).y > 0; ++i) Steps(1);
    Steps(1);
    EXPECT_LT(VelocityOf(ball).y, 0) << "not thrown up into the paddle again";
    // A plain mirror would send the ball straight down at -90; the minimum angle from the axes
    // turns it to -75. A throw-off at this offset would have sent it up at 67.
    EXPECT_NEAR(std::fabs(DegreesOf(VelocityOf(ball))), 75, 0.01) << "a bounce, 15 degrees off the upright";
}

TEST_F(PaddleTest, ABallTouchingTheAimingPaddleIsNotThrownOff) {
    ASSERT_TRUE(tahta->isAimable);
    Object& ball = AddBall({1, -4}, {0, -8});
    for (int i = 0; i < 40 && VelocityOf(ball).y < 0; ++i) Steps(1);
    // Only the physics bounce: straight back up, not the 67 degrees of a throw-off.
    EXPECT_NEAR(DegreesOf(VelocityOf(ball)), 90, 0.01);
}

TEST_F(PaddleTest, AutoPlayWalksToTheCentreWhenNoBallIsBelowTheMiddle) {
    tahta->ThrowBall();
    heldBall().SetPosition({0, 3});
    PlacePaddle(1);
    float previous = 1;
    // Six strides of 0.15 bring the paddle from 1 to 0.1. What remains is shorter than a stride,
    // so the seventh call leaves it there.
    for (int i = 0; i < 6; ++i) {
        tahta->Auto();
        EXPECT_NEAR(previous - tahta->object().position().x, 0.15f, 1e-5);
        previous = tahta->object().position().x;
    }
    tahta->Auto();
    EXPECT_NEAR(tahta->object().position().x, 0.1f, 1e-5);  // within 0.15: it stays
}

TEST_F(PaddleTest, AutoPlayAimsTheLowestBallAtTheLowestTargetOfOneParent) {
    tahta->ThrowBall();
    heldBall().SetPosition({0, 3});  // above the middle: not chosen
    AddBall({0, -3}).SetActive(true);
    // A target to the right makes the paddle go left, so the ball strikes right of its centre.
    struct Case {
        const char* what;
        bool block, boss, target;
        float move;
    };
    // The second case puts the target lower than the boss, at -2 against -1, and still expects the
    // boss: one parent is chosen first, and the lowest object is looked for within it. The first
    // case shows a boss in sight going before blocks.
    for (Case c : {Case{"block on the right, boss in sight on the left: the boss is the goal", true, true, false, +0.16f},
                   Case{"boss on the left, lower target on the right", false, true, true, +0.16f},
                   Case{"target on the right only", false, false, true, -0.16f}}) {
        for (Object* parent : {blocks, bosses, targets})
            for (auto& child : parent->children()) engine.Destroy(*child);
        // Lets the previous case's objects go before the new ones are placed.
        Steps(1);
        if (c.block) AddBox("block", {3, 2}, {1, 0.5f}, blocks);
        if (c.boss) AddBox("boss", {-3, -1}, {1, 1}, bosses);
        if (c.target) AddBox("target", {3, -2}, {1, 1}, targets);
        PlacePaddle(0);
        tahta->Auto();
        // One call moves the paddle by 0.16 towards the wanted place, so the sign tells which side
        // was aimed at.
        EXPECT_NEAR(tahta->object().position().x, c.move, 1e-5) << c.what;
    }
}

// Both cases have the same target on the right. With hits on record the paddle aims at it and goes
// left; after seven throws without a hit it goes the other way, to break out of a path that leads
// nowhere.
TEST_F(PaddleTest, AutoPlayVariesItsThrowOnlyWhenItsBallsKeepHittingNoTarget) {
    tahta->ThrowBall();
    heldBall().SetPosition({0, 3});
    struct Case {
        int hitsPerThrow;
        float move;  // aiming at the target on the right moves the paddle left
    };
    for (Case c : {Case{1, -0.16f}, Case{0, +0.16f}}) {
        // The paddle's record of earlier throws must not carry over from one case to the next.
        BuildField();
        Steps(1);
        tahta->ThrowBall();
        heldBall().SetPosition({0, 3});
        AddBox("target", {3, -2}, {1, 1}, targets);  // a hexagon level with its blocks gone
        for (int throwOff = 0; throwOff < 7; ++throwOff) {
            Object& ball = AddBall({0, -5}, {0, -8});
            // Set by hand before the ball reaches the paddle, so the throw-off finds this count
            // without a real flight past targets.
            BallOf(ball).targetHits = c.hitsPerThrow;  // what it hit on its way, hexagons included
            for (int i = 0; i < 20 && VelocityOf(ball).y < 0; ++i) Steps(1);
            ASSERT_GT(VelocityOf(ball).y, 0) << "thrown off";
            engine.Destroy(ball);
            Steps(1);
        }
        // The ball that Auto plays; the seven before it are destroyed.
        AddBall({0, -3});
        PlacePaddle(0);
        tahta->Auto();
        EXPECT_NEAR(tahta->object().position().x, c.move, 1e-5) << c.hitsPerThrow << " hits a throw";
    }
}

TEST_F(PaddleTest, AutoPlayLooksPastBlocksHiddenBehindAnUnbreakableOne) {
    tahta->ThrowBall();
    heldBall().SetPosition({0, 3});
    Object& ball = AddBall({0, -3});
    Object* shelf = nullptr;
    // The lowest block stands straight above the ball behind a shelf of unbreakable blocks:
    // aiming straight at it would bounce the ball between paddle and shelf for ever.
    struct Case {
        const char* what;
        float shelfWidth;
        float move;
    };
    // A bank shot at the block's image in the left wall sends the paddle right, so the ball
    // leaves up to the left.
    for (Case c : {Case{"a bank shot off the left wall round the shelf", 6, +0.16f},
                   Case{"no way round a shelf from wall to wall: the first throw aims straight", 11.25f, 0}}) {
        for (auto& child : blocks->children()) engine.Destroy(*child);
        // The shelf is not a child of `blocks`, so the loop above does not remove it.
        if (shelf) engine.Destroy(*shelf);
        Steps(1);
        // The step above moves the balls as well, so this one is put back to its starting place.
        ball.SetPosition({0, -3});
        AddBox("block", {0, 2}, {1, 0.5f}, blocks);
        // The field is 5.625 wide to each side. A shelf of 6 ends at -3 and 3 and leaves a gap at
        // both walls, while 11.25 closes the field completely.
        shelf = &AddBox("kirilmaz", {0, 0}, {c.shelfWidth, 0.5f});
        PlacePaddle(0);
        tahta->Auto();
        EXPECT_NEAR(tahta->object().position().x, c.move, 1e-5) << c.what;
    }
}

// A boss in the open is aimed at where it will be, not where it is: going right, it makes the
// paddle move left, as a target on the right would. With an unbreakable brick in between, the
// paddle turns to the block on the left.
TEST_F(PaddleTest, AutoPlayLeadsAPatrollingBossAndAimsAtBlocksOnlyWhenBricksShieldIt) {
    tahta->ThrowBall();
    heldBall().SetPosition({0, 3});
    AddBall({0, -3});
    AddBox("block", {-3, 1}, {1, 0.5f}, blocks);  // a block on the left, never in the way
    // A target to the right makes the paddle go left, so the ball strikes right of its centre.
    struct Case {
        const char* what;
        float bossX, bossSpeed;
        bool shielded;
        float move;
    };
    for (Case c : {Case{"a boss straight above, standing still", 0, 0, false, 0},
                   Case{"a boss straight above, going right: aim ahead of it", 0, 2, false, -0.16f},
                   Case{"a boss straight above, going left: aim ahead of it", 0, -2, false, +0.16f},
                   Case{"a boss behind a block: the lowest block instead", 0, 0, true, +0.16f}}) {
        for (auto& child : bosses->children()) engine.Destroy(*child);
        // The shield has no parent of its own to clear, so it is found again by its name.
        if (Object* shield = engine.Find("shield")) engine.Destroy(*shield);
        Steps(1);
        Object& boss = AddBox("boss", {c.bossX, 3}, {2, 2}, bosses);
        // The boss's speed comes from its body, so the box needs one even when it stands still.
        boss.AddComponent<Body>(BodyType::Kinematic).SetVelocity({c.bossSpeed, 0});
        if (c.shielded) AddBox("kirilmaz", {0, 0}, {1, 0.5f}).SetName("shield");
        PlacePaddle(0);
        tahta->Auto();
        EXPECT_NEAR(tahta->object().position().x, c.move, 1e-5) << c.what;
    }
}

TEST_F(PaddleTest, AutoPlayShootsAtAMobThatStandsInTheWayAheadOfIt) {
    tahta->ThrowBall();
    heldBall().SetPosition({0, 3});
    AddBall({0, -3});
    AddBox("block", {0, 5}, {1, 0.5f}, blocks);  // straight above the ball
    struct Case {
        const char* what;
        Vec2 mob, velocity;
        float move;
    };
    // The ball's way runs up x = 0. A mob 0.7 wide at 0.3 covers -0.05 to 0.65 and so blocks it,
    // while one at 2 begins at 1.65 and leaves it free.
    for (Case c : {Case{"a mob beside the way: the block", {2, 1}, {0, 0}, 0},
                   Case{"a mob standing half in the way: at the mob", {0.3f, 1}, {0, 0}, -0.16f},
                   Case{"a mob in the way, going right: ahead of it", {0, 1}, {2, 0}, -0.16f},
                   Case{"a mob in the way, going left: ahead of it", {0, 1}, {-2, 0}, +0.16f}}) {
        if (Object* old = engine.Find("mob")) engine.Destroy(*old);
        Steps(1);
        Object& mob = AddBox("mob", c.mob, {0.7f, 0.7f});
        mob.AddComponent<Body>(BodyType::Kinematic).SetVelocity(c.velocity);
        PlacePaddle(0);
        tahta->Auto();
        EXPECT_NEAR(tahta->object().position().x, c.move, 1e-5) << c.what;
    }
}

TEST_F(PaddleTest, AutoPlayKeepsStillWhenTheWantedPlaceIsNear) {
    tahta->ThrowBall();
    heldBall().SetPosition({0, 3});
    AddBall({0, -3});
    AddBox("block", {0, 5}, {1, 0.5f}, blocks);  // straight above: wanted x is the ball's
    // The wanted place is 0, nearer than one stride, so the paddle must not move and jitter about
    // it.
    PlacePaddle(0.1f);
    tahta->Auto();
    EXPECT_FLOAT_EQ(tahta->object().position().x, 0.1f);
}

// Here auto-play is switched on and runs by itself within the steps, instead of being called
// directly.
TEST_F(PaddleTest, AutoPlayWaitsForNoFingerAndNoAiming) {
    AutoPlay(true);
    // Once the warm-up has passed, aiming is the one thing left that holds auto-play back.
    Steps(10);  // warm-up over, the ball still held
    PlacePaddle(2);
    Steps(1);
    EXPECT_FLOAT_EQ(tahta->object().position().x, 2) << "aiming";

    tahta->ThrowBall();
    heldBall().SetPosition({0, 3});
    // Stopped above the middle, the ball stays out of play, so the paddle's wish is to walk to the
    // centre.
    heldBall().GetComponent<Body>()->SetVelocity({});
    TouchAt({540, 1700});
    Steps(1);
    // Placed again after the touch has been taken in, so that the next step starts from a known x.
    PlacePaddle(2);
    Steps(1);
    EXPECT_FLOAT_EQ(tahta->object().position().x, 2) << "finger down";

    Lift();
    Steps(1);
    // One stride towards the centre: 2 - 0.15 = 1.85.
    EXPECT_NEAR(tahta->object().position().x, 1.85f, 1e-5) << "auto-play steers again";
}

TEST_F(PaddleTest, ThePaddleFollowsTheFingerEveryFrame) {
    Steps(6);  // the game manager's warm-up
    TouchAt({900, 1700});
    Frames(2);
    // Rules out a finger position near 0, where a paddle that never moved would pass as well.
    ASSERT_GT(gm->position.x, 1);
    EXPECT_FLOAT_EQ(tahta->object().position().x, gm->position.x);
    EXPECT_FLOAT_EQ(tahta->object().position().y, -6);
}

TEST_F(PaddleTest, SkinsSetTheShapeLightAndItsColours) {
    player().tahtaskin = {"main", "ymor", "mor"};
    struct Case {
        int slot;
        bool round;
        float lightY;
    };
    for (Case c : {Case{1, true, 0}, Case{2, false, -0.12f}}) {
        // Entry 1 of selectedobject is the paddle's: it picks the slot of tahtaskin to wear.
        player().selectedobject[1] = c.slot;
        // StartAct may be called again on a running paddle; it reads the profile anew, dresses the
        // paddle and starts the aiming.
        tahta->StartAct();
        const SpriteRenderer& light = *tahta->sprite;
        // The light's shape and height go together: "ymor" takes the round one at 0, "mor" the
        // square one at -0.12. Both share the same two colours.
        EXPECT_EQ(light.sprite, c.round ? tahta->yuvarlak : tahta->kare) << c.slot;
        EXPECT_FLOAT_EQ(light.object().localPosition().y, c.lightY);
        EXPECT_EQ(light.material.GetColor(Material::backgroundColor), Color::FromBytes(87, 0, 78));
        EXPECT_EQ(light.material.GetColor(Material::lightColor), Color::FromBytes(197, 2, 180));
        std::string skin = player().tahtaskin[c.slot];
        EXPECT_EQ(tahta->object().GetComponent<SpriteRenderer>()->sprite.path(), "Tahtalar/" + skin + "/" + skin);
        EXPECT_EQ(tahta->_armsSprite.size(), 6u);
        EXPECT_EQ(tahta->arms[0]->sprite, tahta->_armsSprite[0]);
        EXPECT_TRUE(tahta->isAimable);
    }
}

TEST_F(PaddleTest, AnUnknownSkinDrawsTheDefaultAndKeepsTheAim) {
    std::vector<std::string> lines;
    SetLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    Picture before = tahta->sprite->sprite;
    // Ends the aiming, so that isAimable being true below proves StartAct began it again despite
    // the unknown skin.
    tahta->ThrowBall();
    player().tahtaskin = {"ymavi", "nosuch"};
    player().selectedobject[1] = 1;
    tahta->StartAct();
    // The sink refers to the local `lines`, so it is removed before the checks and the end of the
    // test.
    SetLogSink({});
    EXPECT_EQ(tahta->sprite->sprite, before);  // the default skin, "main"
    EXPECT_TRUE(tahta->isAimable);
    EXPECT_TRUE(lines.empty());  // the profile's loading has logged the name
}

}  // namespace
