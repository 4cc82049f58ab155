#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/AdsSdk.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/GameServicesSdk.h"
#include "platform/sdk/ReviewSdk.h"
#include "platform/sdk/Sdks.h"
#include "platform/sdk/StoreSdk.h"

namespace testing_support {

/// An ads service run by the test: its ads load, fail, earn and close when the test says, and
/// their replies come at once (the game hands them on to its next frame).
struct ScriptedAds : platform::AdsSdk {
    /// What the test sees of one ad; it outlives the ad.
    struct Record {
        bool rewarded = false;
        std::string unitId;
        int loads = 0, shows = 0;
        bool loaded = false, destroyed = false;
        platform::Ad* ad = nullptr;  ///< none once the game let go of it
        /// The reward listener the ad had when it was shown: a service keeps it for the showing,
        /// whatever the game does with the ad meanwhile.
        std::function<void()> shownRewardListener;

        void FinishLoad() { loaded = true; }
        void FailLoad() {
            if (ad && ad->onFailedToLoad) ad->onFailedToLoad("scripted failure");
        }
        void EarnReward() {
            if (shownRewardListener) shownRewardListener();
        }
        void Close() {
            if (ad && ad->onClosed) ad->onClosed();
        }
    };

    // Holds the game's callback until the test calls `CompleteInitialization`; a second
    // `Initialize` before that replaces it.
    std::function<void()> pendingInitialization;
    std::vector<std::shared_ptr<Record>> interstitials, rewardeds;

    void Initialize(std::function<void()> onComplete) override { pendingInitialization = std::move(onComplete); }
    /// The service reports its start.
    void CompleteInitialization() {
        // The member is emptied before the callback runs, so a repeated call does nothing and the
        // callback may itself call `Initialize` again.
        if (auto done = std::exchange(pendingInitialization, {})) done();
    }
    std::unique_ptr<platform::Ad> CreateInterstitial(const std::string& unitId) override { return Make(false, unitId); }
    std::unique_ptr<platform::Ad> CreateRewarded(const std::string& unitId) override { return Make(true, unitId); }

    // The newest interstitial made; at least one must exist, since `back()` on an empty vector is
    // undefined.
    Record& interstitial() { return *interstitials.back(); }
    Record& rewarded() { return *rewardeds.back(); }

private:
    struct ScriptedAd : platform::Ad {
        std::shared_ptr<Record> record;
        explicit ScriptedAd(std::shared_ptr<Record> r) : record(std::move(r)) { record->ad = this; }
        ~ScriptedAd() override { record->ad = nullptr; }
        void Load() override { ++record->loads; }
        bool IsLoaded() const override { return record->loaded && !record->destroyed; }
        void Show() override {
            ++record->shows;
            record->loaded = false;
            record->shownRewardListener = onUserEarnedReward;
        }
        void Destroy() override { record->destroyed = true; }
    };
    // Files the record in the list for its kind, in creation order, and gives the caller ownership
    // of the ad alone.
    std::unique_ptr<platform::Ad> Make(bool rewarded, const std::string& unitId) {
        auto record = std::make_shared<Record>();
        record->rewarded = rewarded;
        record->unitId = unitId;
        (rewarded ? rewardeds : interstitials).push_back(record);
        return std::make_unique<ScriptedAd>(record);
    }
};

/// An analytics service that keeps the names of the events it is sent.
struct ScriptedAnalytics : platform::AnalyticsSdk {
    std::vector<std::string> events;
    bool available = true;
    int starts = 0;
    // Answers before returning, so `available` must be set before the game starts analytics.
    void CheckDependencies(std::function<void(bool)> onDone) override { onDone(available); }
    void StartDefaultInstance() override { ++starts; }
    std::string AppOpenEventName() const override { return "app_open"; }
    void LogEvent(const std::string& name) override { events.push_back(name); }
};

/// A game-services account run by the test; its replies come at once.
struct ScriptedGameServices : platform::GameServicesSdk {
    bool signedIn = false;
    std::string userId = "player-1";
    platform::SignInStatus signInResult = platform::SignInStatus::Success;
    platform::RequestStatus openResult = platform::RequestStatus::Success;
    platform::RequestStatus readResult = platform::RequestStatus::Success;
    /// The bytes of the saved game; none before anything was written.
    std::optional<std::string> cloud;
    int signIns = 0, reads = 0, commits = 0;
    std::vector<std::string> opened;
    /// Sign-ins wait for `FinishSignIn`, as a phone's take seconds.
    bool holdSignIn = false;
    std::function<void(platform::SignInStatus)> heldSignIn;

    void Authenticate(std::function<void(platform::SignInStatus)> onDone) override {
        ++signIns;
        heldSignIn = std::move(onDone);
        if (!holdSignIn) FinishSignIn();
    }
    void FinishSignIn() {
        signedIn = signInResult == platform::SignInStatus::Success;
        if (auto done = std::exchange(heldSignIn, {})) done(signInResult);
    }
    bool IsSignedIn() const override { return signedIn; }
    std::string UserId() const override { return signedIn ? userId : ""; }
    void OpenSavedGame(const std::string& name, platform::SavedGameSource, platform::SavedGameConflict,
                       std::function<void(platform::RequestStatus, std::shared_ptr<platform::SavedGame>)> onOpened) override {
        opened.push_back(name);
        bool ok = openResult == platform::RequestStatus::Success;
        onOpened(openResult, ok ? std::make_shared<platform::SavedGame>(platform::SavedGame{name}) : nullptr);
    }
    void ReadSavedGame(const platform::SavedGame&,
                       std::function<void(platform::RequestStatus, std::vector<std::uint8_t>)> onRead) override {
        ++reads;
        std::string bytes = cloud.value_or("");
        onRead(readResult, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    }
    void CommitSavedGame(const platform::SavedGame&, std::vector<std::uint8_t> data,
                         std::function<void(platform::RequestStatus)> onCommitted) override {
        ++commits;
        cloud = std::string(data.begin(), data.end());
        if (onCommitted) onCommitted(platform::RequestStatus::Success);
    }
};

/// A review service whose request and launch end as the test sets; its replies come at once.
struct ScriptedReview : platform::ReviewSdk {
    platform::ReviewError requestResult = platform::ReviewError::NoError;
    platform::ReviewError launchResult = platform::ReviewError::NoError;
    int requests = 0, launches = 0;

    // The caller owns the client, which refers back to this service, so the service must outlive
    // it.
    std::unique_ptr<platform::ReviewClient> CreateClient() override { return std::make_unique<Client>(*this); }

private:
    struct Client : platform::ReviewClient {
        ScriptedReview& service;
        explicit Client(ScriptedReview& s) : service(s) {}
        void RequestReviewFlow(
            std::function<void(platform::ReviewError, std::shared_ptr<platform::ReviewTicket>)> done) override {
            ++service.requests;
            bool ok = service.requestResult == platform::ReviewError::NoError;
            done(service.requestResult,
                 ok ? std::make_shared<platform::ReviewTicket>(platform::ReviewTicket{service.requests}) : nullptr);
        }
        void LaunchReviewFlow(const platform::ReviewTicket&, std::function<void(platform::ReviewError)> done) override {
            ++service.launches;
            done(service.launchResult);
        }
    };
};

/// Installs services in `Sdks` for the life of this object (any left null stay absent).
struct InstalledSdks {
    InstalledSdks(platform::AdsSdk* ads, platform::AnalyticsSdk* analytics, platform::GameServicesSdk* games,
                  platform::ReviewSdk* review, platform::StoreSdk* store = nullptr) {
        platform::Sdks::ads() = ads;
        platform::Sdks::analytics() = analytics;
        platform::Sdks::gameServices() = games;
        platform::Sdks::review() = review;
        platform::Sdks::store() = store;
    }
    ~InstalledSdks() {
        platform::Sdks::ads() = nullptr;
        platform::Sdks::analytics() = nullptr;
        platform::Sdks::gameServices() = nullptr;
        platform::Sdks::review() = nullptr;
        platform::Sdks::store() = nullptr;
    }
    InstalledSdks(const InstalledSdks&) = delete;
    InstalledSdks& operator=(const InstalledSdks&) = delete;
};

}  // namespace testing_support
