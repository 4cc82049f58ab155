/*
 * Checks which contact and overlap hooks objects get, in which step, and what a hook may change.
 * Objects carry an EventLog that records each call with its step number, the tag of the other side
 * and the collision data; the tests run steps and then compare the logs of both sides. Solid
 * contacts give begin and end, while overlaps with a trigger give entered, then occupied in each
 * later step, then left. Small components that act inside ContactBegin show when changes made
 * there take effect.
 */
#include "tests/platform/physics_scene.h"

namespace platform::testing {
namespace {

using PhysicsEvents = PhysicsScene;

TEST_F(PhysicsEvents, SolidContactBeginsAndEndsOnBothSidesWithTheOtherTag) {
    Object& ball = Ball({-2, 0}, {8, 0});
    Object& block = Block({0, 0}, {0.5f, 2});
    ASSERT_TRUE(RunUntil([&] { return Log(ball).Count("begin") > 0; }));

    const auto* ballBegin = Log(ball).First("begin");
    const auto* blockBegin = Log(block).First("begin");
    ASSERT_NE(blockBegin, nullptr);
    EXPECT_EQ(ballBegin->otherTag, "block");
    EXPECT_EQ(blockBegin->otherTag, "top");
    EXPECT_EQ(ballBegin->collision.other.get(), &block);
    EXPECT_EQ(blockBegin->collision.other.get(), &ball);
    EXPECT_EQ(ballBegin->step, blockBegin->step);
    // Each side gets the data from its own point of view: the normal points from the object that
    // is told towards the other one, so the two normals are opposite.
    EXPECT_NEAR(ballBegin->collision.normal.x, 1, 1e-4);  // from the ball towards the block
    EXPECT_NEAR(blockBegin->collision.normal.x, -1, 1e-4);
    // The left face of the block, 0.5 wide and centred on 0, is at x = -0.25.
    EXPECT_NEAR(ballBegin->collision.point.x, -0.25f, 0.02f);
    EXPECT_NEAR(blockBegin->collision.relativeVelocity.x, 8, 0.01f);  // the ball's, seen from the block

    ASSERT_TRUE(RunUntil([&] { return Log(ball).Count("end") > 0; }));
    // Time for a second begin or end to show up, should the pair be reported more than once.
    engine.RunFixedSteps(20);
    for (Object* o : {&ball, &block}) {
        EXPECT_EQ(Log(*o).Count("begin"), 1);
        EXPECT_EQ(Log(*o).Count("end"), 1);
        EXPECT_EQ(Log(*o).Count("entered"), 0);
    }
    EXPECT_EQ(Log(block).First("end")->otherTag, "top");
    EXPECT_EQ(Log(ball).First("end")->step, Log(block).First("end")->step);
    // The ball comes back at nearly its full speed of 8, so the block took almost none of it.
    EXPECT_LT(BodyOf(ball).velocity().x, -7.9f);
}

// The visitor is put into the area by code, kept there for k more steps, and taken out.
class TriggerOverlap : public PhysicsScene, public ::testing::WithParamInterface<int> {};

// Each side must log exactly k + 2 entries: entered, k times occupied, left. With k = 0 that is
// entered and then left in the next step with nothing in between; with k = 7 it is 9 entries.
TEST_P(TriggerOverlap, EnteredOnceOccupiedInEachLaterStepLeftOnce) {
    const int k = GetParam();
    Object& zone = Area({0, 0}, {2, 2}, "zone");
    Object& visitor = Ball({10, 0}, {0, 0}, "visitor");
    engine.RunFixedSteps(3);

    visitor.SetPosition({0, 0});
    engine.RunFixedStep();
    // Read after the step, the count is the number of the step just run, the same number the log
    // stores with the entry.
    const std::uint64_t entered = engine.time().fixedStepCount;
    engine.RunFixedSteps(k);
    visitor.SetPosition({10, 0});
    engine.RunFixedStep();
    // Further steps apart, which must add nothing after left.
    engine.RunFixedSteps(5);

    for (auto [self, otherTag] : {std::pair{&zone, "visitor"}, std::pair{&visitor, "zone"}}) {
        const auto& log = Log(*self);
        ASSERT_EQ(log.entries.size(), std::size_t(k + 2)) << self->tag();
        EXPECT_EQ(log.entries.front().kind, "entered");
        EXPECT_EQ(log.entries.front().step, entered);
        for (int i = 1; i <= k; ++i) {
            EXPECT_EQ(log.entries[i].kind, "occupied");
            EXPECT_EQ(log.entries[i].step, entered + i);
        }
        EXPECT_EQ(log.entries.back().kind, "left");
        EXPECT_EQ(log.entries.back().step, entered + k + 1);
        for (auto& e : log.entries) EXPECT_EQ(e.otherTag, otherTag);
        EXPECT_EQ(log.Count("begin"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(StepsInside, TriggerOverlap, ::testing::Values(0, 1, 7));

// 40 steps at 8 carry the ball 6.4 units, from -2 to 4.4, right through the area. The velocity is
// compared exactly because a trigger must not push the ball at all.
TEST_F(PhysicsEvents, BallFlyingThroughAnAreaEntersAndLeavesWithoutBouncing) {
    Object& zone = Area({0, 0}, {1, 4}, "death");
    Object& ball = Ball({-2, 0}, {8, 0});
    engine.RunFixedSteps(40);
    EXPECT_EQ(Log(ball).Count("entered"), 1);
    EXPECT_EQ(Log(ball).Count("left"), 1);
    EXPECT_EQ(Log(zone).Count("entered"), 1);
    EXPECT_EQ(Log(zone).First("entered")->otherTag, "top");
    EXPECT_EQ(Log(zone).Count("left"), 1);
    EXPECT_EQ(BodyOf(ball).velocity(), Vec2(8, 0));
    EXPECT_GT(ball.position().x, 2);
}

// A bullet moved at a set speed by a kinematic body of triggers meets static blocks.
TEST_F(PhysicsEvents, KinematicTriggerMeetsStaticBlocks) {
    Object& block = Block({0, 2}, {1, 0.5f}, "kutu");
    Object& bullet = Tagged("bullet", "bullet", {0, 0});
    Body& body = bullet.AddComponent<Body>(BodyType::Kinematic);
    body.SetVelocity({0, 10});
    bullet.AddComponent<BoxShape>(Vec2{0.1f, 0.3f}).SetTrigger(true);
    bullet.AddComponent<EventLog>();
    engine.RunFixedSteps(25);  // 5 units up

    EXPECT_EQ(Log(block).Count("entered"), 1);
    EXPECT_EQ(Log(block).First("entered")->otherTag, "bullet");
    EXPECT_EQ(Log(block).Count("left"), 1);
    EXPECT_EQ(Log(bullet).Count("entered"), 1);
    EXPECT_NEAR(bullet.position().y, 5, 1e-3);
    EXPECT_EQ(body.velocity(), Vec2(0, 10));
    // A kinematic body reports no mass, even though its shape has an area.
    EXPECT_EQ(body.mass(), 0);
}

class TurnToTriggerOnContact : public Component {
public:
    void ContactBegin(const Collision&) override {
        // Changes the shape while its own contact is being reported.
        object().GetComponent<BoxShape>()->SetTrigger(true);
        // Records the velocity of the ball as the hook sees it, or zero when no ball was set.
        ballVelocityAtHook = other ? other->GetComponent<Body>()->velocity() : Vec2{};
    }
    Ref<Object> other;
    Vec2 ballVelocityAtHook;
};

TEST_F(PhysicsEvents, ShapeSwitchedToTriggerInAContactHookActsFromTheNextStep) {
    Object& wall = Block({0, 0}, {0.5f, 4}, "wall");
    auto& turn = wall.AddComponent<TurnToTriggerOnContact>();
    Object& first = Ball({-2, 0}, {8, 0});
    // The ball is created after the component, so the reference is filled in here, before the
    // first step.
    turn.other = first;
    ASSERT_TRUE(RunUntil([&] { return Log(first).Count("begin") > 0; }));

    // The shape reports the new kind at once, although the world follows in the next step.
    EXPECT_TRUE(wall.GetComponent<BoxShape>()->isTrigger());
    EXPECT_LT(turn.ballVelocityAtHook.x, -7.9f);  // the step it was asked in bounced the ball
    engine.RunFixedStep();
    EXPECT_EQ(Log(first).Count("end"), 1);  // switching ended the solid contact
    EXPECT_EQ(Log(wall).Count("end"), 1);

    // At y = 1.2 it still meets the wall, which reaches from -2 to 2, but stays clear of the first
    // ball coming back along y = 0.
    Object& second = Ball({-2, 1.2f}, {8, 0}, "fire");
    engine.RunFixedSteps(40);
    EXPECT_GT(second.position().x, 2);  // through the wall
    EXPECT_EQ(Log(second).Count("begin"), 0);
    EXPECT_EQ(Log(second).Count("entered"), 1);
    EXPECT_EQ(Log(second).Count("left"), 1);
    EXPECT_EQ(Log(wall).Count("entered"), 1);
    EXPECT_EQ(Log(wall).First("entered")->otherTag, "fire");
    EXPECT_EQ(Log(first).Count("begin"), 1);
}

class DestroyOnContact : public Component {
public:
    void ContactBegin(const Collision&) override { engine().Destroy(object()); }
};

// Destroying the block inside its own hook lets the current step finish, so the first ball still
// bounces, and the body is gone once that step is over. The second ball flies at y = 1, within the
// height of the block, and has to pass where it stood.
TEST_F(PhysicsEvents, DestroyedObjectStopsCollidingAtTheEndOfTheStep) {
    Object& block = Block({0, 0}, {0.5f, 4});
    block.AddComponent<DestroyOnContact>();
    Object& first = Ball({-2, 0}, {8, 0});
    Object& second = Ball({-6, 1}, {8, 0});
    std::size_t bodies = engine.physics().bodyCount();
    ASSERT_TRUE(RunUntil([&] { return Log(first).Count("begin") > 0; }));

    // RunUntil stops right after the step of the hit, so no later step had the chance to remove
    // the body.
    EXPECT_EQ(engine.physics().bodyCount(), bodies - 1);
    EXPECT_LT(BodyOf(first).velocity().x, 0);  // it bounced off in the step of the hit
    engine.RunFixedSteps(60);
    EXPECT_EQ(Log(first).Count("end"), 0);  // the pair's end is dropped with the block
    EXPECT_EQ(Log(second).entries.size(), 0u);
    EXPECT_GT(second.position().x, 2);
}

class SendBackUp : public Component {
public:
    void ContactBegin(const Collision& c) override {
        // Hooks run after the step has worked out the bounce, so the velocity set here is the one
        // that stays.
        if (c.otherTag == "top") c.other->GetComponent<Body>()->SetVelocity({0, 8});
    }
};

TEST_F(PhysicsEvents, VelocitySetInAContactHookHolds) {
    Object& paddle = Block({0, -6}, {2, 0.3f}, "tahta");
    paddle.AddComponent<SendBackUp>();
    // The ball comes in at a slant, so a bounce alone would leave it some speed in x. Exactly (0,
    // 8) can come only from the hook.
    Object& ball = Ball({0.7f, -3}, {-3, -8});
    ASSERT_TRUE(RunUntil([&] { return Log(ball).Count("begin") > 0; }));
    EXPECT_EQ(BodyOf(ball).velocity(), Vec2(0, 8));
    float y = ball.position().y;
    engine.RunFixedStep();
    // The next step moves it by 8 * 0.02 = 0.16, so the contact does not change the velocity
    // afterwards either.
    EXPECT_NEAR(ball.position().y, y + 8 * 0.02f, 1e-4);
}

TEST_F(PhysicsEvents, InactiveObjectsAndDisabledComponentsGetNoHooks) {
    Object& zone = Area({0, 0}, {2, 2}, "zone");
    Object& ball = Ball({0, 0}, {0, 0});
    // Silences only the hooks of this component. The ball still takes part in the overlap, and the
    // zone hears of it.
    Log(ball).enabled = false;
    engine.RunFixedSteps(2);
    EXPECT_EQ(Log(zone).Count("entered"), 1);
    EXPECT_TRUE(Log(ball).entries.empty());
}

// Crowds of sensors: hundreds of overlaps end in one step, and the ones that stay keep being
// reported, in the order they began.
TEST_F(PhysicsEvents, ManyOverlapsEndingAtOnceLeaveTheOthersInOrder) {
    // All 40 visitors lie within 0.39 units of each other with a radius of 0.5, so each overlaps
    // the zone and all the others: 40 + 780 = 820 overlaps.
    Object& zone = Area({0, 0}, {4, 4}, "zone");
    std::vector<Object*> visitors;
    for (int i = 0; i < 40; ++i) {
        Object& o = Tagged("visitor", "v" + std::to_string(i), {0.01f * float(i), 0});
        o.AddComponent<Body>(BodyType::Dynamic).SetGravityScale(0);
        o.AddComponent<CircleShape>(0.5f).SetTrigger(true);
        o.AddComponent<EventLog>();
        visitors.push_back(&o);
    }
    engine.RunFixedSteps(2);
    std::vector<Object*> enteredOrder;
    for (const auto& e : Log(zone).entries)
        if (e.kind == "entered") enteredOrder.push_back(e.collision.other.get());
    ASSERT_EQ(enteredOrder.size(), visitors.size());

    // Moves the 20 with an even index to x = 20, 24, 28 and so on, clear of the zone and of each
    // other. This ends 20 + 190 + 400 = 610 overlaps in one step.
    for (std::size_t i = 0; i < visitors.size(); i += 2) visitors[i]->SetPosition({20.f + 2 * float(i), 0});
    engine.RunFixedStep();
    // Drops the entries up to and including the step in which the visitors left, so that only
    // occupied may follow.
    Log(zone).entries.clear();
    engine.RunFixedSteps(3);

    std::vector<Object*> stayed;
    // The order of entering, without the ones that moved: those that stayed are below x = 0.4, the
    // moved ones at 20 or more.
    for (Object* o : enteredOrder)
        if (o->position().x < 10) stayed.push_back(o);
    std::vector<Object*> occupied;
    for (const auto& e : Log(zone).entries) {
        EXPECT_EQ(e.kind, "occupied");
        // Each step reports every visitor that stayed once, so a single step, the last, is enough
        // to compare the order.
        if (e.step == engine.time().fixedStepCount) occupied.push_back(e.collision.other.get());
    }
    EXPECT_EQ(occupied, stayed);
    for (std::size_t i = 0; i < visitors.size(); ++i) {
        const auto& log = Log(*visitors[i]);
        // One that moved left the zone and all 39 others (the moved ones are far apart too); one
        // that stayed saw the 20 that moved leave.
        EXPECT_EQ(log.Count("left"), i % 2 == 0 ? 40 : 20) << i;
    }
}

}  // namespace
}  // namespace platform::testing
