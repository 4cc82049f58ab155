/*
 * `Initialize` gives the tile its look and its tap action from what the caller says of the skin:
 * select, watch an ad or buy. Selecting and buying change the profile and end in the player's
 * `Update`; the tile itself is not redrawn there. A self-refreshing tile hears of the save through
 * `OnUpdate`, and `SoloUpdate` then runs `Initialize` again.
 */
#include "menus/SkinBox.h"

#include <algorithm>

#include "menus/OwnedSkins.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "profile/Client.h"
#include "services/Ads.h"
#include "services/AnalyticsManager.h"
#include "services/SoundManager.h"

using namespace platform;

void SkinBox::ReplaceHandlers(const Event::Handler& handler) {
    for (Button* b : {button.get(), bigButton.get()}) {
        if (!b) continue;
        // A tile is set up repeatedly, so the old handler has to go first; otherwise a tap after a
        // purchase would both buy and select.
        b->RemoveAllClickHandlers();
        b->AddClickHandler(handler);
    }
}

void SkinBox::ShowAction(const Picture& face, std::string text, Vec2 textPosition) {
    if (Button* b = button.get())
        if (auto* faceImage = b->object().GetComponent<Image>()) faceImage->sprite = face;
    if (Label* label = buttonText.get()) {
        label->text = std::move(text);
        if (auto* rect = label->object().GetComponent<RectTransform>()) rect->SetAnchoredPosition(textPosition);
    }
}

void SkinBox::Initialize(const std::string& skinName, int price, bool isAvaiable, bool selected, const std::string& type,
                         bool soloUpdate) {
    _skinName = skinName;
    if (Image* picture = image.get()) {
        picture->sprite = Pictures::Load(type + "/" + skinName + "/store");
        picture->SetNativeSize();
    }
    if (Object* marker = isSelected.get()) marker->SetActive(selected);

    if (isAvaiable) {
        ShowAction(normalSprite, selected ? "SELECTED" : "SELECT", {0, 0});
        if (selected) return;
        ReplaceHandlers([this, skinName, type] { SelectSkin(skinName, type); });
    } else if (price == 0) {
        // Both buttons lose their old action, but only the small one gets the ad, so a tap on the
        // big one does nothing for a free skin.
        for (Button* b : {button.get(), bigButton.get()})
            if (b) b->RemoveAllClickHandlers();
        // The reward word carries both skin and category: "Red" in "Toplar" asks for
        // "skin-Red-Toplar". No callback is passed, so nothing in this tile runs when the ad ends.
        if (Button* b = button.get())
            b->AddClickHandler([reward = "skin-" + skinName + "-" + type] {
                if (Ads* ads = Ads::Instance.get()) ads->ShowRewardedAd(reward, 0, nullptr);
            });
        ShowAction(adSprite, "Free", {-90, 0});
    } else {
        ShowAction(coin, std::to_string(price), {20, 0});
        Player* player = Client::CurrentPlayer();
        if (Button* b = button.get(); b && player && player->Ignot < price) b->interactable = false;
        ReplaceHandlers([this, skinName, type, price] { BuySkin(skinName, type, price); });
    }

    // Subscribed once: the result panel sets the same tiles up again after every level.
    if (soloUpdate && !isSoloUpdate)
        if (Player* player = Client::CurrentPlayer()) {
            // Set only once there is a player to listen to, so a call made without one leaves the
            // subscription to a later call.
            isSoloUpdate = true;
            Listen(player->OnUpdate, [this] { SoloUpdate(); });
        }
}

void SkinBox::SelectSkin(const std::string& skinName, const std::string& type) {
    Player* player = Client::CurrentPlayer();
    if (!player) return;
    if (const SkinCategory* category = FindSkinCategory(type)) {
        const auto& owned = player->OwnedSkins(category->slot);
        // The selection is kept as a position in the owned list, not as a name: with A, B and C
        // owned, choosing B stores 1.
        auto found = std::find(owned.begin(), owned.end(), skinName);
        // A skin that is not owned (a stale tile) leaves the selection alone.
        if (found != owned.end()) player->selectedobject[std::size_t(category->slot)] = int(found - owned.begin());
    }
    player->Update();
}

void SkinBox::BuySkin(const std::string& skinName, const std::string& type, int price) {
    Player* player = Client::CurrentPlayer();
    // The balance is checked again because a price out of reach disables only `button`;
    // `bigButton` still leads here.
    if (!player || player->Ignot < price) return;
    if (const SkinCategory* category = FindSkinCategory(type)) {
        // Added at the end, so the stored selection index keeps pointing at the same skin.
        player->OwnedSkins(category->slot).push_back(skinName);
        player->Ignot -= price;
        if (auto* sound = SoundManager::Instance.get()) sound->Purchase();
    }
    if (auto* analytics = AnalyticsManager::Instance.get()) analytics->BuySkin(type, skinName);
    player->Update();
}

void SkinBox::SoloUpdate() {
    Player* player = Client::CurrentPlayer();
    if (!player) return;
    const auto& owned = player->ballskin;
    // Until the ball is owned, the tile keeps the offer it was set up with.
    if (std::find(owned.begin(), owned.end(), _skinName) == owned.end()) return;
    bool selected = SelectedSkinName(*player, *FindSkinCategory("Toplar")) == _skinName;
    // The price of 0 does not make it a free offer, because ownership is tested first; the final
    // false asks for no new subscription.
    Initialize(_skinName, 0, true, selected, "Toplar", false);
}
