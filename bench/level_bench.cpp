// Level 57 at 1080 × 1920 with auto-play, as a player sees it: one frame of game logic (fixed
// steps, hooks, the UI laid out), and one frame drawn with the software renderer.
#include <benchmark/benchmark.h>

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

}  // namespace

BENCHMARK(Level57Frame)->Iterations(600)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(Level57FrameDrawn)->Args({1080, 1920})->Args({540, 960})->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
