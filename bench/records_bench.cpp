/*
 * Times reading a profile into a fresh Player at three sizes, to show how the cost grows with the
 * number of unknown members.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/records/RecordRead.h"
#include "profile/Player.h"

namespace {

// A profile padded with `members` unknown members, as a hand-edited or hostile file could be.
std::string PaddedProfile(int members) {
    std::string text = R"({"Username":"P","Ignot":5)";
    for (int i = 0; i < members; ++i) text += ",\"k" + std::to_string(i) + "\":0";
    return text + "}";
}

void ReadPaddedProfile(benchmark::State& state) {
    const std::string text = PaddedProfile(int(state.range(0)));
    for (auto _ : state) {
        Player player;
        platform::ReadResult result = platform::ReadRecord(text, player);
        benchmark::DoNotOptimize(result);
        // Ignot comes before the padding; a value other than 5 marks the run as failed instead of
        // reporting the time of an unsuccessful read.
        if (player.Ignot != 5) state.SkipWithError("the profile was not read");
    }
    state.counters["bytes"] = double(text.size());
}
BENCHMARK(ReadPaddedProfile)->Arg(1000)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
