// The casual QA player on the first levels of the packaged set: a new player wins each of them
// with a life left and at least a star, and a seed repeats a run.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/PacingPlay.h"

namespace {

using testing_support::PhoneScreen;
using testing_support::PlayForPacing;

constexpr long long kStepBudget = 60000;
const PhoneScreen kPhones[] = {{1080, 1920, 0}, {1080, 2340, 100}};

TEST(CasualPlayer, WinsEachOfTheFirstTenLevelsWithALifeLeftAndAStar) {
    for (const PhoneScreen& phone : kPhones)
        for (int level = 1; level <= 10; ++level) {
            auto run = PlayForPacing(level, true, 1, phone, kStepBudget);
            std::string where =
                "level " + std::to_string(level) + " at " + std::to_string(phone.width) + "x" + std::to_string(phone.height);
            EXPECT_EQ(run.result, "won") << where;
            EXPECT_LT(run.livesLost, 3) << where;
            EXPECT_GE(run.stars, 1) << where << " took " << run.seconds << " s";
        }
}

TEST(CasualPlayer, ASeedRepeatsARunAndAnotherSeedPlaysAnother) {
    auto first = PlayForPacing(4, true, 5, kPhones[0], kStepBudget);
    auto again = PlayForPacing(4, true, 5, kPhones[0], kStepBudget);
    auto other = PlayForPacing(4, true, 6, kPhones[0], kStepBudget);
    EXPECT_EQ(first.seconds, again.seconds);
    EXPECT_EQ(first.livesLost, again.livesLost);
    EXPECT_NE(first.seconds, other.seconds);
}

}  // namespace
