/*
 * Loads, shows and reloads the two kinds of ad and pays out rewards. `RequestAndLoad` makes an ad
 * and gives it a serial; its failure starts a retry delay that `FixedStep` counts down, and its
 * close loads the next one. Service callbacks are posted to the engine, so the state here changes
 * only on the main thread. Showing a rewarded ad moves the request into a `Claim`, which travels
 * with the callback and reaches `GrantReward` even after the ad has been replaced.
 */
#include "services/Ads.h"

#include <cmath>

#include "level/GameManage.h"
#include "platform/Log.h"
#include "platform/resources/PackagedSettings.h"
#include "platform/sdk/Sdks.h"
#include "profile/Client.h"
#include "profile/Counts.h"
#include "services/AnalyticsManager.h"
#include "shared/SkinCatalogue.h"

using namespace platform;

namespace {
/// A fail timer counts as idle within 0.1 of −1.
bool Idle(float failTimer) { return std::fabs(failTimer + 1) < 0.1f; }

// A missing setting is logged and gives an empty id, so loading still goes ahead.
std::string UnitId(const char* key) {
    std::optional<std::string> id = PackagedSettings::GetString(key);
    if (!id) LogError(std::string("ads: the setting \"") + key + "\" is missing; ads of that kind load without a unit");
    return id.value_or("");
}

// Empty pieces are kept and there is at least one piece even for empty text, which lets
// `GrantSkin` read `front()` unchecked. "skin-a-b" gives three pieces, "skin--b" three with an
// empty middle.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        pieces.push_back(text.substr(start, at - start));
    pieces.push_back(text.substr(start));
    return pieces;
}
}  // namespace

// Failures 0 to 3 wait 1, 5, 10 and 15 seconds; any other count, negative ones included, waits 20.
float Ads::RetryDelay(int n) {
    constexpr float delays[] = {1, 5, 10, 15};
    return n >= 0 && n < 4 ? delays[n] : 20;
}

// An instance that fails to claim the singleton leaves before reading its unit ids.
void Ads::Created() {
    if (!ClaimSingleton(Instance, *this)) return;
    _interstitialUnitId = UnitId("interstitialAdUnitId");
    _rewardedUnitId = UnitId("rewardedAdUnitId");
}

// The first loads wait until the service reports that it is initialized. The callback holds a
// `Ref`, so a report arriving after this component is gone does nothing.
void Ads::Started() {
    _timer = 0;
    _interstitialAdFailTimer = -1;
    _rewardedAdFailTimer = -1;
    AdsSdk* sdk = Sdks::ads();
    if (!sdk) return;
    sdk->Initialize([engine = &engine(), self = Ref<Ads>(this)] {
        engine->Post([self] {
            if (Ads* ads = self.get()) {
                ads->RequestAndLoadInterstitialAd();
                ads->RequestAndLoadRewardedAd();
            }
        });
    });
}

void Ads::Destroyed() {
    for (auto* ad : {&_interstitialAd, &_rewardedAd})
        if (*ad) (*ad)->Destroy();
}

// Without a client or a loaded profile the answer is false, so ads stay on.
bool Ads::NoAds() const {
    const Client* client = Client::Instance.get();
    return client && client->Player && client->Player->noAds;
}

// A delay of −1 means no retry is pending. `RequestAndLoad` sets it back to −1, so one failure
// leads to one new load, on the first step after the delay has passed.
void Ads::FixedStep() {
    const float step = engine().time().deltaTime;
    _timer += step;
    if (!Idle(_interstitialAdFailTimer)) {
        _interstitialAdFailTimerCounter += step;
        if (_interstitialAdFailTimerCounter > _interstitialAdFailTimer) RequestAndLoadInterstitialAd();
    }
    if (!Idle(_rewardedAdFailTimer)) {
        _rewardedAdFailTimerCounter += step;
        if (_rewardedAdFailTimerCounter > _rewardedAdFailTimer) RequestAndLoadRewardedAd();
    }
}

std::function<void()> Ads::OnMainThread(std::uint64_t serial, void (Ads::*handler)()) {
    // The service may call from any thread; only the hand-over happens there.
    return [engine = &engine(), self = Ref<Ads>(this), serial, handler] {
        engine->Post([self, serial, handler] {
            Ads* ads = self.get();
            // Both kinds draw serials from one counter, so a serial matches at most the one ad it
            // was given to. Once that ad is replaced, its late events match neither field and are
            // dropped.
            if (ads && (serial == ads->_interstitialSerial || serial == ads->_rewardedSerial)) (ads->*handler)();
        });
    };
}

void Ads::RequestAndLoadInterstitialAd() {
    if (NoAds()) return;
    RequestAndLoad(false);
}

void Ads::RequestAndLoadRewardedAd() { RequestAndLoad(true); }

// Replaces the current ad of one kind: the old one is destroyed and its retry cancelled before the
// new one is made.
void Ads::RequestAndLoad(bool rewarded) {
    std::unique_ptr<Ad>& ad = rewarded ? _rewardedAd : _interstitialAd;
    if (ad) ad->Destroy();
    ad.reset();
    (rewarded ? _rewardedAdFailTimer : _interstitialAdFailTimer) = -1;
    (rewarded ? _rewardedAdFailTimerCounter : _interstitialAdFailTimerCounter) = 0;
    AdsSdk* sdk = Sdks::ads();
    if (!sdk) return;
    ad = rewarded ? sdk->CreateRewarded(_rewardedUnitId) : sdk->CreateInterstitial(_interstitialUnitId);
    if (!ad) return;
    // The serial is recorded and the handlers are attached before `Load`, so that even an
    // immediate result finds them in place.
    std::uint64_t serial = ++_lastSerial;
    (rewarded ? _rewardedSerial : _interstitialSerial) = serial;
    auto failed = OnMainThread(serial, rewarded ? &Ads::HandleRewardedAdFailedToLoad : &Ads::HandleOnInterstitialAdFailedToLoad);
    ad->onFailedToLoad = [failed](const std::string&) { failed(); };
    ad->onClosed = OnMainThread(serial, rewarded ? &Ads::RequestAndLoadRewardedAd : &Ads::RequestAndLoadInterstitialAd);
    ad->Load();
}

// The delay is picked before the count goes up, so the first failure waits 1 second. The count
// returns to zero when an ad is shown, not when one loads: after three failures and a load that is
// never shown, the next failure waits 15.
void Ads::HandleOnInterstitialAdFailedToLoad() {
    _interstitialAdFailTimerCounter = 0;
    _interstitialAdFailTimer = RetryDelay(_timesFailedInterstitial);
    _timesFailedInterstitial = AddCount(_timesFailedInterstitial, 1);
}

void Ads::HandleRewardedAdFailedToLoad() {
    _rewardedAdFailTimerCounter = 0;
    _rewardedAdFailTimer = RetryDelay(_timesFailedReward);
    _timesFailedReward = AddCount(_timesFailedReward, 1);
}

// The timer restarts only when an ad really shows, so a call that finds none loaded does not use
// up the 30 seconds. As it starts at 0, no interstitial appears in the first 30 seconds either.
void Ads::ShowInterstitialAd() {
    if (NoAds() || _timer < interstitialSpacing) return;
    if (_interstitialAd && _interstitialAd->IsLoaded()) {
        _interstitialAd->Show();
        _timer = 0;
        _timesFailedInterstitial = 0;
    }
}

// The request is stored even when no ad is ready, but a later load does not show it by itself. On
// showing, the callback moves into the claim and `_rewardAction` is left empty, while the kind and
// count stay readable.
void Ads::ShowRewardedAd(std::string rw, int ct, RewardAction action) {
    _rewardAction = std::move(action);
    _reward = std::move(rw);
    _rewardCount = ct;
    if (_rewardedAd && _rewardedAd->IsLoaded()) {
        _timesFailedReward = 0;
        // The ad takes the reward with it: a report after its close, or after the next request,
        // still grants what was asked for when it was shown.
        auto claim = std::make_shared<Claim>(Claim{_reward, _rewardCount, std::exchange(_rewardAction, nullptr)});
        _rewardedAd->onUserEarnedReward = EarnedOnMainThread(std::move(claim));
        _rewardedAd->Show();
    } else {
        // Starts afresh, dropping a load still in progress.
        RequestAndLoadRewardedAd();
    }
}

// Unlike `OnMainThread` it checks no serial, because a reward is owed even when its ad has been
// replaced. Copies of the callback share one claim, and so one `granted` flag.
std::function<void()> Ads::EarnedOnMainThread(std::shared_ptr<Claim> claim) {
    return [engine = &engine(), self = Ref<Ads>(this), claim] {
        engine->Post([self, claim] {
            if (Ads* ads = self.get()) ads->HandleUserEarnedReward(*claim);
        });
    };
}

void Ads::HandleUserEarnedReward(Claim& claim) {
    if (claim.granted) {
        LogWarning("ads: the reward \"" + claim.reward + "\" was reported again; granted once only");
        return;
    }
    // Marked before the grant and the callback run, so a second report finds the claim already
    // used.
    claim.granted = true;
    GrantReward(claim.reward, claim.count);
    if (RewardAction action = std::exchange(claim.action, nullptr)) action();
    // From −15 the timer needs 45 seconds to reach the spacing of 30.
    _timer = timerAfterReward;
}

void Ads::GrantReward(const std::string& reward, int count) {
    Client* client = Client::Instance.get();
    Player* player = client ? client->Player.get() : nullptr;
    AnalyticsManager* analytics = AnalyticsManager::Instance.get();
    if (!player) {
        LogError("ads: reward \"" + reward + "\" earned without a profile; nothing granted");
        return;
    }
    // Sets the value to 3 whatever it was, and saves before the game continues.
    if (reward == "can") {
        player->can = 3;
        player->Update();
        if (GameManage* manager = GameManage::Instance.get()) manager->Continue();
    } else if (reward == "auto") {
        if (!client->Auto) return;
        AutoClass& allowance = *client->Auto;
        // A negative allowance counts as none: −1 plus 60 gives 60, not 59.
        if (allowance.autotime < 0) allowance.autotime = 0;
        allowance.autotime += float(count);
        allowance.Update();
        if (analytics) analytics->BuyAuto();
    } else if (reward == "coin") {
        // Not saved here: the balance reaches the file with the profile's next save.
        player->Ignot = AddCount(player->Ignot, count);
        if (analytics) analytics->DoubleCoin();
    } else if (reward == "skill") {
        // Here `count` is a zero-based index into the inventory, not an amount; the amount is
        // fixed at 3. Analytics takes the skill from 1, hence `count + 1` below.
        if (count < 0 || count >= int(player->inventory.size())) {
            LogError("ads: reward \"skill\" for skill index " + std::to_string(count) +
                     ", which has no charges; nothing granted");
            return;
        }
        player->inventory[std::size_t(count)] = AddCount(player->inventory[std::size_t(count)], 3);
        player->Update();
        if (analytics) analytics->SkillBuyWithAd(count + 1);
    } else if (!GrantSkin(reward)) {
        LogError("ads: reward \"" + reward + "\" is of no known kind; nothing granted");
    }
}

// True means the text was dealt with here, even if refused, so that `GrantReward` does not log it
// a second time as unknown.
bool Ads::GrantSkin(const std::string& reward) {
    std::vector<std::string> pieces = Split(reward, '-');
    if (pieces.front() != "skin") return false;
    // Exactly three pieces are required, so a name containing a hyphen is refused.
    const std::string* name = pieces.size() == 3 ? &pieces[1] : nullptr;
    // The name goes into resource paths later: it names a folder, never a way out of one.
    if (!name || name->empty() || pieces[2].empty() || name->find_first_of("/\\") != std::string::npos ||
        name->find("..") != std::string::npos) {
        LogError("ads: skin reward \"" + reward + "\" is not \"skin-NAME-CATEGORY\"; nothing granted");
        return true;
    }
    // `GrantReward` has already returned if there is no client or profile.
    Player& player = *Client::Instance->Player;
    const std::string& category = pieces[2];
    // A category that is none of the four appends nothing, yet is reported and saved.
    if (const SkinCategory* known = FindSkinCategory(category)) player.OwnedSkins(known->slot).push_back(*name);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance.get()) analytics->BuySkin(category, *name);
    player.Update();
    return true;
}
