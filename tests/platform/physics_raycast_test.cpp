/*
 * Casts rays and groups of probes through small scenes built with the fixture's helpers and checks
 * what the physics world reports. In the hand-worked scenes the blocks stand along the x axis, so
 * the first face left visible by the options can be computed from position and size. Scenes with a
 * Body run one fixed step between setup and the casts, while those made only of body-less shapes
 * are cast into directly. The last test uses single casts as the reference for the grouped query
 * instead of fixed answers.
 */
#include <random>

#include "tests/platform/physics_scene.h"

namespace platform::testing {
namespace {

using PhysicsRaycast = PhysicsScene;

TEST_F(PhysicsRaycast, ReportsTheNearestShapeWithPointNormalAndDistance) {
    Block({2, 0}, {0.5f, 2}, "near");
    Block({5, 0}, {0.5f, 2}, "far");
    auto hit = engine.physics().Raycast({0, 0}, {2, 0}, 10);  // the direction need not be unit
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->tag(), "near");
    // The size is the full width, so the near face stands at 2 - 0.5 / 2 = 1.75.
    EXPECT_NEAR(hit->point.x, 1.75f, 1e-4);
    EXPECT_NEAR(hit->normal.x, -1, 1e-5);
    EXPECT_NEAR(hit->distance, 1.75f, 1e-4);
    // The fraction is of the length asked for, 1.75 / 10. The doubled direction changes neither it
    // nor the distance.
    EXPECT_NEAR(hit->fraction, 0.175f, 1e-5);
    EXPECT_EQ(hit->shape, hit->object->GetComponent<BoxShape>());

    // This range ends 0.05 short of the face at 1.75. A zero direction or a zero length also gives
    // an empty result.
    EXPECT_FALSE(engine.physics().Raycast({0, 0}, {1, 0}, 1.7f));
    EXPECT_FALSE(engine.physics().Raycast({0, 0}, {0, 0}, 10));
    EXPECT_FALSE(engine.physics().Raycast({0, 0}, {1, 0}, 0));
}

struct CasterCase {
    const char* name;
    bool passCaster;
    const char* expectedTag;
};

class RayFromInsideABody : public PhysicsScene, public ::testing::WithParamInterface<CasterCase> {};

// A mob whose body has a second shape on a child, ahead of the ray's origin.
TEST_P(RayFromInsideABody, SkipsTheCastersShapesButNotTheNextOne) {
    Object& mob = Tagged("mob", "mob", {0, 0});
    mob.AddComponent<Body>(BodyType::Kinematic);
    mob.AddComponent<CircleShape>(0.5f);
    Object& horn = engine.CreateObject("horn", &mob);
    horn.SetTag("horn");
    // The horn's box spans 0.5 to 1.0 on x, so it begins where the mob's circle ends and lies
    // between the origin and the wall.
    horn.SetLocalPosition({0.75f, 0});
    horn.AddComponent<BoxShape>(Vec2{0.5f, 0.5f});
    Block({3, 0}, {0.5f, 2}, "wall");
    engine.RunFixedStep();

    RaycastOptions options;
    if (GetParam().passCaster) options.caster = &mob;
    // The origin is the centre of the mob's circle, yet the case without a caster expects the
    // horn: a shape the ray starts inside is not reported. With the caster set, the horn is passed
    // over too, as it belongs to the same body, and the wall's face at 2.75 is next.
    auto hit = engine.physics().Raycast({0, 0}, {1, 0}, 10, options);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->tag(), GetParam().expectedTag);
}

INSTANTIATE_TEST_SUITE_P(Casters, RayFromInsideABody,
                         ::testing::Values(CasterCase{"Caster", true, "wall"}, CasterCase{"NoCaster", false, "horn"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsRaycast, CasterOnAChildOfTheBodySkipsTheWholeBody) {
    Object& mob = Tagged("mob", "mob", {0, 0});
    mob.AddComponent<Body>(BodyType::Kinematic);
    // Shifted ahead of the origin, this box would be hit if only the shapes of the eye itself were
    // skipped, as the eye has none.
    mob.AddComponent<BoxShape>(Vec2{0.5f, 0.5f}, Vec2{1, 0});
    Object& eye = engine.CreateObject("eye", &mob);
    Block({3, 0}, {0.5f, 2}, "wall");
    engine.RunFixedStep();
    auto hit = engine.physics().Raycast({0, 0}, {1, 0}, 10, {.caster = &eye, .ignoredTags = {}, .accept = {}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->tag(), "wall");
}

struct FilterCase {
    const char* name;
    bool hitTriggers;
    std::vector<std::string> ignoredTags;
    bool rejectWall;
    const char* expectedTag;  ///< nullptr: nothing met
};

class RayFilters : public PhysicsScene, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(RayFilters, PassThroughWhatTheOptionsLeaveOut) {
    // The front faces stand at 0.75, 1.75 and 2.75, so the tag that is met tells how far the
    // options let the ray through.
    Area({1, 0}, {0.5f, 2}, "zone");
    Block({2, 0}, {0.5f, 2}, "coin");
    Block({3, 0}, {0.5f, 2}, "wall");
    const FilterCase& c = GetParam();
    RaycastOptions options{.caster = nullptr, .hitTriggers = c.hitTriggers, .ignoredTags = c.ignoredTags, .accept = {}};
    if (c.rejectWall) options.accept = [](const Object& o) { return o.tag() != "wall"; };
    auto hit = engine.physics().Raycast({0, 0}, {1, 0}, 10, options);
    if (!c.expectedTag) {
        // The message is evaluated only when the expectation fails, which is when there is a hit
        // to dereference.
        EXPECT_FALSE(hit) << hit->object->tag();
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->tag(), c.expectedTag);
}

INSTANTIATE_TEST_SUITE_P(
    Options, RayFilters,
    ::testing::Values(FilterCase{"TriggersUnseen", false, {}, false, "coin"}, FilterCase{"TriggersSeen", true, {}, false, "zone"},
                      FilterCase{"TriggerIgnoredByTag", true, {"zone"}, false, "coin"},
                      FilterCase{"MobTags", false, {"top", "fire", "bullet", "yokedici", "coin"}, false, "wall"},
                      FilterCase{"PredicateRejects", false, {"coin"}, true, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Probes looked for together find a shape exactly when one of them cast alone would: over a
// field of blocks, balls, trigger areas and a light trigger body, a mob casting them, with each
// kind of option.
TEST_F(PhysicsRaycast, ProbesTogetherAreBlockedExactlyWhenOneOfThemAloneIs) {
    // The fixed seed repeats the same scene and probes on each run with a given standard library.
    std::mt19937 random(20);
    std::uniform_real_distribution<float> across(-6, 6), length(0.1f, 2.5f), turn(0, 6.2831853f);
    for (int i = 0; i < 40; ++i)
        Block({across(random), across(random)}, {0.2f + 0.02f * (i % 9), 0.15f}, i % 5 ? "block" : "coin");
    for (int i = 0; i < 10; ++i) Ball({across(random), across(random)}, {}, "top", 0.25f);
    for (int i = 0; i < 6; ++i) Area({across(random), across(random)}, {0.6f, 0.3f}, "zone");
    Object& light = Tagged("pickup", "pickup", {0.5f, 0.5f});
    light.AddComponent<Body>(BodyType::Kinematic);
    light.AddComponent<CircleShape>(0.4f).SetTrigger(true);
    Object& mob = Tagged("mob", "mob", {0, 0});
    mob.AddComponent<Body>(BodyType::Kinematic);
    mob.AddComponent<CircleShape>(0.5f);
    engine.RunFixedStep();

    const RaycastOptions options[] = {{},
                                      {.caster = &mob, .hitTriggers = true, .ignoredTags = {"coin", "top"}, .accept = {}},
                                      {.caster = &mob, .hitTriggers = false, .ignoredTags = {}, .accept = {}},
                                      {.caster = nullptr, .hitTriggers = true, .ignoredTags = {}, .accept = [](const Object& o) {
                                           return o.tag() != "block";
                                       }}};
    int blocked = 0, clear = 0;
    for (const RaycastOptions& o : options)
        for (int i = 0; i < 400; ++i) {
            // Scaling keeps the centres within 4.8 of the axes, inside the field that reaches to
            // 6.
            Vec2 at{across(random) * 0.8f, across(random) * 0.8f};
            Ray probes[3];
            for (Ray& r : probes) {
                float a = turn(random);
                // Each probe starts 0.3 from the shared centre and points straight away from it.
                r = {at + Vec2{std::cos(a), std::sin(a)} * 0.3f, {std::cos(a), std::sin(a)}, length(random)};
            }
            if (i % 50 == 0) probes[1].distance = 0;  // a probe of no length meets nothing
            bool alone = false;
            for (const Ray& r : probes)
                alone = alone || engine.physics().Raycast(r.origin, r.direction, r.distance, o).has_value();
            ASSERT_EQ(engine.physics().AnyHit(probes, o), alone) << "probes from " << at.x << ", " << at.y;
            (alone ? blocked : clear)++;
        }
    // Of the 1600 groups, both outcomes must be common. Otherwise a query that gave one constant
    // answer could nearly pass.
    EXPECT_GT(blocked, 200);
    EXPECT_GT(clear, 200);
}

}  // namespace
}  // namespace platform::testing
