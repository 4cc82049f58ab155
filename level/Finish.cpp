/*
 * Runs the result panel of a won level from the game manager's events. A start resets and hides
 * the panel, changes after the win fade it in, and the pause after the win settles the level:
 * stars, reward, skin offers and, last, the buttons. OnPaused copies the coins and stars into the
 * panel's own fields, and the labels and the coin doubling work from those copies. A level of the
 * player's own leaves that path before anything is paid.
 */
#include "level/Finish.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "level/GameManage.h"
#include "level/OwnLevel.h"
#include "level/Star.h"
#include "menus/SkinBox.h"
#include "platform/core/Engine.h"
#include "profile/Client.h"
#include "profile/Counts.h"
#include "services/Ads.h"
#include "shared/SkinCatalogue.h"

using namespace platform;

namespace {
/// `coins` × `multiplier`, held at the int limit rather than overflowing.
int Times(int coins, int multiplier) {
    // Multiplied in the wider type first, then clamped: 2,000,000,000 × 2 comes back as
    // 2,147,483,647.
    long long product = (long long)coins * multiplier;
    return int(std::clamp<long long>(product, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

Finish::Finish() {
    // The skin store's prices, but for the one background the panel never offers.
    for (const auto& [name, price] : SkinPrices())
        if (name != "Arkaoldmain") _fiyatlar.emplace(std::string(name), price);
}

void Finish::Started() {
    GameManage* manager = GameManage::Instance.get();
    if (!manager) return;
    Listen(manager->OnStart, [this] { OnStarted(); });
    Listen(manager->OnChange, [this] {
        // The same events freeze and resume the enemies during play, so isFinish is tested each
        // time to keep the panel out of an ordinary pause.
        if (GameManage::Instance && GameManage::Instance->isFinish) OnChanged();
    });
    Listen(manager->OnPause, [this] {
        if (GameManage::Instance && GameManage::Instance->isFinish) OnPaused();
    });
}

void Finish::OnStarted() {
    // Lets ShowContent act again for the next win.
    _flag = false;
    if (Object* icons = stars.get())
        for (auto& child : icons->children())
            if (auto* icon = child->GetComponent<Star>()) icon->Stop();
    if (Object* o = content.get()) o->SetActive(false);
    if (Object* o = buttons.get()) o->SetActive(false);
    ShowFor(PlayedOwnLevel() != nullptr);
    for (auto& tile : skinBoxs)
        if (SkinBox* box = tile.get()) box->object().SetActive(false);
}

void Finish::ShowContent() {
    if (_flag) return;
    if (Object* o = content.get()) o->SetActive(true);
    _flag = true;
}

void Finish::OnChanged() {
    ShowContent();
    // The panel follows the slow-down: alpha is 0 at time scale 1, 0.5 at 0.75, and reaches 1 at
    // 0.5.
    float alpha = (1 - engine().time().timeScale) * 2;
    if (AlphaGroup* group = fadeGroup.get()) group->alpha = alpha;
    if (Image* image = background.get()) image->color = {1, 1, 1, alpha};
}

void Finish::OnPaused() {
    // The goal may have come too late for the fade of the slow-down, or inside the pause.
    ShowContent();
    if (AlphaGroup* group = fadeGroup.get()) group->alpha = 1;
    _currentCoin = GameManage::Instance->Coin();
    _currentStar = GameManage::Instance->star;
    // Taken before the meter is raised below, so _totalStar stays the value from before this win;
    // the payment and DoubleCoin both add _currentStar to it.
    _totalStar = Client::Instance ? Client::Instance->star : 0;

    Calculator(_totalStar);
    if (Object* icons = stars.get()) {
        icons->SetActive(true);
        // Each lit icon raises the multiplier on the labels by one: with 4 on the meter and 3
        // stars won, they end at 7. The second bound guards against more stars than icons.
        for (int k = 0; k < _currentStar && k < int(icons->childCount()); ++k) {
            if (auto* icon = icons->child(std::size_t(k)).GetComponent<Star>()) icon->Set();
            Calculator(_totalStar + k + 1);
        }
    }
    if (Image* image = background.get()) image->color = {1, 1, 1, 1};

    ShowFor(PlayedOwnLevel() != nullptr);
    if (PlayedOwnLevel()) {
        // The time played is the full star clock less what starTimer gives, in whole seconds; 65
        // reads 1:05, with the zero added below ten.
        int seconds = int(std::lround(GameManage::starClock - GameManage::Instance->starTimer()));
        if (Label* note = ownNote.get())
            note->text = "YOUR OWN LEVEL  ·  " + std::to_string(seconds / 60) + ":" + (seconds % 60 < 10 ? "0" : "") +
                         std::to_string(seconds % 60);
        if (Object* o = buttons.get()) o->SetActive(true);
        // Leaving here keeps the star meter, the player's coins and the skin tiles untouched by an
        // own level.
        return;
    }
    if (Client* client = Client::Instance.get()) {
        // The meter wraps at 15: 13 and 3 stars leave 1. The reward still uses the unwrapped 16,
        // because it is worked out from _totalStar.
        client->star = (_currentStar + client->star) % 15;
        if (Player* player = client->Player.get()) {
            player->Ignot = AddCount(player->Ignot, Times(_currentCoin, _currentStar + _totalStar));
            player->Update();
        }
    }
    OfferSkins();
    if (Object* o = buttons.get()) o->SetActive(true);
}

void Finish::OfferSkins() {
    Player* player = Client::CurrentPlayer();
    // Counts the tiles used and carries on into the last loop, which hides the rest, or all of
    // them when there is no player or no list.
    std::size_t i = 0;
    if (player && !ballList.empty()) {
        // Each level starts three names further on (in 64 bits: the level number has no bound).
        const long long d = (long long)Client::Instance->activeLevel * 3;
        const long long count = (long long)ballList.size();
        // Goes round the list at most once and stops when the tiles run out. With 25 names, level
        // 9 starts at 27, which is index 2; the double remainder keeps the index in range even for
        // a negative level number.
        for (long long j = d; j < d + count && i < skinBoxs.size(); ++j) {
            const std::string& name = ballList[std::size_t(((j % count) + count) % count)];
            const auto& owned = player->ballskin;
            if (std::find(owned.begin(), owned.end(), name) != owned.end()) continue;
            SkinBox* box = skinBoxs[i++].get();
            if (!box) continue;
            box->object().SetActive(true);
            auto price = _fiyatlar.find(name);
            box->Initialize(name, price != _fiyatlar.end() ? price->second : 0, false, false, "Toplar", true);
        }
    }
    for (; i < skinBoxs.size(); ++i)
        if (SkinBox* box = skinBoxs[i].get()) box->object().SetActive(false);
}

void Finish::ShowFor(bool ownLevel) {
    if (Object* o = rewards.get()) o->SetActive(!ownLevel);
    if (Button* b = doubleCoinButton.get()) b->object().SetActive(!ownLevel);
    if (Object* o = nextButton.get()) o->SetActive(!ownLevel);
    if (Object* o = editButton.get()) o->SetActive(ownLevel);
    if (Label* note = ownNote.get()) note->object().SetActive(ownLevel);
}

// Only writes labels, from _currentCoin as it stands, so that field has to be set before the call.
void Finish::Calculator(int m) {
    if (Label* l = sonuc.get()) l->text = std::to_string(Times(_currentCoin, m));
    if (Label* l = sonuc2.get()) l->text = std::to_string(Times(_currentCoin, m));
    if (Label* l = coin.get()) l->text = std::to_string(_currentCoin);
    if (Label* l = toplamStar.get()) l->text = std::to_string(m);
}

void Finish::DoubleCoin() {
    Ads* ads = Ads::Instance.get();
    // _xflag is set only when the reward arrives, so an ad that brings none leaves the offer open.
    if (_xflag || !ads) return;
    // The reward may come after the level scene is gone: the callback checks the panel still exists.
    ads->ShowRewardedAd("coin", Times(_currentCoin, _currentStar + _totalStar), [self = Ref<Finish>(this)] {
        Finish* panel = self.get();
        if (!panel) return;
        // Changes the panel's figures only: 40 coins at a multiplier of 7 go from 280 to 560 on
        // the labels.
        panel->_currentCoin = AddCount(panel->_currentCoin, panel->_currentCoin);
        panel->Calculator(panel->_totalStar + panel->_currentStar);
        panel->_xflag = true;
        if (Button* button = panel->doubleCoinButton.get()) button->interactable = false;
    });
}
