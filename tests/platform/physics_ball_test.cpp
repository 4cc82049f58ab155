/*
 * Checks how circles bounce off and pass by boxes, by running fixed steps on small scenes and
 * reading back velocities and logged contacts. The box test follows a fast ball step by step and
 * works out where it crossed the block's line. The others aim a ball, run until an expected
 * contact or change of direction, and compare the outcome. Cases that share a test destroy their
 * objects and run one more step, because removal is deferred and leftovers would disturb the next
 * case.
 */
#include <cmath>
#include <vector>

#include "tests/platform/physics_scene.h"

namespace platform::testing {
namespace {

constexpr float thin = 0.05f;
constexpr float halfWidth = 3, halfHeight = 5;

// A ball at speed 8 in a box of thin walls with a thin block in the middle, for 1000 steps.
class BouncingBall : public PhysicsScene, public ::testing::WithParamInterface<float> {
protected:
    void SetUp() override {
        // The walls are centred on the box's edges, so a ball of radius 0.05 touches one with its
        // centre at 3 - 0.025 - 0.05 = 2.925.
        Block({-halfWidth, 0}, {thin, 2 * halfHeight}, "wall");
        Block({halfWidth, 0}, {thin, 2 * halfHeight}, "wall");
        Block({0, -halfHeight}, {2 * halfWidth, thin}, "wall");
        Block({0, halfHeight}, {2 * halfWidth, thin}, "wall");
        // Six high, the block reaches from -3 to 3 and leaves a gap of about two at each end for
        // the ball to pass.
        block = &Block({0, 0}, {thin, 6}, "block");
    }
    Object* block = nullptr;
};

TEST_P(BouncingBall, KeepsSpeedEightAndNeverTunnels) {
    const float radius = 0.05f;  // small enough to pass a thin block within one step without continuous collision
    float angle = GetParam() * 3.14159265f / 180;
    Object& ball = Ball({-1.5f, -2}, Vec2{std::cos(angle), std::sin(angle)} * 8, "top", radius);
    Vec2 before = ball.position();
    for (int step = 0; step < 1000; ++step) {
        engine.RunFixedStep();
        Vec2 now = ball.position();
        ASSERT_LT(std::abs(now.x), halfWidth) << "left the box at step " << step;
        ASSERT_LT(std::abs(now.y), halfHeight) << "left the box at step " << step;
        if ((before.x < 0) != (now.x < 0)) {  // crossed the block's line: only around its ends
            // The share of the step at which x was zero: from -0.1 to 0.06 it is 0.1 / 0.16 =
            // 0.625. The same share of the way in y gives the height of the crossing.
            float t = before.x / (before.x - now.x);
            float y = before.y + (now.y - before.y) * t;
            // Passing round an end keeps the centre a radius beyond it, at 3.05. The 0.02 allows
            // for the straight line drawn between two positions.
            ASSERT_GT(std::abs(y), 3 + radius - 0.02f) << "through the block at step " << step;
        }
        before = now;
    }
    EXPECT_NEAR(BodyOf(ball).velocity().Length(), 8, 0.08f);
    EXPECT_GT(Log(ball).Count("begin"), 15);
    // Without this a ball that hardly came near the block would pass the test too.
    EXPECT_GT(Log(*block).Count("begin"), 3) << "the ball should meet the block often";
}

INSTANTIATE_TEST_SUITE_P(Angles, BouncingBall, ::testing::Values(12.5f, 37.f, 71.f, 160.f));

TEST_F(PhysicsScene, AHitSlowerThanTheBounceThresholdSticksAndSlidesUnlessTheThresholdIsZero) {
    struct Case {
        float threshold, normalSpeedAfter;
    };
    for (Case c : {Case{1, 0}, Case{0, 0.5f}}) {
        Object& wall = Block({5, 0}, {0.2f, 40}, "wall");
        Object& ball = Ball({4, -5}, {0.5f, 7.98f});  // 0.5 into the wall: below the default threshold
        // With full bounciness and no friction the speed into the wall either comes back whole, as
        // -0.5, or is swallowed. Only the threshold decides which.
        ball.GetComponent<CircleShape>()->SetMaterial({.friction = 0, .bounciness = 1, .bounceThreshold = c.threshold});
        ASSERT_TRUE(RunUntil([&] { return Log(ball).Count("begin") > 0; }, 200));
        engine.RunFixedStep();
        EXPECT_NEAR(BodyOf(ball).velocity().x, -c.normalSpeedAfter, 0.02f) << "threshold " << c.threshold;
        engine.Destroy(ball);
        engine.Destroy(wall);
        engine.RunFixedStep();
    }
}

TEST_F(PhysicsScene, EdgeToEdgeBoxesBounceACircleAsOneFaceButALoneCornerStillDeflects) {
    const Vec2 size{1, 0.5f};
    const float r = 0.15f, skin = 0.01f;
    struct Case {
        const char* what;
        float offset;  // of the impact from the corner at x = 0.5 along the top face
        bool mirror;
    };
    // Within about 0.07 of the seam the circle reaches the trailing box's corner as well.
    const Case cases[] = {{"left of the seam", -0.05f, true},
                          {"just left of it", -0.02f, true},
                          {"just right of it", 0.02f, true},
                          {"right of the seam", 0.05f, true},
                          {"past a lone box's corner", 0.03f, false}};
    for (const Case& c : cases) {
        std::vector<Object*> boxes{&Block({0, 0}, size)};
        if (c.mirror) boxes.push_back(&Block({1, 0}, size));  // its neighbour continues the top face
        // The circle's centre at the moment of impact: half the box height, the radius and the
        // skin make 0.25 + 0.15 + 0.01 = 0.41. The ball starts 1.2 back along its path.
        Vec2 in = Vec2{0.6f, -0.8f}, impact{0.5f + c.offset, 0.25f + r + skin};
        Object& ball = Ball(impact - in * 1.2f, in * 8, "top", r);
        ASSERT_TRUE(RunUntil([&] { return BodyOf(ball).velocity().y > 0; }, 30)) << c.what;
        engine.RunFixedStep();
        Vec2 out = BodyOf(ball).velocity().Normalized();
        // The angle in degrees between the path taken and the mirrored direction (0.6, 0.8), from
        // their cross and dot products. A ball leaving straight up would be about 37 degrees off.
        float off = std::abs(std::atan2(out.x * 0.8f - out.y * 0.6f, out.x * 0.6f + out.y * 0.8f)) * 180 / 3.14159265f;
        if (c.mirror)
            EXPECT_LT(off, 0.5f) << c.what;
        else
            EXPECT_GT(off, 5) << c.what << ": a corner is not a face";
        engine.Destroy(ball);
        for (Object* box : boxes) engine.Destroy(*box);
        engine.RunFixedStep();
    }
}

TEST_F(PhysicsScene, ShapesOfOneCollisionGroupPassThroughEachOther) {
    Block({0, 3}, {6, 0.1f}, "wall");
    Object& a = Ball({0, 0}, {0, 8});
    Object& b = Ball({0, 2}, {0, -8});
    Object& other = Ball({2, 0}, {0, 8});
    // The same head-on meeting as a and b, but this ball keeps its default group while the other
    // gets group 2.
    Object& crossing = Ball({2, 2}, {0, -8});
    for (Object* ball : {&a, &b}) ball->GetComponent<CircleShape>()->SetCollisionGroup(1);
    other.GetComponent<CircleShape>()->SetCollisionGroup(2);

    // To reach the wall at y = 3, a has to go right through b, which starts above it on the same
    // line.
    ASSERT_TRUE(RunUntil([&] { return Log(a).Count("begin") >= 1; }, 50));
    EXPECT_EQ(Log(a).Count("begin"), 1) << "the ball of group 1 should meet only the wall";
    EXPECT_EQ(Log(a).First("begin")->otherTag, "wall");
    EXPECT_EQ(Log(b).Count("begin"), 0);
    EXPECT_EQ(Log(other).Count("begin"), 1) << "different groups still collide";
    EXPECT_EQ(Log(other).First("begin")->otherTag, "top");
    EXPECT_GE(Log(crossing).Count("begin"), 1);
}

}  // namespace
}  // namespace platform::testing
