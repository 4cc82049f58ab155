// Bodies made only of trigger areas (shots, coins, pickups) are moved by the engine itself, not
// by Box2D's solver: they must move, meet areas and be seen by rays just as solved bodies are.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/platform/physics_scene.h"

using namespace platform;
using namespace platform::testing;

namespace {

// Builds bodies in two kinds that should behave alike: Light, which the engine moves itself, and
// SolvedTwin, the same body with one hidden solid shape that hands it to the solver of Box2D.
// Tests compare the two, or change a light body and look at what it reports.
class LightBodies : public PhysicsScene {
protected:
    /// A body of one round trigger area: the engine moves it itself.
    Object& Light(Vec2 position, std::string tag = "light", BodyType type = BodyType::Dynamic) {
        Object& o = Tagged(tag, tag, position);
        o.AddComponent<Body>(type);
        o.AddComponent<CircleShape>(0.2f).SetTrigger(true);
        o.AddComponent<EventLog>();
        return o;
    }

    /// The same, with a massless solid circle that meets no layer: Box2D's solver moves it.
    Object& SolvedTwin(Vec2 position) {
        Object& o = Light(position, "twin");
        // Being solid is all this circle is there for. Zero density keeps the mass equal to that
        // of the light body, and an empty mask keeps it from touching anything, so any difference
        // between the two comes from who moves them.
        auto& hidden = o.AddComponent<CircleShape>(0.1f);
        hidden.SetDensity(0);
        hidden.SetCollisionLayer(15, 0);
        return o;
    }

    // Kind and step of the entries about one other object, in the order they were logged. Two
    // objects can be compared with ==, as the entries carry neither positions nor references. The
    // cast is needed because Log takes a mutable object; the log is only read.
    static std::vector<std::pair<std::string, std::uint64_t>> Events(const Object& o, std::string_view otherTag) {
        std::vector<std::pair<std::string, std::uint64_t>> events;
        for (auto& e : Log(const_cast<Object&>(o)).entries)
            if (e.otherTag == otherTag) events.emplace_back(e.kind, e.step);
        return events;
    }
};

struct Motion {
    const char* name;
    float gravityScale;
    Vec2 velocity;
    Vec2 force;    ///< added before the first step
    Vec2 impulse;  ///< added before the first step
};

class LightMotion : public LightBodies, public ::testing::WithParamInterface<Motion> {};

// Light body and twin start at the same place with the same settings and have to stay within 1e-5
// of each other. The logs must match step by step as well, so an overlap found one step late fails
// even if the paths agree.
TEST_P(LightMotion, MovesAndMeetsAreasAsASolvedBodyWould) {
    const Motion& m = GetParam();
    Object& zone = Area({0, 3}, {1, 2}, "zone");
    Object& block = Block({0, 6}, {2, 0.5f}, "block");
    Object& light = Light({0, 0});
    Object& twin = SolvedTwin({0, 0});
    for (Object* o : {&light, &twin}) {
        Body& body = BodyOf(*o);
        body.SetGravityScale(m.gravityScale);
        body.SetVelocity(m.velocity);
        // The force acts through the first step alone while the impulse counts at once, so both
        // ways of adding speed are compared.
        body.AddForce(m.force);
        body.AddImpulse(m.impulse);
    }
    for (int step = 1; step <= 80; ++step) {
        engine.RunFixedStep();
        // Checked after each step and fatal, so a failure names the first step in which the two
        // part.
        ASSERT_NEAR(light.position().x, twin.position().x, 1e-5) << "step " << step;
        ASSERT_NEAR(light.position().y, twin.position().y, 1e-5) << "step " << step;
    }
    EXPECT_NEAR(BodyOf(light).velocity().y, BodyOf(twin).velocity().y, 1e-5);
    EXPECT_NEAR(BodyOf(light).mass(), BodyOf(twin).mass(), 1e-6);
    // Both cross the area and the block, in the same steps, seen from either side.
    EXPECT_FALSE(Events(zone, "light").empty());
    // The two fly along the same path and may meet each other too, so Events picks out the entries
    // by tag.
    EXPECT_EQ(Events(zone, "light"), Events(zone, "twin"));
    EXPECT_EQ(Events(block, "light"), Events(block, "twin"));
    EXPECT_EQ(Events(light, "zone"), Events(twin, "zone"));
    EXPECT_EQ(Log(light).Count("begin"), 0);
}

INSTANTIATE_TEST_SUITE_P(Motions, LightMotion,
                         ::testing::Values(Motion{"Rising", 0, {0, 10}, {}, {}}, Motion{"ThrownUp", 0.6f, {0.5f, 9}, {0, 20}, {}},
                                           Motion{"Kicked", 0.25f, {}, {}, {0, 1}},
                                           Motion{"FasterThanOneStepMayCarry", 0, {0, 160}, {}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A light body given a solid shape is solved by Box2D from then on (it bounces off a block), and
// taking the shape away makes it light again; neither change stops or moves it.
TEST_F(LightBodies, GainingAndLosingASolidShapeKeepsItsMotion) {
    Object& block = Block({0, 3}, {4, 0.5f}, "block");
    Object& light = Light({0, 0});
    Body& body = BodyOf(light);
    body.SetGravityScale(0);
    body.SetVelocity({0, 5});
    engine.RunFixedSteps(5);
    auto& solid = light.AddComponent<CircleShape>(0.2f);
    // Full bounciness and no friction, so the body leaves the block at the speed it came with and
    // -5 can be expected.
    solid.SetMaterial({.friction = 0, .bounciness = 1});
    // Read before any step: adding the shape must not reset the velocity.
    EXPECT_EQ(body.velocity(), (Vec2{0, 5}));
    EXPECT_NEAR(light.position().y, 5 * 5 * Time::fixedDeltaTime, 1e-4);
    // From y = 0.5 the top of the circle has about 2 units to go to the lower face of the block at
    // 2.75, some 21 steps at 0.1 each.
    ASSERT_TRUE(RunUntil([&] { return Log(block).Count("begin") > 0; }, 60));
    engine.RunFixedStep();
    EXPECT_NEAR(body.velocity().y, -5, 1e-3);

    // With the solid shape off, the trigger area is the one shape still taking part, so the engine
    // moves the body itself again.
    solid.SetEnabled(false);
    const float y = light.position().y;
    engine.RunFixedSteps(2);
    EXPECT_NEAR(body.velocity().y, -5, 1e-3);
    EXPECT_NEAR(light.position().y, y - 2 * 5 * Time::fixedDeltaTime, 1e-4);
    EXPECT_EQ(engine.physics().bodyCount(), 2u);  // the block's and the light one
}

// Two ways act on the light body and two on the zone, so the overlap is ended from either side.
enum class Leaving { AreaFrozen, AreaShapeOff, ZoneShapeOff, ZoneDeactivated };

class LightLeaving : public LightBodies, public ::testing::WithParamInterface<Leaving> {};

// The overlap is built up for 3 steps, broken for 3 and restored for 2. Each change has to show in
// the very next step, and the steps spent apart must add nothing beyond the one left entry.
TEST_P(LightLeaving, OverlapEndsInTheNextStepAndComesBack) {
    Object& zone = Area({0, 0}, {2, 2}, "zone");
    Object& light = Light({0, 0});
    BodyOf(light).SetGravityScale(0);
    engine.RunFixedSteps(3);
    // Applies the way under test: false takes the light body or the zone out, true puts it back.
    auto set = [&](bool in) {
        switch (GetParam()) {
            case Leaving::AreaFrozen: BodyOf(light).SetSimulated(in); break;
            case Leaving::AreaShapeOff: light.GetComponent<CircleShape>()->SetEnabled(in); break;
            case Leaving::ZoneShapeOff: zone.GetComponent<BoxShape>()->SetEnabled(in); break;
            case Leaving::ZoneDeactivated: zone.SetActive(in); break;
        }
    };
    set(false);
    // The body was inside from the first of the 3 steps on. If the count is now 3, it entered in
    // step 1, was reported as occupied in 2 and 3, and must leave in step 4.
    const std::uint64_t first = engine.time().fixedStepCount - 2, out = first + 3;
    engine.RunFixedSteps(3);
    set(true);
    // The next step to be run, read before it, in which the overlap has to begin anew as entered
    // rather than go on as occupied.
    const std::uint64_t back = engine.time().fixedStepCount + 1;
    engine.RunFixedSteps(2);

    const std::vector<std::pair<std::string, std::uint64_t>> expected{{"entered", first},      {"occupied", first + 1},
                                                                      {"occupied", first + 2}, {"left", out},
                                                                      {"entered", back},       {"occupied", back + 1}};
    EXPECT_EQ(LightBodies::Events(light, "zone"), expected);
    // An inactive zone's own hooks are silent.
    if (GetParam() != Leaving::ZoneDeactivated) {
        EXPECT_EQ(LightBodies::Events(zone, "light"), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, LightLeaving,
                         ::testing::Values(Leaving::AreaFrozen, Leaving::AreaShapeOff, Leaving::ZoneShapeOff,
                                           Leaving::ZoneDeactivated));

struct Pairing {
    const char* name;
    // Called with both shapes before the first step, so the filter is in place before the areas
    // can meet.
    std::function<void(Shape&, Shape&)> filter;
    bool meet;
};

class LightPairs : public LightBodies, public ::testing::WithParamInterface<Pairing> {};

// Both areas are light, so the engine has to find this overlap between two bodies that it moves
// itself. At 10 units per second b moves 0.2 per step, and the two circles overlap along 0.8 units
// of its path, which leaves a few steps for occupied.
TEST_P(LightPairs, LightAreasMeetEachOtherAsTheirFiltersSay) {
    Object& a = Light({0, 0}, "a");
    Object& b = Light({3, 0}, "b");
    GetParam().filter(*a.GetComponent<CircleShape>(), *b.GetComponent<CircleShape>());
    for (Object* o : {&a, &b}) BodyOf(*o).SetGravityScale(0);
    BodyOf(b).SetVelocity({-10, 0});  // through `a` and out the other side
    // 40 steps take b from 3 to -5, far past a, so the overlap has ended as well.
    engine.RunFixedSteps(40);
    if (!GetParam().meet) {
        EXPECT_TRUE(Log(a).entries.empty());
        EXPECT_TRUE(Log(b).entries.empty());
        return;
    }
    for (auto [self, other] : {std::pair{&a, "b"}, std::pair{&b, "a"}}) {
        EXPECT_EQ(Log(*self).Count("entered"), 1) << self->tag();
        EXPECT_EQ(Log(*self).Count("left"), 1) << self->tag();
        EXPECT_GT(Log(*self).Count("occupied"), 0) << self->tag();
        for (auto& e : Log(*self).entries) EXPECT_EQ(e.otherTag, other);
    }
}

INSTANTIATE_TEST_SUITE_P(Filters, LightPairs,
                         ::testing::Values(Pairing{"Default", [](Shape&, Shape&) {}, true},
                                           Pairing{"OneGroup",
                                                   [](Shape& a, Shape& b) {
                                                       // Shapes that share this group do not meet, although
                                                       // their layers would let them.
                                                       a.SetCollisionGroup(3);
                                                       b.SetCollisionGroup(3);
                                                   },
                                                   false},
                                           Pairing{"LayersApart",
                                                   [](Shape& a, Shape& b) {
                                                       // Each mask holds just the layer of its own shape,
                                                       // so neither accepts the other.
                                                       a.SetCollisionLayer(2, 1u << 2);
                                                       b.SetCollisionLayer(3, 1u << 3);
                                                   },
                                                   false},
                                           Pairing{"LayersMeet",
                                                   [](Shape& a, Shape& b) {
                                                       // The masks are crossed: a is on layer 2 and meets
                                                       // 3, b is on layer 3 and meets 2.
                                                       a.SetCollisionLayer(2, 1u << 3);
                                                       b.SetCollisionLayer(3, 1u << 2);
                                                   },
                                                   true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A drop meets only one layer: few shapes there are tested one by one, many through the
// world's query; either way exactly the one it falls into is entered.
class LightLayers : public LightBodies, public ::testing::WithParamInterface<int> {};

TEST_P(LightLayers, AreaOnAFewOrACrowdedLayerMeetsWhatItFallsInto) {
    const int shapes = GetParam();
    std::vector<Object*> catchers;
    for (int i = 0; i < shapes; ++i) {
        // The catchers stand 1.5 apart and are 1 wide, at x = -1.5, 0, 1.5 and so on. The drop
        // falls along x = 1.5 with a radius of 0.2, so catcher2, spanning 1 to 2, is the only one
        // below it and its neighbours are 0.5 away from its edges.
        Object& c = Block({float(i) * 1.5f - 1.5f, -3}, {1, 0.5f}, "catcher" + std::to_string(i));
        c.GetComponent<BoxShape>()->SetCollisionLayer(4);
        catchers.push_back(&c);
    }
    // Spans x from -2 to 2 and so lies right in the path of the drop; if its layer were not
    // respected, the drop would enter it first.
    Block({0, -1}, {4, 0.5f}, "other");  // on layer 0, which the drop does not meet
    Object& drop = Light({1.5f, 0}, "drop");
    drop.GetComponent<CircleShape>()->SetCollisionLayer(5, 1u << 4);
    ASSERT_TRUE(RunUntil([&] { return Log(drop).Count("entered") > 0; }, 100));
    // One more step, so that a late second entry would be counted too.
    engine.RunFixedStep();
    ASSERT_EQ(Log(drop).Count("entered"), 1);
    EXPECT_EQ(Log(drop).First("entered")->otherTag, "catcher2");
    for (int i = 0; i < shapes; ++i) EXPECT_EQ(Log(*catchers[std::size_t(i)]).entries.empty(), i != 2) << i;
}

INSTANTIATE_TEST_SUITE_P(Crowds, LightLayers, ::testing::Values(3, 12));

struct Ray {
    const char* name;
    bool hitTriggers;
    bool castFromTheLightBody;
    std::vector<std::string> ignoredTags;
    // May be left out; the test then just runs the second step.
    std::function<void(Object& light)> before;  ///< followed by one step
    float hitY;                                 ///< where the ray from above meets, or NaN for nothing
};

class LightRays : public LightBodies, public ::testing::WithParamInterface<Ray> {};

// Sends a ray down from y = 5 through the light area at y = 2 and the far one at y = -1. What it
// meets first shows whether the light area was seen, skipped by an option, or moved out of the
// way.
TEST_P(LightRays, RaysMeetLightAreasOnlyAsTheirOptionsSay) {
    const Ray& ray = GetParam();
    Object& light = Light({0, 2});
    BodyOf(light).SetGravityScale(0);
    Area({0, -1}, {2, 0.5f}, "far");  // a trigger below it, in Box2D's world
    // A first step lets the engine take up the light body as it was created. The step after the
    // change then shows that rays follow a later freeze or move as well.
    engine.RunFixedStep();
    if (ray.before) ray.before(light);
    engine.RunFixedStep();
    // A ray with a caster does not meet the shapes of that object, so a cast from the light body
    // goes on to the far area.
    RaycastOptions options{.caster = ray.castFromTheLightBody ? &light : nullptr,
                           .hitTriggers = ray.hitTriggers,
                           .ignoredTags = ray.ignoredTags,
                           .accept = {}};
    auto hit = engine.physics().Raycast({0, 5}, {0, -1}, 10, options);
    // NaN is not equal to anything, itself included, so a comparison with none would be false in
    // every case.
    if (std::isnan(ray.hitY)) {
        EXPECT_FALSE(hit);
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, ray.hitY, 1e-4);
    EXPECT_NEAR(hit->distance, 5 - ray.hitY, 1e-4);
}

const float none = std::nanf("");
// Upper edges of the two areas: 2 + 0.2 for the circle and -1 + 0.25 for the box. Seen from y = 5
// these are 2.8 and 5.75 units away.
const float lightTop = 2.2f, farTop = -0.75f;

INSTANTIATE_TEST_SUITE_P(
    Options, LightRays,
    ::testing::Values(Ray{"TriggersUnseen", false, false, {}, {}, none}, Ray{"LightNearer", true, false, {}, {}, lightTop},
                      Ray{"Frozen", true, false, {}, [](Object& o) { o.GetComponent<Body>()->SetSimulated(false); }, farTop},
                      Ray{"FromTheLightBody", true, true, {}, {}, farTop}, Ray{"IgnoredTag", true, false, {"light"}, {}, farTop},
                      Ray{"OtherNearer",
                          true,
                          false,
                          {},
                          [](Object& o) {
                              // Puts the light area below the far one, so the far area is nearer
                              // to the ray. This shows that the nearest hit is picked over both
                              // kinds, rather than light areas first.
                              o.SetPosition({0, -3});
                          },
                          farTop}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
