#pragma once
#include "platform/core/Component.h"
#include "platform/core/Engine.h"

/// Keeps a copy of the profile and level progress on the phone's game-services account.
/// Until that service is wired in, it signs in to nothing and its grants do nothing.
class CloudSaveManager : public platform::Component {
public:
    static inline platform::Ref<CloudSaveManager> Instance;

    void Created() override { platform::ClaimSingleton(Instance, *this); }

    void Init() {}
    void SaveGame() {}
    void BuyNoAds() {}
    void UnlimitedHealth() {}
    void UnlimitedSkill() {}
    void Get10KCoin() {}
};
