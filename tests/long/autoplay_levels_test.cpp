// Every level of the packaged set, boss levels included, played headless with auto-play to a win
// on three screens, with the feel of the balls measured on the way.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/random/Random.h"
#include "platform/storage/Storage.h"
#include "playfield/Ball.h"
#include "tests/long/PlayFeel.h"
#include "tests/support/DataFixtures.h"
#include "tests/support/HeadlessPlay.h"

namespace {

// Auto-play is slow on the last blocks of some late levels: level 197 on 3:4 has taken from
// 69,000 to 85,000 steps (up to 28 minutes of play). A level that a trap holds never finishes.
constexpr long long kStepBudget = 120000;
// No goal is reached this early by play: a level won sooner is won by something else.
constexpr long long kFewestSteps = 100;
// A ball may fly this long closer than the minimum angle to an axis (a copy, a straight throw).
constexpr float kLongestNearAxis = 3;

struct Screen {
    const char* name;
    int w, h, notch;
};
const Screen kScreens[] = {{"9x16", 1080, 1920, 0}, {"9x19_5Notch", 1080, 2340, 100}, {"3x4", 1440, 1920, 0}};

struct Result {
    std::string line;
    long long steps = 0;
    bool won = false;
};

/// Plays `level` on `screen` as `bricklight --headless --level N --autoplay` does, with a new profile.
Result Play(int level, const Screen& screen, play_feel::Figures& figures) {
    testing_support::TempFolder folder;
    platform::SetDataFolder(folder.path);
    // Drops and the skills they start change the balls' paths: a seed per level makes each
    // run repeatable, so a failure can be replayed with `--level N --autoplay --seed N`.
    platform::SetRandomSeed(std::uint64_t(level));
    Result result;
    {
        platform::Engine engine;
        engine.screen().Resize(screen.w, screen.h);
        engine.screen().SetSafeArea({0, 0, float(screen.w), float(screen.h - screen.notch)});
        EXPECT_TRUE(testing_support::OpenLevel(engine, level, true));
        std::string where = "level " + std::to_string(level) + " on " + screen.name;
        engine.CreateObject("feel").AddComponent<play_feel::Watcher>(figures, Ball::minimumAngle, where, &Ball::AwayFromTheAxes);
        result.line = testing_support::PlayOpenLevel(engine, level, kStepBudget);
    }
    platform::ClearRandomSeed();
    platform::SetDataFolder({});
    result.won = testing_support::ResultField(result.line, "result") == "\"won\"";
    if (!result.line.empty()) result.steps = std::stoll(testing_support::ResultField(result.line, "steps"));
    return result;
}

/// Plays the levels and checks what every level must give: a win, not at once, and no ball
/// flying near an axis for long. Prints the figures of each level and the feel of all of them.
void PlayAndCheck(const Screen& screen, const std::vector<int>& levels, const std::string& title) {
    play_feel::Figures figures;
    for (int level : levels) {
        play_feel::Figures run;
        Result r = Play(level, screen, run);
        EXPECT_TRUE(r.won) << r.line;
        EXPECT_GE(r.steps, kFewestSteps) << r.line;
        EXPECT_LE(run.longestNearAxis, kLongestNearAxis)
            << run.nearAxisWhere << ": a ball flew closer than " << Ball::minimumAngle << " degrees to an axis";
        figures.Add(run);
        std::printf("%s %s\n", screen.name, r.line.c_str());  // the figures by level, for the record
    }
    std::printf(
        "feel %s %s: contacts %ld, longer than 3 steps %ld; longest near-level flight %.2f s, "
        "near an axis %.2f s; seam bounces %ld, over 2 degrees %ld, over 5 degrees %ld, worst %.2f stacked, "
        "%.2f side by side\n",
        screen.name, title.c_str(), figures.contacts, figures.longContacts, figures.longestNearLevel, figures.longestNearAxis,
        figures.seamBounces, figures.seamOver2, figures.seamOver5, figures.worstStacked, figures.worstSideBySide);
}

class AutoPlayLevels : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(AutoPlayLevels, WinsEveryLevelOfTheDecadeWithoutTrappingABall) {
    const int first = std::get<1>(GetParam()) * 10 + 1;
    std::vector<int> levels;
    for (int level = first; level < first + 10; ++level) levels.push_back(level);
    PlayAndCheck(kScreens[std::get<0>(GetParam())], levels, std::to_string(first) + "-" + std::to_string(first + 9));
}

INSTANTIATE_TEST_SUITE_P(ScreensAndDecades, AutoPlayLevels, ::testing::Combine(::testing::Range(0, 3), ::testing::Range(0, 20)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             int decade = std::get<1>(info.param);
                             return std::string(kScreens[std::get<0>(info.param)].name) + "Levels" +
                                    std::to_string(decade * 10 + 1) + "To" + std::to_string(decade * 10 + 10);
                         });

}  // namespace
