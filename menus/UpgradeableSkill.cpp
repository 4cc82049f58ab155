/*
 * Shows a skill's present and next level in a store row and sends clicks on to the client, which
 * opens the upgrade page. Nothing is bought here, and the price plays no part in whether the
 * button can be pressed.
 */
#include "menus/UpgradeableSkill.h"

#include <string>

#include "menus/SkillPacks.h"
#include "profile/Client.h"
#include "shared/SkillType.h"

using namespace platform;

void UpgradeableSkill::Initialize(int i) {
    Client* client = Client::Instance.get();
    if (!client || !client->Player || i < 0 || i >= int(client->Player->upgrades.size())) return;
    // Stored only after the range check, so the click handler passes on a valid index.
    _i = i;

    int level = ShownSkillLevel(client->Player->upgrades[std::size_t(i)]);
    bool top = level == kTopSkillLevel;
    int next = top ? level : level + 1;
    if (Image* image = beforeImage.get()) image->sprite = Pictures::Load(SkillIconPath(level, i + 1));
    if (Image* image = afterImage.get()) image->sprite = Pictures::Load(SkillIconPath(next, i + 1));
    // The ring beyond the top level is the complete one.
    if (Image* ring = beforeRing.get()) ring->sprite = Pictures::Load("Image/Ring/" + std::to_string(level));
    if (Image* ring = afterRing.get()) ring->sprite = Pictures::Load("Image/Ring/" + std::to_string(level + 1));
    if (Label* caption = upgradeText.get()) caption->text = top ? "MAX" : "UPGRADE";
    if (Button* button = upgradeButton.get()) {
        if (top) button->interactable = false;
        button->RemoveAllClickHandlers();
        button->AddClickHandler([this] {
            // The client is looked up again at click time, so the handler holds no pointer that
            // could outlive it.
            if (Client* holder = Client::Instance.get()) holder->OpenUpdateStore(_i);
        });
    }
}
