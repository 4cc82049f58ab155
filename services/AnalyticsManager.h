#pragma once
#include <string>

#include "platform/core/Component.h"

/// Sends the game's usage events to the analytics service as bare event names.
class AnalyticsManager : public platform::Component {
public:
    static inline platform::Ref<AnalyticsManager> Instance;

    void Created() override;
    void Started() override { Initialize(); }

    void LevelStart(int level);
    void LevelEnd(int level);
    void Death(int level);
    void SkillBuy(int i);
    void SkillBuyWithAd(int i);
    void UpgradeSkill(int i);
    void BuyAuto();
    void DoubleCoin();
    void BuySkin(const std::string& activeStore, const std::string& skinName);

    /// "007", "045", "123": the level number with at least three digits.
    static std::string LevelText(int level);

private:
    void Initialize();
};
