// Level 57 at 1080 × 1920 with auto-play, as a player sees it: one frame of game logic (fixed
// steps, hooks, the UI laid out), and one frame drawn with the software renderer.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/LevelRunner.h"
#include "platform/core/Engine.h"
#include "platform/random/Random.h"
#include "platform/render/Painter.h"
#include "platform/storage/Storage.h"
#include "platform/window/Window.h"
#include "profile/Client.h"
#include "scenes/Managers.h"

using namespace platform;

namespace {

constexpr int level = 57;
/// Frames played before the measured ones: the first ball is out and blocks are breaking.
constexpr int warmUpFrames = 240;

struct Level57 {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "bricklight-level-bench";
    Engine engine;
    std::unique_ptr<Window> window;
    std::unique_ptr<app::LevelRunner> runner;

    Level57(int width, int height) : window(Window::Open({width, height, true})) {
        SetDataFolder(data);
        SetRandomSeed(57);
        engine.screen().Resize(width, height);
        CreateManagers(engine);
        Client::Instance->activeLevel = level;
        Client::Instance->Auto->PlayTheWholeRun();
        engine.LoadSceneNow("Level");
        runner = std::make_unique<app::LevelRunner>(engine, level, 1'000'000);
        for (int i = 0; i < warmUpFrames; ++i) Play();
    }
    ~Level57() {
        ClearRandomSeed();
        SetDataFolder({});
        std::filesystem::remove_all(data);
    }
    void Play() {
        runner->BeforeFrame();
        engine.RunFrame(1.0 / 60);
    }
};

void Level57Frame(benchmark::State& state) {
    Level57 l(1080, 1920);
    for (auto _ : state) l.Play();
}

/// At the phone's 1080 × 1920, and at the window's default 540 × 960.
void Level57FrameDrawn(benchmark::State& state) {
    Level57 l(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        l.Play();
        state.ResumeTiming();
        l.window->Draw(l.engine);
    }
    const Painter::Stats& drawn = l.window->painter().stats();
    state.counters["sprites"] = drawn.sprites;
    state.counters["images"] = drawn.images;
    state.counters["labels"] = drawn.labels;
}

}  // namespace

BENCHMARK(Level57Frame)->Iterations(600)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(Level57FrameDrawn)->Args({1080, 1920})->Args({540, 960})->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
