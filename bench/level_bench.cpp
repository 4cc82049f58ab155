// Level 57 at 1080 × 1920 with auto-play, as a player sees it: one frame of game logic (fixed
// steps, hooks, the UI laid out), one frame drawn with the software renderer, and the first two
// frames of the level, which build it and draw it for the first time.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/Level57.h"
#include "platform/render/Painter.h"

using namespace platform;
using bench_support::Level57;

namespace {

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

/// Each iteration a new level scene on a new screen: its first frame builds the level (blocks,
/// background skin) and draws it, the second draws with what the first made.
void Level57FirstTwoFrames(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto l = std::make_unique<Level57>(1080, 1920, false, 0);
        l->engine.drawHook = [&](Engine& e) { l->window->Draw(e); };
        state.ResumeTiming();
        l->Play();
        l->Play();
        state.PauseTiming();
        l.reset();
        state.ResumeTiming();
    }
}

/// Each iteration builds a new level scene on a new screen (with the managers and the window), its
/// pictures readied: what the frame that loads a level spends before its first frame.
void Level57Built(benchmark::State& state) {
    for (auto _ : state) {
        auto l = std::make_unique<Level57>(1080, 1920, false, 0);
        state.PauseTiming();
        l.reset();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(Level57Frame)->Iterations(600)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(Level57FrameDrawn)
    ->Args({1080, 1920})
    ->Args({540, 960})
    ->Iterations(300)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Level57FirstTwoFrames)->Iterations(10)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(Level57Built)->Iterations(10)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
