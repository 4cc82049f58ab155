/*
 * Waits for the game manager's pause event and books the win if the level is finished by then. A
 * packaged level goes into the client's level list, one of the player's own into its outcome.
 * Advertisement and sound come last, after the result is stored.
 */
#include "level/LevelEnd.h"

#include <algorithm>

#include "editor/PlayerLevels.h"
#include "level/GameManage.h"
#include "level/OwnLevel.h"
#include "platform/core/Object.h"
#include "profile/Client.h"
#include "services/Ads.h"
#include "services/AnalyticsManager.h"
#include "services/ReviewController.h"
#include "services/SoundManager.h"

void LevelEnd::Started() {
    if (GameManage* manager = GameManage::Instance.get())
        Listen(manager->OnPause, [this] {
            // OnPause is also raised by ordinary pauses in mid-level, which must record nothing.
            if (GameManage::Instance && GameManage::Instance->isFinish) Record();
        });
}

void LevelEnd::Record() {
    Client* client = Client::Instance.get();
    if (!client) return;
    if (OwnLevel* own = PlayedOwnLevel()) {
        RecordOwn(*own);
        return;
    }
    const int a = client->activeLevel;
    auto* levels = client->LevelData && client->LevelData->levels ? &*client->LevelData->levels : nullptr;
    // A level beyond the unlocked ones (or no level at all) records nothing.
    if (levels && a >= 1 && int(levels->size()) >= a) {
        // Winning the last unlocked level, say 5 of 5, appends an open sixth entry. This must come
        // before `entry` is taken, because growing the vector can move its elements and leave the
        // reference dangling.
        if (int(levels->size()) == a) levels->emplace_back(false, 0);
        Level& entry = (*levels)[std::size_t(a - 1)];
        // A replay with fewer stars keeps the earlier best.
        entry.Stars = std::max(entry.Stars, GameManage::Instance->star);
        entry.isFinish = true;
        client->LevelData->Update();
        if (client->Player) client->Player->Update();
        if (client->Auto) client->Auto->Update();
    }
    if (auto* analytics = AnalyticsManager::Instance.get()) analytics->LevelEnd(a);
    if (auto* ads = Ads::Instance.get()) ads->ShowInterstitialAd();
    if (a % 5 == 0)
        if (ReviewController* review = reviewController.get()) review->ShowReview();
    if (auto* sound = SoundManager::Instance.get()) sound->LevelEnd();
}

// Relies on Record having found the client, and on running inside the manager's event: both are
// dereferenced unchecked.
void LevelEnd::RecordOwn(OwnLevel& own) {
    GameManage& manager = *GameManage::Instance;
    own.outcome = OwnLevel::Outcome{true, manager.star, GameManage::starClock - manager.starTimer()};
    if (own.source == OwnLevel::Source::Saved) player_levels::RecordResult(own.file, true, manager.star);
    // The allowance spent by auto-play is the player's all the same.
    if (Client::Instance->Auto) Client::Instance->Auto->Update();
    // A try is the editor's own business: no advertisement comes between it and the editor.
    if (own.source != OwnLevel::Source::Try)
        if (auto* ads = Ads::Instance.get()) ads->ShowInterstitialAd();
    if (auto* sound = SoundManager::Instance.get()) sound->LevelEnd();
}
