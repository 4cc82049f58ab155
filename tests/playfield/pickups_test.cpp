// Coins, skill pickups, bullets and laser beams: caught, frozen by the pause, flying out.
#include <gtest/gtest.h>

#include "platform/core/Template.h"
#include "playfield/Block.h"
#include "tests/support/FieldFixture.h"

using namespace platform;

namespace {

// Puts objects into a built field with its managers running, steps the engine by hand and reads
// back positions, velocities, tags and counters. SetUp prepares the field once per test; the test
// then adds its own walls, blocks or death area and drops a pickup or fires a shot. A step lasts
// 0.02 s, so a speed divided by 50 is the distance covered per step, and the step counts follow
// from that. Coins and shots get their starting velocity in their first step, so a test that wants
// another velocity steps once before setting it. Raising gm->OnPause freezes the field and
// gm->OnChange lets it run on.
class PickupsTest : public testing_support::FieldFixture {
protected:
    void SetUp() override {
        BuildField();
        AddManagers();
        Steps(6);  // the game manager's warm-up; the paddle holds the first ball
        gm->firstTime = false;
    }
    Object& Drop(const char* path, Vec2 at) { return engine.Instantiate(*Templates::Find(path), at, 0); }
    Object& Coin(Vec2 at) { return Drop("PaqeObj/Level/coin", at); }
    Body& BodyOf(Object& o) { return *o.GetComponent<Body>(); }
    /// Steps until `o` is gone (true) or `limit` steps have passed (false).
    bool StepUntilGone(Object& o, int limit) {
        // The Ref turns false once the object is destroyed, so the loop never has to touch o,
        // which may be dangling by then. The final check also counts an object that goes in the
        // very last step allowed.
        Ref<Object> alive = &o;
        for (int i = 0; i < limit && alive; ++i) Steps(1);
        return !alive;
    }
    // The argument can is the number of hit points: a block with 1 breaks at the first touch of a
    // beam, one with 3 needs three points of damage.
    Block& AddBlock(Vec2 at, int can) {
        Object& o = engine.Instantiate(BlockTemplate(), at, 0, blocks);
        Block& block = *o.GetComponent<Block>();
        block.Initialize("mavi", can, 1);
        return block;
    }
};

TEST_F(PickupsTest, ACoinCaughtByThePaddleCountsOnceWithOneSoundAndIsGone) {
    struct Case {
        const char* area;
        int counted;
    };
    // The death area lies at x 4, clear of the paddle at x 0, so each coin can meet only the one
    // it is dropped over.
    AddDeathArea({4, -9}, {2, 1});
    for (const Case& c : {Case{"tahta", 1}, Case{"death", 0}}) {
        // The std::string makes this compare the text; two const char pointers would be compared
        // by address.
        Vec2 below = c.area == std::string("tahta") ? Vec2{0, Tahta::Height} : Vec2{4, -9};
        Object& coin = Coin(below + Vec2{0, 1.5f});
        Steps(1);  // its own push
        // Replaces the random-looking sideways push with a straight fall. At 4 units per second a
        // step covers at least 0.08, so 40 steps make 3.2 units, ample for the 1.5 above the
        // target.
        BodyOf(coin).SetVelocity({0, -4});
        // Both counters are read afresh for each case, since the totals carry over from the coin
        // caught before.
        int coins = gm->Coin(), sounds = Plays("Sounds/coin");
        EXPECT_TRUE(StepUntilGone(coin, 40)) << c.area;
        EXPECT_EQ(gm->Coin(), coins + c.counted) << c.area;
        EXPECT_EQ(Plays("Sounds/coin"), sounds + c.counted) << c.area;
    }
}

TEST_F(PickupsTest, ACoinStartsWithAPushAndFallsUnderGravity) {
    Object& coin = Coin({4, 3});  // clear of the paddle
    Steps(1);
    Vec2 pushed = BodyOf(coin).velocity();
    EXPECT_GT(BodyOf(coin).gravityScale(), 0);
    EXPECT_LE(std::fabs(pushed.x), 3) << "a push of at most 30 across";
    Steps(60);  // not yet down at the paddle
    EXPECT_LT(BodyOf(coin).velocity().y, -3) << "it falls";
}

TEST_F(PickupsTest, ThePauseFreezesACoinInMidAirAndItFallsOnWithTheSameVelocity) {
    Object& coin = Coin({4, 3});
    Steps(20);
    Vec2 at = coin.position(), velocity = BodyOf(coin).velocity();
    gm->SetFakeTouch(false);  // no finger: the manager stays paused
    gm->OnPause.Raise();
    Steps(50);
    EXPECT_EQ(coin.position(), at);
    EXPECT_FALSE(BodyOf(coin).simulated());
    gm->OnChange.Raise();
    // Checked before the next step, so the handler itself must restore the velocity; a step of
    // gravity would already have changed it.
    EXPECT_EQ(BodyOf(coin).velocity(), velocity);
    Steps(1);
    EXPECT_NE(coin.position(), at);
}

TEST_F(PickupsTest, ACoinBeyondThePaddlesReachTurnsBackAndHeadsIn) {
    // A 9:16 screen without walls: the paddle reaches the screen's edges, -5.625 to 5.625.
    struct Case {
        float x, vx;
        std::vector<float> signs;  // of the horizontal velocity after each step
    };
    // The first two cases stand on either side of the edge at 5.625. From 7 at speed 0.5 a step
    // covers only 0.01, so the coin is still outside after three steps and must keep heading in;
    // merely negating the velocity each step would give alternating signs. The coin at -7 already
    // heads in and must not be turned.
    for (const Case& c : {Case{5.5f, 1, {1, 1, 1}}, Case{5.63f, 1, {-1, -1, -1}}, Case{-5.63f, -1, {1, 1, 1}},
                          Case{7, 0.5f, {-1, -1, -1}}, Case{-7, 0.5f, {1, 1, 1}}}) {
        Object& coin = Coin({c.x, 3});
        Steps(1);  // its push, then it is put back
        coin.SetPosition({c.x, 3});
        // Without gravity or vertical speed the coin stays at height 3, so only the sideways rule
        // acts on it.
        BodyOf(coin).SetGravityScale(0);
        BodyOf(coin).SetVelocity({c.vx, 0});
        std::vector<float> signs;
        for (std::size_t i = 0; i < c.signs.size(); ++i) {
            Steps(1);
            signs.push_back(BodyOf(coin).velocity().x > 0 ? 1.f : -1.f);
        }
        EXPECT_EQ(signs, c.signs) << "coin at " << c.x;
        engine.Destroy(coin);
    }
}

TEST_F(PickupsTest, APickupCaughtByThePaddleStartsItsSkillOnEveryBall) {
    for (Vec2 at : {Vec2{-2, 2}, Vec2{3, 1}}) AddBall(at, {0, 8});
    struct Case {
        const char* tag;
        const char* ballTag;
    };
    for (const Case& c : {Case{"9", "top"}, Case{"3", "fire"}}) {
        Object& pickup = Drop("PaqeObj/Level/skill", {0, -4.5f});
        // The tag selects the skill, so it is set before the pickup takes its first step. Tag "3"
        // turns the balls to "fire", while "top" is also the tag of a ball on which nothing was
        // started.
        pickup.SetTag(c.tag);
        EXPECT_TRUE(StepUntilGone(pickup, 200)) << c.tag;
        for (auto& ball : balls->children()) EXPECT_EQ(ball->tag(), c.ballTag) << "pickup " << c.tag;
    }
}

TEST_F(PickupsTest, APickupFallsSlowerThanACoinAndIsGoneInTheDeathArea) {
    AddDeathArea({0, -9.75f}, {12, 1.5f});
    Object& ball = AddBall({-2, 2}, {0, 8});
    Object& pickup = Drop("PaqeObj/Level/skill", {4, 3});
    pickup.SetTag("3");
    // Same height as the pickup and just as far from the middle, so the heights after 60 steps
    // compare the falls alone.
    Object& coin = Coin({-4, 3});
    Steps(60);
    EXPECT_GT(pickup.position().y, coin.position().y);
    EXPECT_TRUE(StepUntilGone(pickup, 400));
    EXPECT_EQ(ball.tag(), "top") << "missed: nothing started";
}

TEST_F(PickupsTest, ABulletThatMissesLeavesThroughTheTopWallAndIsGone) {
    // Centred on 8.5 and 1 high, the wall spans 8 to 9, which the bullet enters after about 40
    // steps of 0.2.
    AddBox("wall", {0, 8.5f}, {12, 1});
    Object& bullet = engine.Instantiate(BulletTemplate(), {1, 0}, 0);
    Steps(1);
    EXPECT_EQ(BodyOf(bullet).velocity(), Vec2(0, 10));
    Ref<Object> alive = &bullet;
    Steps(40);  // 8 units: inside the wall, not yet out of it
    ASSERT_TRUE(alive);
    EXPECT_GT(bullet.position().y, 8);
    EXPECT_TRUE(StepUntilGone(bullet, 20));
}

TEST_F(PickupsTest, ABeamBreaksAColumnOfOnePointBlocksAndFliesOn) {
    std::vector<Block*> column;
    for (int row = 0; row < 6; ++row) column.push_back(&AddBlock({0, 1.f + row * 0.5f}, 1));
    Block& strong = AddBlock({2, 3}, 3);  // one beam: a point on entry and one per step it overlaps
    AddBox("wall", {0, 8.5f}, {12, 1});
    Object& beam = engine.Instantiate(LaserTemplate(), {0, -5}, 0);
    engine.Instantiate(LaserTemplate(), {2, -5}, 0);
    Steps(1);
    EXPECT_EQ(BodyOf(beam).velocity(), Vec2(0, 40));
    Ref<Object> alive = &beam;
    // Twelve steps of 0.8 carry the beam 9.6 units up from -5, past the top block at 3.5 but still
    // short of the wall at 8.
    Steps(12);
    // A broken block is switched off rather than destroyed, which is why the stored pointers can
    // still be read here.
    for (Block* block : column) EXPECT_FALSE(block->object().activeSelf());
    EXPECT_FALSE(strong.object().activeSelf());
    EXPECT_TRUE(alive) << "blocks do not stop it";
    EXPECT_TRUE(StepUntilGone(beam, 10)) << "out through the top wall";
}

TEST_F(PickupsTest, ShotsFreezeWithThePause) {
    Object& bullet = engine.Instantiate(BulletTemplate(), {1, 0}, 0);
    Object& beam = engine.Instantiate(LaserTemplate(), {-1, -5}, 0);
    Steps(1);
    gm->SetFakeTouch(false);
    gm->OnPause.Raise();
    Vec2 b = bullet.position(), l = beam.position();
    Steps(10);
    EXPECT_EQ(bullet.position(), b);
    EXPECT_EQ(beam.position(), l);
    gm->OnChange.Raise();
    Steps(1);
    // One step after the pause each shot has moved its full distance: 10 * 0.02 = 0.2 for the
    // bullet and 40 * 0.02 = 0.8 for the beam.
    EXPECT_NEAR(bullet.position().y, b.y + 0.2f, 1e-4);
    EXPECT_NEAR(beam.position().y, l.y + 0.8f, 1e-4);
}

}  // namespace
