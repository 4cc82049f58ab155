#pragma once
#include <array>
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Picture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

struct Player;

/// A row of the skill store selling packs of three charges of one of skills 1 to 3: for coins,
/// for a rewarded ad, and a way to the skill's upgrade page.
class BuyableSkill : public platform::Component {
public:
    platform::Ref<platform::Image> skillImage;
    /// Shows whether charges are left.
    platform::Ref<platform::Image> skillAvailable;
    platform::Ref<platform::Label> skillCount;
    platform::Ref<platform::Button> upgradeButton, adsButton, buyButton;
    platform::Ref<platform::Label> price;
    /// [0] shown when no charge is left, [1] when at least one is.
    std::array<platform::Picture, 2> isAvailable;

    /// Sets the row up for skill index `i` (0 to 2) with pack price `p`.
    void Initialize(int i, int p);

private:
    /// The profile the row was last set up with; a cloud load may replace it.
    std::weak_ptr<Player> _player;
    int _price = 0;
};
