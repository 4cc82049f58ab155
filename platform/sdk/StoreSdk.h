#pragma once
#include <functional>
#include <string>

namespace platform {

/// How a purchase ended.
enum class PurchaseResult { Purchased, Cancelled, Failed };

/// The phone's store for in-app purchases: it shows the product and its price and asks the player
/// to confirm. The callback may arrive on any thread; the game hands it to the main thread.
class StoreSdk {
public:
    virtual ~StoreSdk() = default;
    /// Asks the player to buy the product of `productId`; `onDone` tells how it ended.
    virtual void Purchase(const std::string& productId, std::function<void(PurchaseResult)> onDone) = 0;
};

}  // namespace platform
