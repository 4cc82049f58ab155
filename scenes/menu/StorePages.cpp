/*
 * Assigns the skill, upgrade, skin and cash page templates to the client's matching fields,
 * replacing what they held.
 */
#include "scenes/menu/StorePages.h"

#include "profile/Client.h"
#include "scenes/menu/CashStorePage.h"

void GiveStorePages(Client& client) {
    client.skillStorePage = SkillStorePageTemplate();
    client.upgradeStorePage = UpgradePageTemplate();
    client.skinStorePage = SkinStorePageTemplate();
    client.cashStorePage = CashStorePageTemplate();
}
