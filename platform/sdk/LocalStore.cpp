/*
 * Sells products listed in the packaged settings by showing a purchase sheet and reporting the
 * player's choice. Refusals and choices alike go through one `reply` closure that posts to the
 * engine, so the caller is not called back from inside Purchase.
 */
#include "platform/sdk/LocalStore.h"

#include <memory>

#include "platform/Log.h"
#include "platform/core/Engine.h"
#include "platform/resources/PackagedSettings.h"
#include "platform/sdk/PurchaseSheet.h"

namespace platform {

LocalStoreSettings LocalStoreSettings::Packaged() {
    LocalStoreSettings s;
    s.purchaseSeconds = PackagedSettings::GetNumber("localStorePurchaseSeconds").value_or(s.purchaseSeconds);
    return s;
}

void LocalStore::Purchase(const std::string& productId, std::function<void(PurchaseResult)> onDone) {
    // Held through a shared pointer so that the copies of `reply`, including the one kept by the
    // sheet, share a single callback.
    auto done = std::make_shared<std::function<void(PurchaseResult)>>(std::move(onDone));
    auto reply = [&engine = engine_, done](double after, PurchaseResult result) {
        engine.PostAfter(after, [done, result] {
            if (*done) (*done)(result);
        });
    };
    std::optional<std::string> title = PackagedSettings::GetString("localStoreTitles", productId);
    std::optional<std::string> price = PackagedSettings::GetString("localStorePrices", productId);
    // A product needs both a title and a price; one listed in only one table is refused.
    if (!title || !price) {
        LogError("local store: there is no product \"" + productId + "\" to sell");
        return reply(0, PurchaseResult::Failed);
    }
    // A sheet already being destroyed no longer counts as open, although the Ref may still reach
    // it.
    if (Object* open = sheet_.get(); open && !open->isDestroying()) {
        LogWarning("local store: a purchase of \"" + productId + "\" was asked for while another is open");
        return reply(0, PurchaseResult::Failed);
    }
    LogInfo("local store: offering \"" + productId + "\" at " + *price);
    PurchaseSheet& sheet = ShowPurchaseSheet(engine_, *title, *price);
    sheet_ = sheet.object();
    sheet.onClosed = [reply, productId, seconds = settings_.purchaseSeconds](bool bought) {
        LogInfo("local store: \"" + productId + (bought ? "\" bought" : "\" not bought: the purchase was cancelled"));
        // With the default of 1 second, a confirmed purchase is reported a second after the sheet
        // closes, a cancelled one with no added delay.
        reply(bought ? seconds : 0, bought ? PurchaseResult::Purchased : PurchaseResult::Cancelled);
    };
}

}  // namespace platform
