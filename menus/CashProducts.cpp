/*
 * Sells a product by looking up its store identifier in the settings, asking the store for it, and
 * posting the outcome to the engine, where a completed purchase calls the matching grant. The
 * callbacks copy what they need and hold no page, but they keep a pointer to the engine, which
 * must outlive a pending purchase.
 */
#include "menus/CashProducts.h"

#include <string>

#include "platform/Log.h"
#include "platform/resources/PackagedSettings.h"
#include "platform/sdk/Sdks.h"
#include "platform/sdk/StoreSdk.h"
#include "profile/CloudSaveManager.h"

using namespace platform;

namespace {
struct Product {
    const char* setting;  ///< the setting naming the store's product
    void (CloudSaveManager::*grant)();
};

// Indexed by the CashProduct value, so the rows must stay in the enum's order; a swapped pair
// would charge for one product and grant another.
constexpr Product products[] = {
    {"noAdsProductId", &CloudSaveManager::BuyNoAds},
    {"unlimitedLivesProductId", &CloudSaveManager::UnlimitedHealth},
    {"unlimitedSkillsProductId", &CloudSaveManager::UnlimitedSkill},
    {"coins10KProductId", &CloudSaveManager::Get10KCoin},
};
}  // namespace

void BuyCashProduct(Engine& engine, CashProduct product) {
    const Product& wanted = products[std::size_t(product)];
    StoreSdk* store = Sdks::store();
    std::optional<std::string> id = PackagedSettings::GetString(wanted.setting);
    if (!store || !id) {
        LogError(std::string("cash page: ") +
                 (store ? std::string("the setting \"") + wanted.setting + "\" is missing" : std::string("there is no store")) +
                 "; nothing is sold");
        return;
    }
    // The store may answer on any thread; the grant is made on the main thread.
    store->Purchase(*id, [engine = &engine, grant = wanted.grant, id = *id](PurchaseResult result) {
        engine->Post([grant, result, id] {
            if (result != PurchaseResult::Purchased) return;
            // Looked up when the posted job runs, as the manager may have changed while the store
            // was open.
            CloudSaveManager* cloud = CloudSaveManager::Instance.get();
            if (!cloud) {
                LogError("cash page: \"" + id + "\" was bought, and there is no cloud-save manager to grant it");
                return;
            }
            (cloud->*grant)();
        });
    });
}
