#pragma once
#include <array>
#include <vector>

#include "menus/SkillPacks.h"
#include "platform/core/Component.h"
#include "platform/ui/Label.h"

/// The skill store: three rows selling packs of charges of skills 1 to 3 (`BuyableSkill`) and
/// four rows showing the upgrade level of skills 4 to 7 (`UpgradeableSkill`). Every save of the
/// profile redraws the whole page.
class SkillStorePage : public platform::Component {
public:
    /// Row k stands for skill k + 1.
    std::vector<platform::Ref<platform::Object>> buyableObject;
    /// Row k stands for skill k + 4.
    std::vector<platform::Ref<platform::Object>> upgradeableObject;
    platform::Ref<platform::Label> ignot;

    /// The balance, then every row.
    void Initialize();
    void UpdateBuyableObject();
    void UpdateUpgradeableObject();
    /// Removes the page.
    void Destroy();

    void Started() override;

private:
    /// Coins for a pack of three charges, by buyable row.
    std::array<int, 3> _skillPrice = kSkillPackPrices;
};
