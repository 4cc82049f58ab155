#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Label.h"

/// A label that always shows the coin balance: it redraws after every save of the profile.
class ShowCoin : public platform::Component {
public:
    platform::Ref<platform::Label> coinLabel;

    void Started() override;
    void Show();
};
