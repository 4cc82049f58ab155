#pragma once
#include <functional>
#include <memory>
#include <string>

namespace platform {

/// One full-screen ad of the phone's ads service (interstitial or rewarded).
/// Callbacks may arrive on any thread; the game hands them to the main thread.
class Ad {
public:
    virtual ~Ad() = default;
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;

    std::function<void(const std::string& error)> onFailedToLoad;
    std::function<void()> onClosed;
    /// Rewarded ads only: the user watched long enough to earn the reward.
    std::function<void()> onUserEarnedReward;
};

/// The phone's ads service.
class AdsSdk {
public:
    virtual ~AdsSdk() = default;
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual std::unique_ptr<Ad> CreateInterstitial(const std::string& unitId) = 0;
    virtual std::unique_ptr<Ad> CreateRewarded(const std::string& unitId) = 0;
};

}  // namespace platform
