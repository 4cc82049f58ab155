/*
 * Decides whether leaving needs a question, and if so puts up a card over the game whose buttons
 * and back key lead to Stay or Leave. The reference to the card doubles as the sign that one is
 * open.
 */
#include "menus/LeaveLevel.h"

#include "level/GameManage.h"
#include "level/OwnLevel.h"
#include "menus/PageOpening.h"
#include "platform/core/Engine.h"
#include "platform/ui/BackKey.h"

using namespace platform;

bool LeaveLevel::InPlay() {
    GameManage* manager = GameManage::Instance.get();
    if (!manager || manager->isFinish) return false;
    Object* death = manager->deathScreen.get();
    // A missing death screen counts as not showing, so the level is still in play.
    return !death || !death->activeInHierarchy();
}

void LeaveLevel::Ask() {
    // Repeated requests must not stack a second card.
    if (_card) return;
    // Without a card template there is nothing to ask with, so it leaves directly.
    if (!InPlay() || !card) {
        Leave();
        return;
    }
    Object& root = engine().Instantiate(card);
    _card = &root;
    engine().Cover(root);
    Ref<LeaveLevel> self(this);
    auto stay = [self] {
        if (LeaveLevel* leave = self.get()) leave->Stay();
    };
    if (auto* parts = root.GetComponent<LeaveCard>()) {
        if (Button* button = parts->stayButton.get()) button->AddClickHandler(stay);
        if (Button* button = parts->leaveButton.get())
            button->AddClickHandler([self] {
                if (LeaveLevel* leave = self.get()) leave->Leave();
            });
    }
    root.AddComponent<BackKey>(stay);  // back again: stay
    root.AddComponent<PageOpening>().Play();
}

void LeaveLevel::Stay() {
    engine().Destroy(_card.get());
    _card = nullptr;
}

void LeaveLevel::Leave() { engine().LoadScene(SceneAfterLevel()); }
