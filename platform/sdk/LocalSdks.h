#pragma once
#include <memory>

#include "platform/sdk/LocalAds.h"
#include "platform/sdk/LocalGameServices.h"

namespace platform {

class Engine;
class LocalAnalytics;
class LocalReview;
class LocalStore;

/// The services of this machine standing in for the phone's (ads, analytics, game services,
/// review, store), installed in `Sdks` for the life of this object.
class LocalSdks {
public:
    LocalSdks(Engine& engine, LocalAdsSettings ads, LocalGameServicesSettings gameServices);
    ~LocalSdks();
    LocalSdks(const LocalSdks&) = delete;
    LocalSdks& operator=(const LocalSdks&) = delete;

private:
    std::unique_ptr<LocalAds> ads_;
    std::unique_ptr<LocalAnalytics> analytics_;
    std::unique_ptr<LocalGameServices> gameServices_;
    std::unique_ptr<LocalReview> review_;
    std::unique_ptr<LocalStore> store_;
};

}  // namespace platform
