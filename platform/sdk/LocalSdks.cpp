/*
 * Creates the local services and publishes them as raw pointers in the global `Sdks` slots, which
 * own nothing. Only one such object should live at a time, since a second would replace the slots
 * and either destructor clears them.
 */
#include "platform/sdk/LocalSdks.h"

#include "platform/sdk/LocalAnalytics.h"
#include "platform/sdk/LocalReview.h"
#include "platform/sdk/LocalStore.h"
#include "platform/sdk/Sdks.h"

namespace platform {

LocalSdks::LocalSdks(Engine& engine, LocalAdsSettings ads, LocalGameServicesSettings gameServices)
    : ads_(std::make_unique<LocalAds>(engine, ads)),
      analytics_(std::make_unique<LocalAnalytics>(LocalAnalyticsSettings::Packaged())),
      gameServices_(std::make_unique<LocalGameServices>(engine, std::move(gameServices))),
      review_(std::make_unique<LocalReview>(engine, ReviewQuotaSettings::Packaged())),
      store_(std::make_unique<LocalStore>(engine, LocalStoreSettings::Packaged())) {
    Sdks::ads() = ads_.get();
    Sdks::analytics() = analytics_.get();
    Sdks::gameServices() = gameServices_.get();
    Sdks::review() = review_.get();
    Sdks::store() = store_.get();
}

// The slots are cleared in the body, before the members are destroyed, so none of them points at a
// service already gone.
LocalSdks::~LocalSdks() {
    Sdks::ads() = nullptr;
    Sdks::analytics() = nullptr;
    Sdks::gameServices() = nullptr;
    Sdks::review() = nullptr;
    Sdks::store() = nullptr;
}

}  // namespace platform
