#pragma once
#include <memory>

#include "platform/sdk/AdsSdk.h"

namespace platform {

class Engine;

/// How the local ads behave; the packaged settings give the values the game runs with.
struct LocalAdsSettings {
    /// Seconds a load takes.
    double loadSeconds = 1;
    /// Loads of each kind that fail before one succeeds; negative: every load fails.
    int failLoads = 0;
    /// Seconds a shown ad counts down.
    double showSeconds = 5;
    /// A rewarded ad watched to the end reports its reward only after its close, in a later frame,
    /// as some phones' ads services do.
    bool rewardAfterClose = false;

    /// "localAdsLoadSeconds", "localAdsFailLoads", "localAdsShowSeconds" and
    /// "localAdsRewardAfterClose" of the packaged settings, each defaulting to the value above.
    static LocalAdsSettings Packaged();
};

/// Ads on this machine: loads complete after `loadSeconds` of real time (or fail, as set), and a
/// shown ad is an overlay of our own (`AdOverlay`) that covers the game until it is closed. Every
/// callback comes on the main thread, in a later frame than the call that caused it.
class LocalAds final : public AdsSdk {
public:
    LocalAds(Engine& engine, LocalAdsSettings settings);
    ~LocalAds() override;

    void Initialize(std::function<void()> onComplete) override;
    std::unique_ptr<Ad> CreateInterstitial(const std::string& unitId) override;
    std::unique_ptr<Ad> CreateRewarded(const std::string& unitId) override;

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace platform
