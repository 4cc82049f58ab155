/*
 * Shows the hint when it is due, checked at Started and at each OnStart, and hides it at the first
 * touch. Show keeps the overlay, _shown and the hold on the star clock in step.
 */
#include "level/FirstLevelHint.h"

#include "level/GameManage.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "profile/Client.h"
#include "profile/GameSettings.h"

void FirstLevelHint::Started() {
    if (GameManage* manager = GameManage::Instance.get()) Listen(manager->OnStart, [this] { Show(Due()); });
    Show(Due());
}

void FirstLevelHint::Frame() {
    if (!_shown || engine().input().touchCount() == 0) return;
    Show(false);
    // Remembered at the touch, not when shown, so a hint left untouched comes up again.
    SetFirstLevelHintSeen(true);
}

bool FirstLevelHint::Due() {
    const Client* client = Client::Instance.get();
    if (!client || client->activeLevel != 1 || client->unattended) return false;
    return !Client::AutoPlayOn() && !FirstLevelHintSeen();
}

void FirstLevelHint::Show(bool shown) {
    _shown = shown;
    if (platform::Object* o = content.get()) o->SetActive(shown);
    if (GameManage* manager = GameManage::Instance.get()) manager->starClockHeld = shown;
}
