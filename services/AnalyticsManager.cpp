/*
 * Turns game events into bare names and sends them to the analytics service, with the level or
 * skill built into the name. Every public event method goes through `Send`, which drops the event
 * when there is no service, so callers need no check.
 */
#include "services/AnalyticsManager.h"

#include "platform/core/Engine.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/Sdks.h"
#include "shared/SkillType.h"

namespace {
void Send(const std::string& name) {
    if (auto* sdk = platform::Sdks::analytics()) sdk->LogEvent(name);
}
}  // namespace

void AnalyticsManager::Created() { platform::ClaimSingleton(Instance, *this); }

// The app-open event is logged whatever the check finds; only starting the default instance
// depends on it.
void AnalyticsManager::Initialize() {
    auto* sdk = platform::Sdks::analytics();
    if (!sdk) return;
    // The check may finish on another thread; it touches only the service.
    sdk->CheckDependencies([sdk](bool available) {
        sdk->LogEvent(sdk->AppOpenEventName());
        if (available) sdk->StartDefaultInstance();
    });
}

// Negative numbers and those from 100 up are left unpadded.
std::string AnalyticsManager::LevelText(int level) {
    std::string digits = std::to_string(level);
    if (level >= 0 && level < 10) return "00" + digits;
    if (level >= 10 && level < 100) return "0" + digits;
    return digits;
}

void AnalyticsManager::LevelStart(int level) { Send("LevelStart" + LevelText(level)); }
void AnalyticsManager::LevelEnd(int level) { Send("LevelEnd" + LevelText(level)); }
void AnalyticsManager::Death(int level) { Send("LevelDeath" + LevelText(level)); }
void AnalyticsManager::SkillBuy(int i) { Send("SkillBuyAds" + SkillName(i)); }
// One purchase sends two events.
void AnalyticsManager::SkillBuyWithAd(int i) {
    Send("SkillBuy" + SkillName(i));
    Send("SkillBuyAds" + SkillName(i));
}
void AnalyticsManager::UpgradeSkill(int i) { Send("UpgradeSkill" + SkillName(i)); }
void AnalyticsManager::BuyAuto() { Send("BuyAuto"); }
void AnalyticsManager::DoubleCoin() { Send("DoubleCoin"); }
// Category and name are joined without a separator.
void AnalyticsManager::BuySkin(const std::string& activeStore, const std::string& skinName) { Send(activeStore + skinName); }
