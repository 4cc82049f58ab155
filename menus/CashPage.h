#pragma once
#include "platform/core/Component.h"

/// The cash page: four products (advertisements off, unlimited lives, unlimited charges, 10,000
/// coins), each bought through the phone's store, which shows it with its price to confirm or
/// cancel. Once bought, its grant is made by the cloud-save manager, which saves the profile and
/// copies it to the cloud when signed in; pages showing the profile follow through its
/// `OnUpdate`. The page does not close itself after a purchase.
class CashPage : public platform::Component {
public:
    void Initialize() {}
    /// Removes the page.
    void Close();
    void NoAds();
    void UnlimitedHealth();
    void UnlimitedSkill();
    void Coin10K();
};
