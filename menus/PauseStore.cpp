/*
 * The level manager's events drive the panel: a pause opens it, and a change of speed or a return
 * to running hides it. `LocalUpdate` gives each tile either `Use` or `Buy` by the charges held,
 * and a save redraws them through the player's `OnUpdate`. `_open` holds the id of the fade-in, so
 * a new pause or a hide can stop it.
 */
#include "menus/PauseStore.h"

#include <string>
#include <utility>

#include "level/GameManage.h"
#include "menus/Buy.h"
#include "menus/FadeIn.h"
#include "menus/SkillStoreProduct.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "profile/Client.h"

using namespace platform;

namespace {
bool LevelFinished() { return GameManage::Instance && GameManage::Instance->isFinish; }
}  // namespace

void PauseStore::Started() {
    if (GameManage* manager = GameManage::Instance.get()) {
        Listen(manager->OnChange, [this] { OnChange(); });
        Listen(manager->OnPause, [this] { OnPause(); });
        Listen(manager->OnRunning, [this] { OnRunning(); });
    }
    if (Player* player = Client::CurrentPlayer()) Listen(player->OnUpdate, [this] { LocalUpdate(); });
}

void PauseStore::OnPause() {
    // The goal reached while the shop stood open: the results take its place.
    if (LevelFinished()) {
        OnRunning();
        return;
    }
    if (Object* popup = buyInStore.get()) popup->SetActive(false);
    if (AlphaGroup* group = fadeGroup.get()) group->object().SetActive(true);
    if (Image* image = background.get()) image->color = {1, 1, 1, 1};
    if (_open) StopSequence(_open);
    _open = StartSequence(Open());
    // Just above the 0.019 that `LocalUpdate` asks for; at zero the call below would leave the
    // tiles unfilled.
    if (AlphaGroup* group = fadeGroup.get()) group->alpha = 0.02f;
    LocalUpdate();
}

Sequence PauseStore::Open() {
    if (AlphaGroup* group = fadeGroup.get()) group->alpha = 0.02f;
    co_await NextFixedStep{};
    co_await FadeIn(fadeGroup);
}

void PauseStore::Hide(float a) {
    // The fade is stopped before the panel is switched off, and its id is cleared in the same step
    // so that a second hide has nothing left to stop.
    if (_open) StopSequence(std::exchange(_open, 0));
    if (Object* popup = buyInStore.get()) popup->SetActive(false);
    if (AlphaGroup* group = fadeGroup.get()) group->object().SetActive(false);
    if (Image* image = background.get()) image->color = {1, 1, 1, a};
}

void PauseStore::OnChange() {
    if (LevelFinished()) return;
    // The tint deepens as time slows: a time scale of 1 gives alpha 0, 0.75 gives 0.5, and 0.5
    // already gives 1.
    Hide((1 - engine().time().timeScale) * 2);
}

void PauseStore::OnRunning() { Hide(1.f / 255); }

void PauseStore::LocalUpdate() {
    AlphaGroup* group = fadeGroup.get();
    Player* player = Client::CurrentPlayer();
    if (LevelFinished() || !group || group->alpha <= 0.019f || !player) return;
    Object* tiles = skills.get();
    if (!tiles) return;
    // Bounded by both the tiles and the inventory, so a spare tile without a matching skill is
    // left as it is.
    for (std::size_t k = 0; k < tiles->childCount() && k < player->inventory.size(); ++k) {
        auto* tile = tiles->child(k).GetComponent<SkillStoreProduct>();
        if (!tile) continue;
        int count = player->inventory[k];
        std::function<void(int)> action = [this](int i) { Use(i); };
        if (count <= 0) action = [this](int i) { Buy(i); };
        // The tile takes the skill number, but its tap hands back its index among its siblings:
        // the second tile is set up as skill 2 and calls `Use(1)`, which triggers "2".
        tile->Set(int(k) + 1, ShownSkillLevel(player->upgrades[k]), count, std::move(action));
    }
}

void PauseStore::Buy(int i) {
    Object* popup = buyInStore.get();
    if (!popup) return;
    popup->SetActive(true);
    // The `::` is needed because the method `Buy` hides the class of that name here.
    if (auto* buy = popup->GetComponent<::Buy>()) buy->Set(i);
}

void PauseStore::Use(int i) {
    Player* player = Client::CurrentPlayer();
    // The charges are checked again at the tap, since the tile's action was chosen at its last
    // redraw.
    if (!player || i < 0 || i >= int(player->inventory.size()) || player->inventory[std::size_t(i)] <= 0) return;
    player->inventory[std::size_t(i)] -= 1;
    player->Update();
    if (GameManage* manager = GameManage::Instance.get()) {
        manager->TriggerSkill(std::to_string(i + 1));
        // The fake touch stands for a finger held on the screen, which is what brings the level
        // back to speed.
        manager->SetFakeTouch(true);
    }
}

void PauseStore::OnDrag(const PointerEvent&) {
    if (GameManage* manager = GameManage::Instance.get()) manager->SetFakeTouch(true);
}
