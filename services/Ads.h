#pragma once
#include "platform/core/Component.h"

/// The advertisement manager: keeps an interstitial and a rewarded ad loaded and shows them.
class Ads : public platform::Component {
public:
    static inline platform::Ref<Ads> Instance;

    void Created() override { platform::ClaimSingleton(Instance, *this); }
    void ShowInterstitialAd() {}
};
