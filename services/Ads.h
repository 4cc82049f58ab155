#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/sdk/AdsSdk.h"

/// The advertisement manager: keeps one interstitial and one rewarded ad loaded, retries failed
/// loads after 1, 5, 10, 15 and then 20 seconds, shows an interstitial at most once per 30 s of
/// fixed-step time (none with the profile's `noAds`), and grants a rewarded ad's reward when the
/// ads service reports it earned. Each shown rewarded ad carries the reward asked for when it was
/// shown, granted once with its callback whether the report comes before or after the close (some
/// services report it after), never twice. Every event of the service is handled on the main
/// thread at the next frame; load and close events of an ad this manager has since replaced are
/// dropped. Without an ads service it shows nothing and grants nothing.
class Ads : public platform::Component {
public:
    static inline platform::Ref<Ads> Instance;
    /// Runs after a rewarded ad's reward was granted.
    using RewardAction = std::function<void()>;

    /// Least time between interstitials, and the timer after a reward (so the next waits 45 s).
    static constexpr float interstitialSpacing = 30, timerAfterReward = -15;
    /// Seconds before the load after the n-th failed load in a row (n from 0).
    static float RetryDelay(int n);

    void Created() override;
    void Started() override;
    void FixedStep() override;
    void Destroyed() override;

    /// Shows the interstitial if one is loaded, `noAds` is off and 30 s have passed since the last.
    void ShowInterstitialAd();
    /// Asks for a rewarded ad granting `ct` of reward kind `rw` ("can", "auto", "coin", "skill",
    /// "skin-NAME-CATEGORY"), then running `action`. Shows the ad when one is loaded; otherwise
    /// only starts a load, and the caller has to ask again.
    void ShowRewardedAd(std::string rw, int ct, RewardAction action);
    void RequestAndLoadInterstitialAd();
    void RequestAndLoadRewardedAd();

    /// The reward the next rewarded ad shown will carry: its kind, count and callback (the
    /// callback goes with the ad once it is shown).
    const std::string& pendingReward() const { return _reward; }
    int pendingRewardCount() const { return _rewardCount; }
    const RewardAction& pendingRewardAction() const { return _rewardAction; }
    /// Seconds of fixed-step time since start or the last interstitial (−15 after a reward).
    float timer() const { return _timer; }
    /// The delay before the next load of each kind; −1 while none is pending.
    float interstitialRetryDelay() const { return _interstitialAdFailTimer; }
    float rewardedRetryDelay() const { return _rewardedAdFailTimer; }

private:
    void RequestAndLoad(bool rewarded);
    void HandleOnInterstitialAdFailedToLoad();
    void HandleRewardedAdFailedToLoad();
    /// A reward asked for: what a shown ad grants once its reward is reported.
    struct Claim {
        std::string reward;
        int count = 0;
        RewardAction action;
        bool granted = false;
    };
    void HandleUserEarnedReward(Claim& claim);
    void GrantReward(const std::string& reward, int count);
    /// Grants a reward that starts "skin-"; false for any other text. A malformed one grants nothing.
    bool GrantSkin(const std::string& reward);
    /// The shown ad's reward report, handled on the main thread next frame, whatever became of the ad.
    std::function<void()> EarnedOnMainThread(std::shared_ptr<Claim> claim);
    /// A handler of the service's events for the ad of `serial`, run on the main thread.
    std::function<void()> OnMainThread(std::uint64_t serial, void (Ads::*handler)());
    bool NoAds() const;

    float _timer = 0;
    int _timesFailedInterstitial = 0;
    std::unique_ptr<platform::Ad> _interstitialAd;
    std::unique_ptr<platform::Ad> _rewardedAd;
    int _timesFailedReward = 0;
    std::string _reward;
    int _rewardCount = 0;
    RewardAction _rewardAction;
    float _interstitialAdFailTimer = -1;
    float _interstitialAdFailTimerCounter = 0;
    float _rewardedAdFailTimer = -1;
    float _rewardedAdFailTimerCounter = 0;
    /// Which ads are current: each one made gets the next serial.
    std::uint64_t _lastSerial = 0, _interstitialSerial = 0, _rewardedSerial = 0;
    std::string _interstitialUnitId, _rewardedUnitId;
};
