/*
 * Times two heavy loads on the physics engine: 64 fast balls bouncing through a walled grid of 200
 * blocks, and a pile of overlapping sensors that separates in a single step. Each iteration sets
 * up a fresh engine and tears it down with the clock paused, so only the fixed steps count. In the
 * ball field, components steer the balls and count hits, which puts the cost of component hooks
 * into the figure as well.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxShape.h"
#include "platform/physics/CircleShape.h"
#include "platform/physics/PhysicsWorld.h"

using namespace platform;

namespace {

constexpr int stepsPerRun = 10'000;
constexpr float fieldHalfWidth = 5.6f, fieldHalfHeight = 10;

// Holds the ball at speed 8 as the game's balls do.
class KeepSpeed : public Component {
public:
    void Started() override { body_ = object().GetComponent<Body>(); }
    void FixedStep() override {
        Vec2 v = body_->velocity();
        // A ball at rest has no direction to normalize, so it is left alone.
        if (v != Vec2{}) body_->SetVelocity(v.Normalized() * 8);
    }

private:
    Body* body_ = nullptr;
};

// Counts the hits a block takes, so every contact reaches a hook.
class HitCounter : public Component {
public:
    // The comparison adds 1 or 0, so only objects tagged "top", as the balls are, raise the count.
    void ContactEnd(const Collision& c) override { hits += c.otherTag == "top"; }
    int hits = 0;
};

void StaticBox(Engine& engine, Vec2 position, Vec2 size, const char* tag) {
    Object& o = engine.CreateObject(tag);
    o.SetTag(tag);
    o.SetPosition(position);
    o.AddComponent<BoxShape>(size);
    o.AddComponent<HitCounter>();
}

void BuildField(Engine& engine) {
    const float thin = 0.1f;
    StaticBox(engine, {-fieldHalfWidth, 0}, {thin, 2 * fieldHalfHeight}, "wall");
    StaticBox(engine, {fieldHalfWidth, 0}, {thin, 2 * fieldHalfHeight}, "wall");
    StaticBox(engine, {0, -fieldHalfHeight}, {2 * fieldHalfWidth, thin}, "wall");
    StaticBox(engine, {0, fieldHalfHeight}, {2 * fieldHalfWidth, thin}, "wall");
    // Column centres run from -5.225 to 5.225. Blocks 0.5 wide at a pitch of 0.55 leave gaps of
    // 0.05 between columns, while rows 0.6 apart and 0.25 high leave 0.35.
    for (int row = 0; row < 10; ++row)  // 200 blocks, 20 a row
        for (int column = 0; column < 20; ++column)
            StaticBox(engine, {-5.225f + column * 0.55f, 2 + row * 0.6f}, {0.5f, 0.25f}, "block");
    for (int i = 0; i < 64; ++i) {
        Object& ball = engine.CreateObject("ball");
        ball.SetTag("top");
        // Eight rows of eight, from (-4.2, -8.5) up to (4.2, -2.2), all below the lowest blocks at
        // y = 2.
        ball.SetPosition({-4.2f + (i % 8) * 1.2f, -8.5f + (i / 8) * 0.9f});
        Body& body = ball.AddComponent<Body>(BodyType::Dynamic);
        body.SetGravityScale(0);
        body.SetBullet(true);
        // Angles follow a fixed series (0.3, 0.67, 1.04 and so on), so every run starts with the
        // same directions.
        float angle = 0.3f + i * 0.37f;
        body.SetVelocity(Vec2{std::cos(angle), std::sin(angle)} * 8);
        ball.AddComponent<CircleShape>(0.15f).SetMaterial({.friction = 0, .bounciness = 1});
        ball.AddComponent<KeepSpeed>();
    }
}

void BM_BallsInABlockGrid(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Engine>();
        BuildField(*engine);
        state.ResumeTiming();
        engine->RunFixedSteps(stepsPerRun);
        benchmark::DoNotOptimize(engine->physics().bodyCount());
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    // The rate is steps per second, and inverting it gives seconds per step: 10,000 steps in 2 s
    // show as 0.0002.
    state.counters["per_step"] =
        benchmark::Counter(double(stepsPerRun) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// `n` sensor bodies piled on one spot (n(n-1)/2 overlaps), all moved apart in one step: the step
// in which every overlap ends.
void BM_SensorPileBreaksUp(benchmark::State& state) {
    const int n = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Engine>();
        std::vector<Object*> sensors;
        for (int i = 0; i < n; ++i) {
            Object& o = engine->CreateObject("sensor");
            o.AddComponent<Body>(BodyType::Dynamic).SetGravityScale(0);
            o.AddComponent<CircleShape>(0.5f).SetTrigger(true);
            sensors.push_back(&o);
        }
        // The overlaps must have begun before the sensors move, or the timed step would have none
        // to end.
        engine->RunFixedSteps(2);
        // A grid 64 wide with a spacing of 3 keeps the circles clear of each other; sensor 499
        // lands in column 51, row 7, at (153, 21).
        for (int i = 0; i < n; ++i) sensors[std::size_t(i)]->SetPosition({3.f * float(i % 64), 3.f * float(i / 64)});
        state.ResumeTiming();
        engine->RunFixedStep();
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    // For 500 sensors this is 500 × 499 / 2 = 124,750.
    state.counters["overlaps"] = double(n) * (n - 1) / 2;
}

}  // namespace

BENCHMARK(BM_SensorPileBreaksUp)->Arg(500)->Arg(1000)->Arg(2000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BallsInABlockGrid)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
