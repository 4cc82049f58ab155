#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

struct Player;

/// The upgrade page of one skill: its icon, ring and running time now and after the next
/// upgrade, the price, and the button that buys it. A skill at the top level shows as complete
/// and offers nothing to buy. The page does not follow later changes of the profile.
class UpgradePage : public platform::Component {
public:
    platform::Ref<platform::Image> beforeRing, beforeImage, afterRing, afterImage;
    platform::Ref<platform::Label> beforeTime, afterTime;
    platform::Ref<platform::Button> upgradeButton;
    platform::Ref<platform::Label> upgradePrice;
    /// The skill's name and what it does, from `skillNames` and `descriptions` by skill index.
    platform::Ref<platform::Label> skillName, description;
    std::array<std::string, 7> skillNames, descriptions;

    /// Sets the page up for skill index `i` (0 to 6).
    void Initialize(int i);
    /// Removes the page.
    void Destroy();

private:
    /// Running time in seconds by skill index and level (1: the skill has none). The bullets'
    /// first level reads 4 here, where a level runs them for 3.
    std::array<std::array<int, 3>, 7> _timerSkill{
        {{6, 8, 10}, {4, 6, 8}, {6, 9, 12}, {1, 1, 1}, {7, 10, 13}, {6, 9, 12}, {1, 1, 1}}};
    /// Coins for one upgrade, by skill index; the same for both upgrades.
    std::array<int, 7> _upgradeprice{4500, 5000, 5400, 4000, 3000, 3000, 4000};
    std::weak_ptr<Player> _player;
};

/// The text of a running time: empty for a skill without one (1), else the seconds and "s".
std::string DurationText(int seconds);
