// Every level of the packaged set, boss levels included, played headless with auto-play to a win.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/core/Engine.h"
#include "platform/random/Random.h"
#include "platform/storage/Storage.h"
#include "tests/platform/data_fixtures.h"
#include "tests/support/HeadlessPlay.h"

namespace {

constexpr long long kStepBudget = 60000;

struct Result {
    std::string line;
    long long steps = 0;
    bool won = false;
};

/// Plays `level` as `bricklight --headless --level N --autoplay` does, with a new profile.
Result Play(int level) {
    data_fixtures::TempFolder folder;
    platform::SetDataFolder(folder.path);
    // Drops and the skills they start change the balls' paths: a seed per level makes each
    // run repeatable, so a failure can be replayed with `--level N --autoplay --seed N`.
    platform::SetRandomSeed(std::uint64_t(level));
    Result result;
    {
        platform::Engine engine;
        EXPECT_TRUE(testing_support::OpenLevel(engine, level, true));
        result.line = testing_support::PlayOpenLevel(engine, level, kStepBudget);
    }
    platform::ClearRandomSeed();
    platform::SetDataFolder({});
    result.won = testing_support::ResultField(result.line, "result") == "\"won\"";
    if (!result.line.empty()) result.steps = std::stoll(testing_support::ResultField(result.line, "steps"));
    return result;
}

class AutoPlayLevels : public ::testing::TestWithParam<int> {};

TEST_P(AutoPlayLevels, WinsEveryLevelOfTheDecade) {
    const int first = GetParam() * 10 + 1;
    for (int level = first; level < first + 10; ++level) {
        Result r = Play(level);
        EXPECT_TRUE(r.won) << r.line;
        EXPECT_LE(r.steps, kStepBudget) << r.line;
        std::printf("%s\n", r.line.c_str());  // the figures by level, for the record
    }
}

INSTANTIATE_TEST_SUITE_P(Decades, AutoPlayLevels, ::testing::Range(0, 20),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Levels" + std::to_string(info.param * 10 + 1) + "To" + std::to_string(info.param * 10 + 10);
                         });

}  // namespace
