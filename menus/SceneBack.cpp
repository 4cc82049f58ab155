#include "menus/SceneBack.h"

#include "platform/core/Engine.h"
#include "platform/host/Host.h"
#include "profile/Client.h"

void SceneBack::Created() {
    onBack = [this] {
        if (Client::Instance && Client::Instance->CloseTopPage()) return;
        if (!quits) engine().LoadScene("Menu");
        else if (platform::host::CanQuit()) engine().Quit();
    };
}

bool SceneBack::LeavesGame() const { return quits && !(Client::Instance && Client::Instance->HasOpenPage()); }
