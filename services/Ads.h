#pragma once
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"

/// The advertisement manager: keeps an interstitial and a rewarded ad loaded and shows them.
/// Until the ads service is wired in, it shows nothing: an interstitial request is dropped, and
/// a rewarded request is only kept as the pending reward, which nothing ever grants.
class Ads : public platform::Component {
public:
    static inline platform::Ref<Ads> Instance;
    /// Runs after a rewarded ad's reward was granted.
    using RewardAction = std::function<void()>;

    void Created() override { platform::ClaimSingleton(Instance, *this); }

    void ShowInterstitialAd() {}
    /// Asks for a rewarded ad granting `ct` of reward kind `rw` ("can", "auto", "coin", …),
    /// then running `action`.
    void ShowRewardedAd(std::string rw, int ct, RewardAction action) {
        _reward = std::move(rw);
        _rewardCount = ct;
        _rewardAction = std::move(action);
    }

    /// The reward the next earned rewarded ad grants: its kind, count and callback.
    const std::string& pendingReward() const { return _reward; }
    int pendingRewardCount() const { return _rewardCount; }
    const RewardAction& pendingRewardAction() const { return _rewardAction; }

private:
    std::string _reward;
    int _rewardCount = 0;
    RewardAction _rewardAction;
};
