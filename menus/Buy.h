#pragma once
#include <array>
#include <cstdint>

#include "menus/SkillPacks.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

/// The in-level shop's popup that sells a pack of three charges of one skill, for coins or for a
/// rewarded ad. It fades in when set up and does not follow later saves.
class Buy : public platform::Component {
public:
    platform::Ref<platform::Image> skillImage;
    platform::Ref<platform::Button> adsButton, buyButton;
    platform::Ref<platform::Label> price;
    platform::Ref<platform::AlphaGroup> _fadeGroup;

    /// Sets the popup up for skill index `i` (0 to 2) and fades it in.
    void Set(int i);
    platform::Sequence Open();

    void Started() override;

private:
    /// Coins for a pack of three charges, by skill index.
    std::array<int, 3> _skillprice = kSkillPackPrices;
    /// Whether the ads manager existed before the popup's first step.
    bool _isInstanceNotNull = false;
    std::uint64_t _a = 0;
};
