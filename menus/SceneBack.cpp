/*
 * One handler tries its choices in order, and a press that closed a page goes no further.
 * `LeavesGame` tests the same conditions without acting on them.
 */
#include "menus/SceneBack.h"

#include "level/OwnLevel.h"
#include "platform/core/Engine.h"
#include "platform/host/Host.h"
#include "profile/Client.h"

void SceneBack::Created() {
    onBack = [this] {
        if (Client::Instance && Client::Instance->CloseTopPage()) return;
        if (quits) {
            // Where the host forbids quitting, the press does nothing here.
            if (platform::host::CanQuit()) engine().Quit();
        } else if (LeaveLevel* leave = leaveLevel.get()) {
            leave->Ask();
        } else {
            engine().LoadScene(SceneAfterLevel());
        }
    };
}

bool SceneBack::LeavesGame() const { return quits && !(Client::Instance && Client::Instance->HasOpenPage()); }
