#include "menus/CashPage.h"

#include "platform/Log.h"
#include "platform/core/Engine.h"
#include "profile/CloudSaveManager.h"

namespace {
/// The grants' maker; it lives for the whole run, so its absence is a fault worth a line.
CloudSaveManager* Grants() {
    CloudSaveManager* cloud = CloudSaveManager::Instance.get();
    if (!cloud) platform::LogError("cash page: there is no cloud-save manager to make the grant");
    return cloud;
}
}  // namespace

void CashPage::Close() { engine().Destroy(object()); }

void CashPage::NoAds() {
    if (CloudSaveManager* cloud = Grants()) cloud->BuyNoAds();
}

void CashPage::UnlimitedHealth() {
    if (CloudSaveManager* cloud = Grants()) cloud->UnlimitedHealth();
}

void CashPage::UnlimitedSkill() {
    if (CloudSaveManager* cloud = Grants()) cloud->UnlimitedSkill();
}

void CashPage::Coin10K() {
    if (CloudSaveManager* cloud = Grants()) cloud->Get10KCoin();
}
