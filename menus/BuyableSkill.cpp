/*
 * Fills a store row from the held profile and binds its buttons to buying, watching an ad or
 * opening the upgrade page. The figures are a snapshot, so the row needs another Initialize to
 * show a changed balance or charge count.
 */
#include "menus/BuyableSkill.h"

#include <string>

#include "menus/SkillPacks.h"
#include "profile/Client.h"
#include "services/Ads.h"
#include "shared/SkillType.h"

using namespace platform;

namespace {
/// Gives `button` this one handler in place of its earlier ones.
void Replace(Button* button, Event::Handler handler) {
    // A row may lack a button; the call then does nothing.
    if (!button) return;
    button->RemoveAllClickHandlers();
    button->AddClickHandler(std::move(handler));
}
}  // namespace

void BuyableSkill::Initialize(int i, int p) {
    Client* client = Client::Instance.get();
    if (!client || !client->Player || i < 0 || i >= int(client->Player->inventory.size())) return;
    const Player& player = *client->Player;
    // Held weakly, so the row does not keep a replaced profile alive; if it is gone at the tap,
    // nothing is bought.
    _player = client->Player;
    _price = p;

    int level = player.upgrades[std::size_t(i)];
    int charges = player.inventory[std::size_t(i)];
    // The icon path takes skill numbers from 1, so index 0 asks for skill 1.
    if (Image* image = skillImage.get()) image->sprite = Pictures::Load(SkillIconPath(ShownSkillLevel(level), i + 1));
    if (Image* marker = skillAvailable.get()) marker->sprite = isAvailable[charges < 1 ? 0 : 1];
    if (Label* label = skillCount.get()) label->text = std::to_string(charges);
    if (Label* label = price.get()) label->text = std::to_string(p);
    if (Button* buy = buyButton.get()) buy->interactable = player.Ignot >= p;

    Replace(buyButton.get(), [this, i] {
        if (auto profile = _player.lock()) profile->BuySkill(i, _price);
    });
    Replace(adsButton.get(), [i] {
        if (Ads* ads = Ads::Instance.get()) ads->ShowRewardedAd("skill", i, nullptr);
    });
    Replace(upgradeButton.get(), [i] {
        if (Client* holder = Client::Instance.get()) holder->OpenUpdateStore(i);
    });
    // Runs after the handler is set: at the top level the button keeps its handler but takes no
    // tap.
    if (Button* upgrade = upgradeButton.get(); upgrade && level >= kTopSkillLevel) upgrade->interactable = false;
}
