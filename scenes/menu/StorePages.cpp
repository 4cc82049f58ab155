#include "scenes/menu/StorePages.h"

#include "profile/Client.h"

void GiveStorePages(Client& client) {
    // Each page's template is assigned here once the page exists.
    client.skillStorePage = {};
    client.upgradeStorePage = {};
    client.skinStorePage = {};
    client.cashStorePage = {};
}
