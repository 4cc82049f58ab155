/*
 * Plays the part of an ads service using engine timers and an on-screen overlay. LocalAds makes
 * the ads, which share its engine, settings and failure counters. An ad goes from Load through a
 * delayed Loaded to Show, whose overlay callbacks pass the reward and the close on to the game.
 * Each delayed step first checks through a weak pointer that the ad's state still exists.
 */
#include "platform/sdk/LocalAds.h"

#include "platform/Log.h"
#include "platform/core/Engine.h"
#include "platform/resources/PackagedSettings.h"
#include "platform/sdk/AdOverlay.h"

namespace platform {

// Owned jointly by LocalAds and its ads, so an ad can outlive the LocalAds that made it. The
// engine is only a reference and must outlive them all.
struct LocalAds::Shared {
    Engine& engine;
    LocalAdsSettings settings;
    /// Failures still to come, per kind: interstitial, rewarded.
    int failuresLeft[2];
};

namespace {

/// One ad; what its pending replies need lives in `State`, so a reply that comes after the ad
/// was destroyed finds nothing and does nothing.
class LocalAd final : public Ad {
public:
    LocalAd(std::shared_ptr<LocalAds::Shared> shared, bool rewarded, std::string unitId)
        : shared_(std::move(shared)), state_(std::make_shared<State>()), rewarded_(rewarded), unitId_(std::move(unitId)) {}
    ~LocalAd() override { Destroy(); }

    void Load() override {
        // A repeated call while loading or loaded is ignored, so one load is pending at a time.
        if (state_->destroyed || state_->loading || state_->loaded) return;
        state_->loading = true;
        // The ad holds the only lasting strong reference to its state, so a failed lock means the
        // ad was destroyed and `this` must not be touched.
        shared_->engine.PostAfter(shared_->settings.loadSeconds, [this, alive = std::weak_ptr<State>(state_)] {
            if (alive.lock()) Loaded();
        });
    }
    bool IsLoaded() const override { return state_->loaded && !state_->destroyed; }
    void Show() override {
        if (!IsLoaded()) {
            LogWarning("local ads: the " + Kind() + " ad for \"" + unitId_ + "\" was shown before it loaded");
            return;
        }
        // One load pays for one showing; the next Show needs another Load.
        state_->loaded = false;
        LogInfo("local ads: showing the " + Kind() + " ad");
        AdOverlay& overlay = ShowAdOverlay(shared_->engine, rewarded_, float(shared_->settings.showSeconds));
        state_->overlay = overlay.object();
        std::weak_ptr<State> alive = state_;
        overlay.onEarned = [this, alive] {
            if (!alive.lock()) return;
            if (shared_->settings.rewardAfterClose)
                state_->rewardHeld = true;
            else if (onUserEarnedReward)
                onUserEarnedReward();
        };
        overlay.onClosed = [this, alive] {
            if (!alive.lock()) return;
            // Cleared first, so that a Destroy called from onClosed does not destroy the closing
            // overlay again.
            state_->overlay = nullptr;
            // A held report is sent even if the game lets go of the ad when it closes.
            std::function<void()> lateReward = std::exchange(state_->rewardHeld, false) ? onUserEarnedReward : nullptr;
            // Fetched before onClosed, which may delete this ad and with it shared_; after that
            // call only locals are used.
            Engine& engine = shared_->engine;
            if (onClosed) onClosed();
            if (lateReward) engine.Post(std::move(lateReward));
        };
    }
    void Destroy() override {
        if (state_->destroyed) return;
        state_->destroyed = true;
        // Removes the overlay without going through its Close, so the game gets no onClosed for an
        // ad it destroys itself.
        if (Object* shown = state_->overlay.get()) shared_->engine.Destroy(*shown);
        state_ = std::make_shared<State>();  // pending replies see the old one go
        // The fresh state is marked too, so later Load calls do nothing and IsLoaded stays false.
        state_->destroyed = true;
    }

private:
    struct State {
        bool destroyed = false, loading = false, loaded = false;
        /// The reward was earned and waits for the close to be reported.
        bool rewardHeld = false;
        Ref<Object> overlay;
    };

    std::string Kind() const { return rewarded_ ? "rewarded" : "interstitial"; }

    void Loaded() {
        // Cleared before the callbacks, so onFailedToLoad may call Load again directly.
        state_->loading = false;
        int& left = shared_->failuresLeft[rewarded_ ? 1 : 0];
        // With failLoads 2 the counter goes 2, 1, 0 and the third load succeeds; with -1 it is not
        // decremented, never reaches 0 and every load fails.
        if (left != 0) {
            if (left > 0) --left;
            LogInfo("local ads: the " + Kind() + " ad failed to load, as set");
            if (onFailedToLoad) onFailedToLoad("no ad to show (the local ads are set to fail)");
            return;
        }
        state_->loaded = true;
    }

    std::shared_ptr<LocalAds::Shared> shared_;
    std::shared_ptr<State> state_;
    bool rewarded_;
    std::string unitId_;
};

}  // namespace

LocalAdsSettings LocalAdsSettings::Packaged() {
    LocalAdsSettings s;
    s.loadSeconds = PackagedSettings::GetNumber("localAdsLoadSeconds").value_or(s.loadSeconds);
    s.failLoads = PackagedSettings::GetInt("localAdsFailLoads").value_or(s.failLoads);
    s.showSeconds = PackagedSettings::GetNumber("localAdsShowSeconds").value_or(s.showSeconds);
    s.rewardAfterClose = PackagedSettings::GetBool("localAdsRewardAfterClose").value_or(s.rewardAfterClose);
    return s;
}

// The count is given twice so that interstitial and rewarded ads use up their failures separately,
// each across all ads of its kind.
LocalAds::LocalAds(Engine& engine, LocalAdsSettings settings)
    : shared_(std::make_shared<Shared>(Shared{engine, settings, {settings.failLoads, settings.failLoads}})) {}

LocalAds::~LocalAds() = default;

void LocalAds::Initialize(std::function<void()> onComplete) {
    // Posted instead of called directly, so the caller is not re-entered from within Initialize;
    // an empty callback is allowed.
    shared_->engine.Post([done = std::move(onComplete)] {
        if (done) done();
    });
}

std::unique_ptr<Ad> LocalAds::CreateInterstitial(const std::string& unitId) {
    return std::make_unique<LocalAd>(shared_, false, unitId);
}

std::unique_ptr<Ad> LocalAds::CreateRewarded(const std::string& unitId) {
    return std::make_unique<LocalAd>(shared_, true, unitId);
}

}  // namespace platform
