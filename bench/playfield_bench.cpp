#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "level/GameManage.h"
#include "platform/core/Engine.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxShape.h"
#include "enemies/BaboonMobMove.h"
#include "enemies/Health.h"
#include "enemies/RocketMobMove.h"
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

/// 20 mobs of both kinds among the balls and a boss under the blocks, all probing every step;
/// they take hits but never die, so every field keeps them all.
void AddEnemies(Engine& e) {
    Object& mobs = e.CreateObject("mobs");
    for (int i = 0; i < 20; ++i) {
        const char* name = i % 2 ? "Roketli" : "Dortgen";
        Vec2 at{-4.5f + (i % 5) * 2.25f, -7 + (i / 5) * 1.6f};
        Object& mob = e.Instantiate(*Templates::Find(std::string("PaqeObj/Level/Mobs/") + name), at, 0, &mobs);
        mob.SetLocalScale({blockScale, blockScale});
        if (auto* baboon = mob.GetComponent<BaboonMobMove>()) baboon->scale = blockScale;
        if (auto* rocket = mob.GetComponent<RocketMobMove>()) {
            rocket->scale = blockScale;
            rocket->tip = i % 4 == 1 ? 1 : 0;
        }
        mob.GetComponent<Health>()->can = 1e6f;
    }
    Object& boss = e.Instantiate(*Templates::Find("PaqeObj/Level/Mobs/boss1"), {0, -0.5f}, 0, &e.CreateObject("bosses"));
    boss.GetComponent<Health>()->can = 1e6f;
}

/// Four walls, 200 standard blocks of 3 points in 10 rows and 64 balls flying below them, with
/// the game manager and the block pool they call; with `enemies`, mobs and a boss too.
std::unique_ptr<Engine> BuildField(bool enemies) {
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
    if (enemies) AddEnemies(e);
    e.RunFixedSteps(7);  // before-first-step hooks and the game manager's warm-up
    return engine;
}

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
    if (enemies && engine) state.counters["enemies_at_the_end"] = double(engine->Find("mobs")->childCount() + engine->Find("bosses")->childCount());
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
            engine = BuildField(false);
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

BENCHMARK(BM_PlayFieldStep)->Iterations(5000)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayFieldStepWith20MobsAndABoss)->Iterations(5000)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayFieldStepWithShots)->Args({100, 100})->Iterations(5000)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
