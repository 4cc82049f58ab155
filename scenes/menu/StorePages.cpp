#include "scenes/menu/StorePages.h"

#include "profile/Client.h"

void GiveStorePages(Client& client) {
    client.skillStorePage = SkillStorePageTemplate();
    client.upgradeStorePage = UpgradePageTemplate();
    client.skinStorePage = SkinStorePageTemplate();
    // The cash page arrives with the services.
    client.cashStorePage = {};
}
