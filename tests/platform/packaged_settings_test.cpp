// The settings the game ships with, and how a missing or broken settings file reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/resources/PackagedSettings.h"
#include "platform/resources/Resources.h"
#include "profile/GameServiceIds.h"
#include "tests/support/DataFixtures.h"

using namespace platform;

namespace {

// Ties the test to the values in the shipped settings file, so changing one there means changing
// it here.
TEST(PackagedSettings, TheShippedFileGivesTheUnitsTheAchievementAndTheLocalAds) {
    EXPECT_EQ(PackagedSettings::GetString("interstitialAdUnitId"), "local-interstitial");
    EXPECT_EQ(PackagedSettings::GetString("rewardedAdUnitId"), "local-rewarded");
    EXPECT_EQ(GameServiceIds::achievement_you_win(), "local-achievement-first-level");
    EXPECT_EQ(PackagedSettings::GetNumber("localAdsLoadSeconds"), 1.0);
    EXPECT_EQ(PackagedSettings::GetInt("localAdsFailLoads"), 0);
    EXPECT_EQ(PackagedSettings::GetNumber("localAdsShowSeconds"), 5.0);
    // An existing text asked for as a number gives nullopt, just like a key that is not there, so
    // callers need only one fallback.
    EXPECT_EQ(PackagedSettings::GetInt("interstitialAdUnitId"), std::nullopt) << "a value of another type is absent";
    EXPECT_EQ(PackagedSettings::GetBool("nothingOfTheKind"), std::nullopt);
}

TEST(PackagedSettings, ABrokenOrMissingFileIsLoggedAndEveryValueIsAbsent) {
    // The first pass has JSON that breaks off after a key, the second no file at all. Both must
    // read alike.
    for (const char* text : std::initializer_list<const char*>{"{\"interstitialAdUnitId\": ", nullptr}) {
        testing_support::TempFolder root;
        if (text) std::ofstream(root.path / "settings.json") << text;
        // Changing the root must also drop values read earlier, or the shipped ones would still
        // answer here.
        SetResourceRoot(root.path);
        testing_support::CapturedLog log;
        EXPECT_EQ(PackagedSettings::GetString("interstitialAdUnitId"), std::nullopt);
        EXPECT_EQ(PackagedSettings::GetString("rewardedAdUnitId"), std::nullopt);
        // Two values were asked for, so the failed load is remembered and not tried again for
        // each.
        EXPECT_EQ(log.lines.size(), 1u) << "one line, however many values are asked for";
        // An empty path leads back to the shipped resources, which later tests rely on.
        SetResourceRoot({});
    }
    EXPECT_EQ(PackagedSettings::GetString("rewardedAdUnitId"), "local-rewarded") << "the shipped file again";
}

}  // namespace
