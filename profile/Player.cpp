/*
 * Saves the profile, spends its coins on skills and picks the owned list of a skin slot. A
 * purchase checks everything first, then changes the numbers, then calls Update, so the file and
 * the OnUpdate listeners both get the finished result.
 */
#include "profile/Player.h"

#include <utility>

#include "profile/Counts.h"
#include "profile/RecordFile.h"
#include "services/AnalyticsManager.h"
#include "services/SoundManager.h"

bool Player::Update() {
    bool saved = SaveRecordFile(path, *this);
    // Raised even when the save failed, because the values in memory have changed either way.
    OnUpdate.Raise();
    return saved;
}

void Player::BuySkill(int i, int price) {
    if (Ignot < price || i < 0 || i >= int(inventory.size())) return;
    Ignot -= price;
    inventory[i] = AddCount(inventory[i], 3);
    Update();
    if (auto* sound = SoundManager::Instance.get()) sound->Purchase();
    if (auto* analytics = AnalyticsManager::Instance.get()) analytics->SkillBuy(i + 1);
}

void Player::UpgradeSkill(int i, int price) {
    // Past the top level a skill would never start again (its running times end there).
    if (Ignot < price || i < 0 || i >= int(upgrades.size()) || upgrades[i] >= topSkillLevel) return;
    Ignot -= price;
    upgrades[i] = AddCount(upgrades[i], 1);
    Update();
    if (auto* analytics = AnalyticsManager::Instance.get()) {
        if (auto* sound = SoundManager::Instance.get()) sound->SkillUpgrade();
        analytics->UpgradeSkill(i + 1);
    }
}

const std::vector<std::string>& Player::OwnedSkins(int slot) const {
    // The order is that of selectedobject, not of the member declarations. A slot outside 0 to 3
    // makes at() throw.
    const std::array<const std::vector<std::string>*, 4> lists{&ballskin, &tahtaskin, &tusskin, &Arkaplan};
    return *lists.at(std::size_t(slot));
}

std::vector<std::string>& Player::OwnedSkins(int slot) {
    return const_cast<std::vector<std::string>&>(std::as_const(*this).OwnedSkins(slot));
}
