/*
 * Fills the skill store from the current player: the balance label first, then each row's own
 * component, which receives its index and, in the buyable rows, a price. The same pass runs again
 * on each player update, so the rows follow the profile without being told what changed.
 */
#include "menus/SkillStorePage.h"

#include <string>

#include "menus/BuyableSkill.h"
#include "menus/UpgradeableSkill.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "profile/Client.h"

// Subscribes without drawing: the first fill needs a call to Initialize or a player update.
void SkillStorePage::Started() {
    if (Player* player = Client::CurrentPlayer()) Listen(player->OnUpdate, [this] { Initialize(); });
}

void SkillStorePage::Initialize() {
    if (Player* player = Client::CurrentPlayer())
        if (platform::Label* label = ignot.get()) label->text = std::to_string(player->Ignot);
    UpdateBuyableObject();
    UpdateUpgradeableObject();
}

void SkillStorePage::UpdateBuyableObject() {
    // One price per row: rows beyond the three prices are not set up.
    for (std::size_t k = 0; k < buyableObject.size() && k < _skillPrice.size(); ++k)
        if (platform::Object* row = buyableObject[k].get())
            if (auto* skill = row->GetComponent<BuyableSkill>()) skill->Initialize(int(k), _skillPrice[k]);
}

// Row k gets skill index k + 3, so rows 0 to 3 show indices 3 to 6.
void SkillStorePage::UpdateUpgradeableObject() {
    for (std::size_t k = 0; k < upgradeableObject.size() && k < 4; ++k)
        if (platform::Object* row = upgradeableObject[k].get())
            if (auto* skill = row->GetComponent<UpgradeableSkill>()) skill->Initialize(int(k) + 3);
}

void SkillStorePage::Destroy() { engine().Destroy(object()); }
