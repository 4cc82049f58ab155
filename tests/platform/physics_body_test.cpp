/*
 * Runs the engine in fixed steps of 0.02 s and checks what bodies and their shapes do when they
 * are frozen, moved by code, copied, scaled, switched off or destroyed. The tests build objects
 * with the PhysicsScene helpers, run steps, then read positions, rays, body counts and the entries
 * gathered by EventLog components. A change made between steps is mostly checked after one more
 * step, because that is when rays and contacts follow it. Expected distances are speed times 0.02
 * times the number of steps.
 */
#include "platform/Log.h"
#include "platform/physics/PolygonShape.h"
#include "tests/platform/physics_scene.h"

namespace platform::testing {
namespace {

using PhysicsBodies = PhysicsScene;

// The body gets its velocity before it is frozen, so the test can tell a body that keeps its
// velocity from one that starts again at zero. The ball and the area are added after the freeze,
// so no contact exists that would have to end first.
TEST_F(PhysicsBodies, NotSimulatedBodyIsFrozenMeetsNothingAndResumesItsVelocity) {
    Object& frozen = Tagged("frozen", "mob", {0, 0});
    Body& body = frozen.AddComponent<Body>(BodyType::Dynamic);
    body.SetVelocity({1, 0});
    frozen.AddComponent<BoxShape>(Vec2{1, 1});
    frozen.AddComponent<EventLog>();
    body.SetSimulated(false);
    Object& ball = Ball({-3, 0}, {8, 0});
    Area({0, 0}, {3, 3}, "zone");

    engine.RunFixedSteps(50);  // gravity pulls, the ball flies through its place
    EXPECT_EQ(frozen.position(), Vec2(0, 0));
    EXPECT_EQ(body.velocity(), Vec2(1, 0));
    EXPECT_TRUE(Log(frozen).entries.empty());
    EXPECT_EQ(Log(ball).Count("begin"), 0);
    // 50 steps are 1 s, so a ball that nothing stops goes from -3 to about 5.
    EXPECT_GT(ball.position().x, 3);
    // Rays skip triggers unless hitTriggers is set and the ball is long past x = 0, so the frozen
    // box is the one thing this ray could still have met.
    EXPECT_FALSE(engine.physics().Raycast({0, 5}, {0, -1}, 10));

    body.SetSimulated(true);
    engine.RunFixedStep();
    // One step at the kept velocity: 1 * 0.02 = 0.02.
    EXPECT_NEAR(frozen.position().x, 0.02f, 1e-5);
    EXPECT_FLOAT_EQ(body.velocity().x, 1);
    EXPECT_NEAR(body.velocity().y, -9.81f * 0.02f, 1e-5);
    EXPECT_EQ(Log(frozen).Count("entered"), 1);  // back in the area it sat in
}

// The ball starts inside the area, so step 1 gives the entered entry and steps 2 and 3 an occupied
// entry each. Freezing the body ends the overlap in step 4, and the two steps after that must add
// nothing.
TEST_F(PhysicsBodies, ContactsEndWhenABodyIsFrozen) {
    Object& zone = Area({0, 0}, {3, 3}, "zone");
    Object& ball = Ball({0, 0}, {0, 0});
    engine.RunFixedSteps(3);
    BodyOf(ball).SetSimulated(false);
    engine.RunFixedSteps(3);
    EXPECT_EQ(Log(zone).Count("entered"), 1);
    EXPECT_EQ(Log(zone).Count("left"), 1);
    EXPECT_EQ(Log(zone).Count("occupied"), 2);
}

struct MovedCase {
    const char* name;
    bool hasBody;
    // Read only when hasBody is true, so it has no effect on the BodyLess case.
    BodyType type;
};

class MovedByCode : public PhysicsScene, public ::testing::WithParamInterface<MovedCase> {};

// A position and rotation set on the object must reach its shape in the physics world by the next
// step, whichever kind of body carries the shape. Rays check the new place and the old one, and
// the last two lines check that the step did not write an older pose back to the object.
TEST_P(MovedByCode, BodyFollowsItsObject) {
    Object& o = Tagged("moved", "box", {0, 0});
    // Without gravity a dynamic body stays exactly where it is put, so all four cases can share
    // the exact checks at the end.
    if (GetParam().hasBody) o.AddComponent<Body>(GetParam().type).SetGravityScale(0);
    o.AddComponent<BoxShape>(Vec2{2, 1});
    engine.RunFixedSteps(30);  // long enough for a resting body to fall asleep

    o.SetPosition({5, 3});
    o.SetRotation(90);
    engine.RunFixedStep();
    // The box is 2 wide and 1 high before the turn. Centred on y = 3 its lower edge would be at
    // 2.5, and at 90 degrees it is at 2, so the hit point shows that the rotation arrived as well
    // as the position.
    auto hit = engine.physics().Raycast({5, -5}, {0, 1}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &o);
    EXPECT_NEAR(hit->point.y, 2, 1e-3);  // the turned box is 2 high
    EXPECT_FALSE(engine.physics().Raycast({0, -5}, {0, 1}, 20));
    EXPECT_EQ(o.position(), Vec2(5, 3));
    EXPECT_EQ(o.rotation(), 90);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MovedByCode,
                         ::testing::Values(MovedCase{"BodyLess", false, BodyType::Static},
                                           MovedCase{"Static", true, BodyType::Static},
                                           MovedCase{"Kinematic", true, BodyType::Kinematic},
                                           MovedCase{"Dynamic", true, BodyType::Dynamic}),
                         [](const auto& info) { return std::string(info.param.name); });

// 60 steps are 1.2 s, more than the half second of rest after which Box2D puts a body to sleep. A
// sleeping body that was moved without being woken could miss the area, so the entry is expected
// in the very next step.
TEST_F(PhysicsBodies, TeleportedSleepingBodyWakesAndMeetsAreas) {
    Object& zone = Area({5, 0}, {1, 1}, "zone");
    Object& ball = Ball({0, 0}, {0, 0});
    engine.RunFixedSteps(60);
    ball.SetPosition({5, 0});
    engine.RunFixedStep();
    EXPECT_EQ(Log(zone).Count("entered"), 1);
}

// The arm has a shape but no Body, so its shape joins the body of the parent. Contact hooks still
// go to the object that holds the shape, which is why the EventLog sits on the arm and the ball
// sees the tag of the arm. The two close in at 5 + 8 = 13 units per second over less than 3 units,
// well within the 50 steps allowed.
TEST_F(PhysicsBodies, ShapesOfAChildMoveWithTheParentsBody) {
    Object& parent = Tagged("paddle", "tahta", {0, 0});
    Body& body = parent.AddComponent<Body>(BodyType::Kinematic);
    Object& arm = engine.CreateObject("arm", &parent);
    arm.SetTag("arm");
    arm.SetLocalPosition({1, 0});
    auto& armShape = arm.AddComponent<BoxShape>(Vec2{0.5f, 0.5f});
    arm.AddComponent<EventLog>();
    body.SetVelocity({0, 5});
    Object& ball = Ball({1, 3}, {0, -8});

    ASSERT_TRUE(RunUntil([&] { return Log(ball).Count("begin") > 0; }, 50));
    EXPECT_EQ(armShape.body(), &body);
    EXPECT_EQ(engine.physics().bodyCount(), 2u);  // the paddle and the ball
    EXPECT_EQ(Log(ball).First("begin")->otherTag, "arm");
    EXPECT_EQ(Log(arm).Count("begin"), 1);
    EXPECT_GT(parent.position().y, 0);
    // The parent moves straight up, so the child keeps its offset of 1 in x.
    EXPECT_EQ(arm.position().x, 1);
}

// Shapes built before there is a Body stand on a static body of their own and report nullptr from
// body(). Adding the Body must move the shapes of the object and of its children over at once,
// without waiting for a step.
TEST_F(PhysicsBodies, BodyAddedAfterItsShapesTakesThemOver) {
    Object& o = Tagged("coin", "coin", {0, 0});
    auto& shape = o.AddComponent<CircleShape>(0.5f);
    Object& child = engine.CreateObject("rim", &o);
    auto& rim = child.AddComponent<BoxShape>(Vec2{0.2f, 0.2f}, Vec2{1, 0});
    ASSERT_TRUE(shape.isBuilt());
    EXPECT_EQ(shape.body(), nullptr);
    EXPECT_EQ(engine.physics().bodyCount(), 1u);  // the coin and its rim share one static body

    Body& body = o.AddComponent<Body>();
    EXPECT_EQ(shape.body(), &body);
    EXPECT_EQ(rim.body(), &body);
    EXPECT_EQ(engine.physics().bodyCount(), 1u);  // the static one went with its last shape
    // Circle area 3.14159 * 0.5 * 0.5 = 0.785 plus rim area 0.2 * 0.2 = 0.04, at a density of 1,
    // gives about 0.825. A rim left behind would show up as missing mass.
    EXPECT_NEAR(body.mass(), 3.14159f * 0.25f + 0.04f, 1e-3);
    engine.RunFixedSteps(5);
    EXPECT_LT(o.position().y, 0);
    // At x = 1 the ray passes the coin, which ends at x = 0.5, and meets the rim, which spans 0.9
    // to 1.1. The hit names the child that owns the shape, not the object that owns the body.
    auto hit = engine.physics().Raycast({1, 5}, {0, -1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &child);
}

// A block and the trigger area of its child stand on one static body; each part still sits,
// moves, switches off and goes on its own.
TEST_F(PhysicsBodies, StaticShapesOfAnObjectAndItsChildrenShareOneBody) {
    Object& block = Block({0, 2}, {2, 0.5f});
    Object& area = engine.CreateObject("area", &block);
    area.SetTag("kutu");
    area.SetLocalPosition({1.5f, 0});
    area.AddComponent<BoxShape>(Vec2{0.5f, 0.5f}).SetTrigger(true);
    area.AddComponent<EventLog>();
    Block({5, 5}, {1, 1}, "other");
    engine.RunFixedStep();
    EXPECT_EQ(engine.physics().bodyCount(), 2u);  // one for the block and its area, one for the other

    // Finds the topmost shape at a given x, triggers included. Balls are tagged "top" by default
    // and are ignored, so the ball added later cannot hide the area.
    auto hitAt = [&](float x) {
        RaycastOptions options;
        options.hitTriggers = true;
        options.ignoredTags = {"top"};
        auto hit = engine.physics().Raycast({x, 5}, {0, -1}, 10, options);
        return hit ? hit->object : nullptr;
    };
    // The block covers x from -1 to 1 and the area x from 1.25 to 1.75, so each of these rays can
    // meet just one of them.
    EXPECT_EQ(hitAt(0), &block);
    EXPECT_EQ(hitAt(1.5f), &area);
    // Both parts are 0.5 high and centred on y = 2, so the top is at 2.25. After the move to y = 1
    // it is at 1.25.
    EXPECT_NEAR(engine.physics()
                    .Raycast({1.5f, 5}, {0, -1}, 10, {.caster = nullptr, .hitTriggers = true, .ignoredTags = {}, .accept = {}})
                    ->point.y,
                2.25f, 1e-5);

    // Moved by code between steps, both follow at the next step; then the area alone.
    block.SetPosition({0, 1});
    engine.RunFixedStep();
    EXPECT_EQ(hitAt(0), &block);
    EXPECT_NEAR(engine.physics()
                    .Raycast({1.5f, 5}, {0, -1}, 10, {.caster = nullptr, .hitTriggers = true, .ignoredTags = {}, .accept = {}})
                    ->point.y,
                1.25f, 1e-5);
    area.SetLocalPosition({-1.5f, 0});
    engine.RunFixedStep();
    EXPECT_EQ(hitAt(1.5f), nullptr);
    EXPECT_EQ(hitAt(-1.5f), &area);

    // The block's own box switched off (a plain write) leaves the area standing.
    block.GetComponent<BoxShape>()->enabled = false;
    engine.RunFixedStep();
    EXPECT_EQ(hitAt(0), nullptr);
    EXPECT_EQ(hitAt(-1.5f), &area);
    // The area still has to report overlaps after the box it shares a body with was switched off,
    // so a ball is sent up into it from below.
    Object& ball = Ball({-1.5f, -1}, {0, 8});
    ASSERT_TRUE(RunUntil([&] { return Log(ball).Count("entered") > 0; }, 50));
    EXPECT_EQ(Log(ball).First("entered")->otherTag, "kutu");

    // Destroying the block takes its child along, so the shared body loses its last shapes and
    // goes too.
    engine.Destroy(block);
    engine.RunFixedStep();
    EXPECT_EQ(hitAt(-1.5f), nullptr);
    EXPECT_EQ(engine.physics().bodyCount(), 2u);  // the other block and the ball
}

// A force is used up by the step that follows it, while an impulse changes the velocity without
// any step. Gravity is off so that nothing else adds to the velocity.
TEST_F(PhysicsBodies, ForceActsThroughOneStepAndImpulseAtOnce) {
    engine.physics().SetGravity({0, 0});
    Object& o = Tagged("coin", "coin", {0, 0});
    Body& body = o.AddComponent<Body>();
    // An area of 1 * 1 at density 2 gives a mass of 2.
    o.AddComponent<BoxShape>(Vec2{1, 1}).SetDensity(2);
    ASSERT_FLOAT_EQ(body.mass(), 2);

    body.AddForce({10, 0});
    engine.RunFixedStep();
    // 10 / 2 * 0.02 = 0.1. The second step must leave it at 0.1, because a force that was kept
    // would make it 0.2.
    EXPECT_NEAR(body.velocity().x, 10 / 2.f * 0.02f, 1e-6);
    engine.RunFixedStep();
    EXPECT_NEAR(body.velocity().x, 0.1f, 1e-6);

    body.AddImpulse({0, 4});
    EXPECT_NEAR(body.velocity().y, 2, 1e-6);
}

class GravityScale : public PhysicsScene, public ::testing::WithParamInterface<float> {};

// 10 steps are 0.2 s, so a scale of 2.5 gives -9.81 * 2.5 * 0.2 = -4.905, and a scale of 0 leaves
// the body at rest.
TEST_P(GravityScale, FallsByScaledDefaultGravity) {
    EXPECT_EQ(engine.physics().gravity(), Vec2(0, -9.81f));
    Object& o = Tagged("pickup", "3", {0, 0});
    Body& body = o.AddComponent<Body>();
    body.SetGravityScale(GetParam());
    o.AddComponent<CircleShape>(0.2f);
    engine.RunFixedSteps(10);
    EXPECT_NEAR(body.velocity().y, -9.81f * GetParam() * 0.2f, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Scales, GravityScale, ::testing::Values(0.f, 1.f, 2.5f));

// Ways to take a shape out of the world: through its object, through its setter, or by a plain
// write to its field, which makes no call the engine could react to at that moment.
enum class Removal { Deactivated, ShapeDisabled, EnabledFieldCleared };

class TakenOut : public PhysicsScene, public ::testing::WithParamInterface<Removal> {};

TEST_P(TakenOut, ShapeTakesNoPartUntilBack) {
    Object& block = Block({0, 0}, {0.5f, 4});
    auto& shape = *block.GetComponent<BoxShape>();
    auto takeOut = [&](bool out) {
        switch (GetParam()) {
            case Removal::Deactivated: block.SetActive(!out); break;
            case Removal::ShapeDisabled: shape.SetEnabled(!out); break;
            case Removal::EnabledFieldCleared: shape.enabled = !out; break;
        }
    };
    takeOut(true);
    Object& ball = Ball({-2, 0}, {8, 0});
    engine.RunFixedSteps(40);
    EXPECT_GT(ball.position().x, 2);
    EXPECT_EQ(Log(ball).Count("begin"), 0);

    takeOut(false);
    BodyOf(ball).SetVelocity({-8, 0});
    ASSERT_TRUE(RunUntil([&] { return Log(ball).Count("begin") > 0; }, 40));
    EXPECT_GT(ball.position().x, 0);
    EXPECT_GT(BodyOf(ball).velocity().x, 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, TakenOut,
                         ::testing::Values(Removal::Deactivated, Removal::ShapeDisabled, Removal::EnabledFieldCleared));

// The steps run while the ball is inactive must not count: 10 active steps at 8 give 8 * 0.2 =
// 1.6.
TEST_F(PhysicsBodies, InactiveBodyStaysPutAndKeepsItsVelocity) {
    Object& ball = Ball({0, 0}, {8, 0});
    ball.SetActive(false);
    engine.RunFixedSteps(10);
    EXPECT_EQ(ball.position(), Vec2(0, 0));
    ball.SetActive(true);
    engine.RunFixedSteps(10);
    EXPECT_NEAR(ball.position().x, 1.6f, 1e-4);
}

TEST_F(PhysicsBodies, CopyOfALiveBallMovesOnWithItsVelocity) {
    Object& ball = Ball({0, 0}, {8, 0});
    engine.RunFixedSteps(5);
    // Differs from the velocity the ball was created with, so the copy can only pass by taking
    // over the current one.
    BodyOf(ball).SetVelocity({0, 8});
    Object& copy = engine.Instantiate(ball, Vec2{3, 0}, 0);
    EXPECT_EQ(BodyOf(copy).velocity(), Vec2(0, 8));
    engine.RunFixedSteps(10);
    EXPECT_NEAR(copy.position().y, 1.6f, 1e-4);
    EXPECT_EQ(copy.position().x, 3);
    EXPECT_EQ(engine.physics().bodyCount(), 2u);
}

// The radius is 0.5, so a scale of 2 makes it 1 and the ray from x = 3 meets it after 2 units. The
// second scale gives a radius of 0.65 and shows that a shape already built is scaled again.
TEST_F(PhysicsBodies, ObjectScaleScalesShapesAlsoWhenItChanges) {
    Object& ball = Ball({0, 0}, {0, 0}, "top", 0.5f);
    ball.SetLocalScale({2, 2});
    engine.RunFixedStep();
    auto hit = engine.physics().Raycast({3, 0}, {-1, 0}, 5);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 2, 1e-4);

    ball.SetLocalScale({1.3f, 1.3f});
    engine.RunFixedStep();
    hit = engine.physics().Raycast({3, 0}, {-1, 0}, 5);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 3 - 0.65f, 1e-4);
}

// A shape that changes size must not lose its overlaps. The ball enters in the first step after it
// is added, and the three steps that follow report it as occupied; a lost overlap would add a left
// or a second entered entry.
TEST_F(PhysicsBodies, GrowingShapeKeepsItsContacts) {
    Object& zone = Area({0, 0}, {2, 2}, "zone");
    engine.RunFixedStep();
    Ball({0, 0}, {0, 0});
    engine.RunFixedSteps(2);
    zone.SetLocalScale({1.5f, 1.5f});
    engine.RunFixedSteps(2);
    EXPECT_EQ(Log(zone).Count("entered"), 1);
    EXPECT_EQ(Log(zone).Count("left"), 0);
    EXPECT_EQ(Log(zone).Count("occupied"), 3);
}

// The three points of flat lie on one line, two has too few points, and squashed is scaled to zero
// width. Just one error is expected, the one that names "two"; the others stay unbuilt without
// one.
TEST_F(PhysicsBodies, ShapesWithoutAreaTakeNoPartAndDoNotStopTheGame) {
    std::vector<std::string> errors;
    SetLogSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    Object& flat = Tagged("flat", "block", {0, 0});
    flat.AddComponent<Body>();
    flat.AddComponent<PolygonShape>(std::vector<Vec2>{{0, 0}, {1, 0}, {2, 0}});
    Object& two = Tagged("two", "block", {0, 2});
    two.AddComponent<PolygonShape>(std::vector<Vec2>{{0, 0}, {1, 0}});
    Object& squashed = Block({0, 4}, {1, 1});
    squashed.SetLocalScale({0, 1});
    Object& triangle = Tagged("triangle", "block", {0, 6});
    triangle.AddComponent<PolygonShape>(std::vector<Vec2>{{-1, -1}, {1, -1}, {0, 1}});
    engine.RunFixedSteps(3);
    // The sink writes to the local vector, so it has to be taken off before the function returns,
    // and before the ASSERT lines that can return early.
    SetLogSink({});

    EXPECT_FALSE(flat.GetComponent<PolygonShape>()->isBuilt());
    EXPECT_FALSE(two.GetComponent<PolygonShape>()->isBuilt());
    EXPECT_FALSE(squashed.GetComponent<BoxShape>()->isBuilt());
    EXPECT_TRUE(triangle.GetComponent<PolygonShape>()->isBuilt());
    ASSERT_EQ(errors.size(), 1u);  // once, not every step
    EXPECT_NE(errors[0].find("\"two\""), std::string::npos);
    auto hit = engine.physics().Raycast({0, 10}, {0, -1}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &triangle);
}

// Loading an empty scene has to remove the bodies of the scene before it. The last two steps have
// no expectation of their own: they show that stepping still works once those bodies are gone.
TEST_F(PhysicsBodies, SceneLoadTakesTheBodiesAway) {
    engine.LoadSceneNow([this](Engine&) {
        Ball({0, 0}, {8, 0});
        Block({3, 0}, {1, 1});
    });
    engine.RunFixedSteps(2);
    EXPECT_EQ(engine.physics().bodyCount(), 2u);
    engine.LoadSceneNow([](Engine&) {});
    EXPECT_EQ(engine.physics().bodyCount(), 0u);
    engine.RunFixedSteps(2);
}

}  // namespace
}  // namespace platform::testing
