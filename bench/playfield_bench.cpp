#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "level/GameManage.h"
#include "platform/core/Engine.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxShape.h"
#include "platform/core/Template.h"
#include "platform/random/Random.h"
#include "playfield/Block.h"
#include "scenes/playfield/PlayfieldTemplates.h"

using namespace platform;

namespace {

/// Steps played on one field before it is laid out anew, so that most blocks still stand.
constexpr int stepsPerField = 250;
constexpr float halfWidth = 5.6f, halfHeight = 10;
constexpr float blockScale = 0.5f;

void Wall(Engine& engine, Vec2 at, Vec2 size) {
    Object& wall = engine.CreateObject("wall");
    wall.SetTag("wall");
    wall.SetPosition(at);
    wall.AddComponent<BoxShape>(size).SetMaterial({.friction = 0, .bounciness = 1});
}

/// Four walls, 200 standard blocks of 3 points in 10 rows and 64 balls flying below them, with
/// the game manager and the block pool they call.
std::unique_ptr<Engine> BuildField() {
    auto engine = std::make_unique<Engine>();
    Engine& e = *engine;
    BuildPool(e.CreateObject("pool"), BlockTemplate());

    Object& level = e.CreateObject("level");
    Object& balls = e.CreateObject("balls", &level);
    Object& blocks = e.CreateObject("blocks", &level);
    auto& manager = e.CreateObject("manager").AddComponent<GameManage>();
    manager.balls = &balls;
    manager.localScale = 1;

    const float thin = 0.2f;
    Wall(e, {-halfWidth, 0}, {thin, 2 * halfHeight});
    Wall(e, {halfWidth, 0}, {thin, 2 * halfHeight});
    Wall(e, {0, halfHeight}, {2 * halfWidth, thin});
    Wall(e, {0, -halfHeight}, {2 * halfWidth, thin});

    const Template block = BlockTemplate();
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 20; ++column) {
            Vec2 at{(column - 9.5f) * 0.98f * blockScale, 2 + row * 0.5f * blockScale};
            Object& o = e.Instantiate(block, at, 0, &blocks);
            o.SetLocalScale({blockScale, blockScale});
            o.GetComponent<Block>()->Initialize("mavi", 3, row * 20 + column + 1);
        }
    const Template ball = BallTemplate();
    for (int i = 0; i < 64; ++i) {
        Object& o = e.Instantiate(ball, {-4.2f + (i % 8) * 1.2f, -8.5f + (i / 8) * 0.9f}, 0, &balls);
        float angle = 0.3f + i * 0.37f;
        o.GetComponent<Body>()->SetVelocity(Vec2{std::cos(angle), std::sin(angle)} * 8);
    }
    e.RunFixedSteps(7);  // before-first-step hooks and the game manager's warm-up
    return engine;
}

void BM_PlayFieldStep(benchmark::State& state) {
    std::unique_ptr<Engine> engine;
    int played = stepsPerField;
    double standing = 0, fields = 0;
    for (auto _ : state) {
        if (played == stepsPerField) {
            state.PauseTiming();
            if (engine) {
                standing += double(engine->Find("blocks")->childCount());
                ++fields;
            }
            engine.reset();
            engine = BuildField();
            played = 0;
            state.ResumeTiming();
        }
        engine->RunFixedStep();
        ++played;
    }
    if (fields > 0) state.counters["blocks_standing_after_250_steps"] = standing / fields;
}

/// Bullets and coins kept in flight over the field above. Before each step, the ones gone
/// since the last (into a block, out through the top wall, below the field) are replaced:
/// bullets along the paddle's line, where the arms fire them, coins anywhere in the field.
class Shots {
public:
    Shots(Engine& engine, int bullets, int coins)
        : engine_(engine), bullets_(bullets), coins_(coins), coin_(*Templates::Find("PaqeObj/Level/coin")) {}

    void TopUp() {
        std::erase_if(flyingBullets_, [](const Ref<Object>& o) { return !o; });
        std::erase_if(flyingCoins_, [this](const Ref<Object>& o) {
            bool below = o && o->position().y < -halfHeight - 0.5f;
            if (below) engine_.Destroy(*o);  // the death area's work
            return !o || below;
        });
        while (int(flyingBullets_.size()) < bullets_)
            flyingBullets_.emplace_back(&engine_.Instantiate(bullet_, {random_.Range(-5.f, 5.f), random_.Range(-6.5f, -5.5f)}, 0));
        while (int(flyingCoins_.size()) < coins_)
            flyingCoins_.emplace_back(&engine_.Instantiate(coin_, {random_.Range(-5.f, 5.f), random_.Range(-8.f, 8.f)}, 0));
    }

private:
    Engine& engine_;
    int bullets_, coins_;
    Template bullet_ = BulletTemplate();
    const Template& coin_;
    Random random_{7};
    std::vector<Ref<Object>> flyingBullets_, flyingCoins_;
};

/// One fixed step of the field above with `state.range(0)` bullets and `state.range(1)` coins
/// in flight. Bullets break blocks fast, so the field is laid out anew every 100 steps.
void BM_PlayFieldStepWithShots(benchmark::State& state) {
    constexpr int stepsPerShotField = 100;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Shots> shots;
    int played = stepsPerShotField;
    double standing = 0, fields = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (played == stepsPerShotField) {
            if (engine) {
                standing += double(engine->Find("blocks")->childCount());
                ++fields;
            }
            shots.reset();
            engine.reset();
            engine = BuildField();
            shots = std::make_unique<Shots>(*engine, int(state.range(0)), int(state.range(1)));
            played = 0;
        }
        shots->TopUp();
        state.ResumeTiming();
        engine->RunFixedStep();
        ++played;
    }
    if (fields > 0) state.counters["blocks_standing_after_100_steps"] = standing / fields;
}

}  // namespace

BENCHMARK(BM_PlayFieldStepWithShots)->Args({100, 100})->Iterations(5000)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayFieldStep)->Iterations(5000)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
