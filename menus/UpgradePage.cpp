/*
 * Fills the upgrade page for one skill from the current player's profile and arms its button.
 * Initialize takes a single snapshot of level, price and texts, so it has to run before the page
 * shows anything. A purchase goes through the weakly held profile to UpgradeSkill, and the page
 * then removes its own object.
 */
#include "menus/UpgradePage.h"

#include <string>

#include "menus/Shake.h"
#include "menus/SkillPacks.h"
#include "platform/core/Engine.h"
#include "profile/Client.h"
#include "services/SoundManager.h"
#include "shared/SkillType.h"

using namespace platform;

std::string DurationText(int seconds) { return seconds == 1 ? "" : std::to_string(seconds) + "s"; }

void UpgradePage::Initialize(int i) {
    Client* client = Client::Instance.get();
    // Without a client, a player or a valid index the page stays untouched and its button gets no
    // handlers.
    if (!client || !client->Player || i < 0 || i >= int(_upgradeprice.size())) return;
    _player = client->Player;
    const Player& player = *client->Player;

    // At the top level there is no next level: both sides show the last one, under the ring of
    // completion, and nothing is for sale.
    int level = ShownSkillLevel(player.upgrades[std::size_t(i)]);
    bool top = level == kTopSkillLevel;
    int next = top ? level : level + 1;
    int price = _upgradeprice[std::size_t(i)];
    const auto& times = _timerSkill[std::size_t(i)];
    if (Image* image = beforeImage.get()) image->sprite = Pictures::Load(SkillIconPath(level, i + 1));
    if (Image* image = afterImage.get()) image->sprite = Pictures::Load(SkillIconPath(next, i + 1));
    if (Image* ring = beforeRing.get()) ring->sprite = Pictures::Load("Image/Ring/" + std::to_string(level));
    if (Image* ring = afterRing.get()) ring->sprite = Pictures::Load("Image/Ring/" + std::to_string(level + 1));
    // Levels count from 1 and the table from 0: skill index 0 at level 1 reads times[0] and
    // times[1], giving "6s" and "8s".
    if (Label* label = beforeTime.get()) label->text = DurationText(times[std::size_t(level - 1)]);
    if (Label* label = afterTime.get()) label->text = DurationText(times[std::size_t(next - 1)]);
    if (Label* label = upgradePrice.get()) label->text = top ? "MAX" : std::to_string(price);
    if (Label* label = skillName.get()) label->text = skillNames[std::size_t(i)];
    if (Label* label = description.get()) label->text = descriptions[std::size_t(i)];

    Button* button = upgradeButton.get();
    if (!button) return;
    if (top || player.Ignot < price) button->interactable = false;
    // Clearing first keeps a repeated setup from stacking handlers, which would buy more than once
    // per click. It precedes the top-level return, so a completed skill keeps none.
    button->RemoveAllClickHandlers();
    button->RemoveAllRefusedHandlers();
    if (top) return;
    // Out of reach, a tap is answered all the same: the button shakes and sounds refused.
    button->AddRefusedHandler([button = Ref<Button>(button)] {
        if (SoundManager* sound = SoundManager::Instance.get()) sound->Refused();
        if (Button* b = button.get())
            if (auto* shake = b->object().GetComponent<Shake>()) shake->Play();
    });
    button->AddClickHandler([this, i, price] {
        // If the profile is gone, nothing is bought but the page still closes.
        if (auto profile = _player.lock()) profile->UpgradeSkill(i, price);
        Destroy();
    });
}

void UpgradePage::Destroy() { engine().Destroy(object()); }
