/*
 * Fills the popup for one skill from the current profile, rebinds its two buttons to that skill
 * and restarts the fade. Set can be called again for another skill, so it first drops the earlier
 * handlers and stops the earlier fade.
 */
#include "menus/Buy.h"

#include <string>

#include "menus/FadeIn.h"
#include "profile/Client.h"
#include "services/Ads.h"
#include "shared/SkillType.h"

using namespace platform;

void Buy::Started() { _isInstanceNotNull = bool(Ads::Instance); }

void Buy::Set(int i) {
    Player* player = Client::CurrentPlayer();
    if (!player || i < 0 || i >= int(_skillprice.size())) return;
    int cost = _skillprice[std::size_t(i)];
    if (Image* icon = skillImage.get())
        icon->sprite = Pictures::Load(SkillIconPath(ShownSkillLevel(player->upgrades[std::size_t(i)]), i + 1));
    if (Label* label = price.get()) label->text = std::to_string(cost);
    if (Button* b = buyButton.get()) {
        b->interactable = player->Ignot >= cost;
        // Without this, a second Set would leave the previous skill's purchase on the same tap.
        b->RemoveAllClickHandlers();
        b->AddClickHandler([i, cost] {
            // The profile is looked up at the tap, since it may have been replaced after Set.
            if (Player* p = Client::CurrentPlayer()) p->BuySkill(i, cost);
        });
    }
    if (Button* b = adsButton.get()) {
        b->RemoveAllClickHandlers();
        b->AddClickHandler([this, i] {
            if (!_isInstanceNotNull) return;
            if (Ads* ads = Ads::Instance.get()) ads->ShowRewardedAd("skill", i, nullptr);
        });
    }
    if (AlphaGroup* group = _fadeGroup.get()) group->alpha = 0;
    // An older fade still running would raise the same alpha twice per step.
    if (_a) StopSequence(_a);
    _a = StartSequence(Open());
}

Sequence Buy::Open() { co_await FadeIn(_fadeGroup); }
