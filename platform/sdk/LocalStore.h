#pragma once
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/sdk/StoreSdk.h"

namespace platform {

class Engine;

/// How the local store behaves; the packaged settings give the values the game runs with.
struct LocalStoreSettings {
    /// Seconds the store takes to complete a purchase the player confirmed.
    double purchaseSeconds = 1;

    /// "localStorePurchaseSeconds" of the packaged settings, defaulting to the value above.
    static LocalStoreSettings Packaged();
};

/// The store on this machine: a purchase shows the purchase sheet (`PurchaseSheet`) with the
/// product's title and price from the packaged settings ("localStoreTitles", "localStorePrices",
/// tables by product identifier). Confirmed, it completes as bought after `purchaseSeconds`;
/// cancelled, in the next frame, as cancelled. A product it does not sell, or a purchase asked
/// for while another is open, fails. Every reply comes on the main thread; each writes a log line.
class LocalStore final : public StoreSdk {
public:
    LocalStore(Engine& engine, LocalStoreSettings settings) : engine_(engine), settings_(settings) {}
    void Purchase(const std::string& productId, std::function<void(PurchaseResult)> onDone) override;

private:
    Engine& engine_;
    LocalStoreSettings settings_;
    Ref<Object> sheet_;
};

}  // namespace platform
