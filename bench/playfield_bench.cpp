#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/support/BareTwin.h"
#include "bench/support/PlayField.h"
#include "platform/core/Engine.h"
#include "platform/core/Template.h"
#include "platform/random/Random.h"
#include "scenes/playfield/PlayfieldTemplates.h"

using namespace platform;
using namespace playfield_bench;

namespace {

/// Steps played on one field before it is laid out anew, so that most blocks still stand.
constexpr int stepsPerField = 250;

std::unique_ptr<Engine> BuildField(bool enemies) { return playfield_bench::BuildField(200, 64, enemies); }

void PlayFieldSteps(benchmark::State& state, bool enemies) {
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
            engine = BuildField(enemies);
            played = 0;
            state.ResumeTiming();
        }
        engine->RunFixedStep();
        ++played;
    }
    if (fields > 0) state.counters["blocks_standing_after_250_steps"] = standing / fields;
    if (enemies && engine)
        state.counters["enemies_at_the_end"] = double(engine->Find("mobs")->childCount() + engine->Find("bosses")->childCount());
}

void BM_PlayFieldStep(benchmark::State& state) { PlayFieldSteps(state, false); }
void BM_PlayFieldStepWith20MobsAndABoss(benchmark::State& state) { PlayFieldSteps(state, true); }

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
            flyingBullets_.emplace_back(
                &engine_.Instantiate(bullet_, {random_.Range(-5.f, 5.f), random_.Range(-6.5f, -5.5f)}, 0));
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
/// in flight. Bullets break blocks fast, so the field is laid out anew every 100 steps. Only
/// the step is timed, by hand: pausing the benchmark's own clock around the top-up every
/// iteration would add that pause's cost (about 0.45 µs here) to every step.
void BM_PlayFieldStepWithShots(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int stepsPerShotField = 100;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Shots> shots;
    int played = stepsPerShotField;
    double standing = 0, fields = 0;
    for (auto _ : state) {
        if (played == stepsPerShotField) {
            if (engine) {
                standing += double(engine->Find("blocks")->childCount());
                ++fields;
            }
            shots.reset();
            engine.reset();
            engine = BuildField(false);
            shots = std::make_unique<Shots>(*engine, int(state.range(0)), int(state.range(1)));
            played = 0;
        }
        shots->TopUp();
        auto start = Clock::now();
        engine->RunFixedStep();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        ++played;
    }
    if (fields > 0) state.counters["blocks_standing_after_100_steps"] = standing / fields;
}

/// The field with `state.range(0)` blocks and `state.range(1)` balls: each iteration times one
/// fixed step of the game and one step of its bare Box2D twin, so their ratio comes from the
/// same moments of this shared machine.
void BM_GameAgainstBareTwin(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const int blocks = int(state.range(0)), balls = int(state.range(1));
    std::unique_ptr<Engine> engine;
    std::unique_ptr<BareTwin> twin;
    int played = stepsPerField;
    double game = 0, bare = 0, gameStanding = 0, bareStanding = 0, fields = 0;
    for (auto _ : state) {
        if (played == stepsPerField) {
            state.PauseTiming();
            if (engine) {
                gameStanding += double(engine->Find("blocks")->childCount());
                bareStanding += twin->blocksStanding();
                ++fields;
            }
            twin.reset();
            engine.reset();
            engine = playfield_bench::BuildField(blocks, balls);
            twin = std::make_unique<BareTwin>(blocks, balls);
            for (int i = 0; i < 7; ++i) twin->Step();  // as the game's warm-up
            played = 0;
            state.ResumeTiming();
        }
        auto t0 = Clock::now();
        engine->RunFixedStep();
        auto t1 = Clock::now();
        twin->Step();
        auto t2 = Clock::now();
        game += std::chrono::duration<double, std::micro>(t1 - t0).count();
        bare += std::chrono::duration<double, std::micro>(t2 - t1).count();
        ++played;
    }
    double steps = double(state.iterations());
    state.counters["game_us"] = game / steps;
    state.counters["bare_us"] = bare / steps;
    state.counters["game_per_bare"] = bare > 0 ? game / bare : 0;
    if (fields > 0) {
        state.counters["game_blocks_left_after_250_steps"] = gameStanding / fields;
        state.counters["bare_blocks_left_after_250_steps"] = bareStanding / fields;
    }
}

}  // namespace

BENCHMARK(BM_GameAgainstBareTwin)
    ->ArgsProduct({{50, 200, 800}, {1, 8, 64, 256}})
    ->ArgNames({"blocks", "balls"})
    ->Iterations(2000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayFieldStep)->Iterations(5000)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayFieldStepWith20MobsAndABoss)
    ->Iterations(5000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayFieldStepWithShots)
    ->Args({100, 100})
    ->Iterations(5000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
