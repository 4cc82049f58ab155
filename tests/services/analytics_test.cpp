// The analytics manager's event names and start, against a scripted analytics service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/AnalyticsManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScriptedSdks.h"

namespace {

// Installs a scripted service, starts the manager on an object of its own and compares the event
// names and start count that the service recorded. The service has to be in place before Start()
// adds the component, since the frame run there is when the opening is reported. The assertions
// read only what the service recorded.
class AnalyticsTest : public testing_support::EngineFixture {
protected:
    testing_support::ScriptedAnalytics service;
    testing_support::InstalledSdks installed{nullptr, &service, nullptr, nullptr};

    AnalyticsManager& Start() {
        AnalyticsManager& manager = Create("AnalyticsManager").AddComponent<AnalyticsManager>();
        Frames(1);
        return manager;
    }
};

TEST_F(AnalyticsTest, TheStartLogsTheAppOpeningAndStartsTheServiceOnlyWhenAvailable) {
    for (bool available : {true, false}) {
        service = {};
        service.available = available;
        // The previous pass left its manager alive; destroying it and running a frame lets Start()
        // be a first start again, so each pass expects one app_open.
        if (AnalyticsManager::Instance) engine.Destroy(AnalyticsManager::Instance->object());
        Frames(1);
        Start();
        EXPECT_EQ(service.events, std::vector<std::string>{"app_open"});
        EXPECT_EQ(service.starts, available ? 1 : 0);
    }
}

TEST_F(AnalyticsTest, EveryEventIsABareNameWithWhatVariesWrittenIntoIt) {
    AnalyticsManager& a = Start();
    // Start() has already recorded app_open, which would otherwise head the list.
    service.events.clear();
    // Numbers are padded to three digits: 5 becomes 005 and 45 becomes 045.
    a.LevelStart(5);
    a.LevelEnd(45);
    a.Death(120);
    a.SkillBuy(1);
    a.SkillBuyWithAd(1);
    a.UpgradeSkill(7);
    a.SkillBuy(9);
    a.BuyAuto();
    a.DoubleCoin();
    a.BuySkin("Toplar", "mavi");
    EXPECT_EQ(service.events, (std::vector<std::string>{"LevelStart005", "LevelEnd045", "LevelDeath120", "SkillBuyAdsGuard",
                                                        "SkillBuyGuard", "SkillBuyAdsGuard", "UpgradeSkillLaser", "SkillBuyAds9",
                                                        "BuyAuto", "DoubleCoin", "Toplarmavi"}));
}

}  // namespace
