#include "menus/SceneBack.h"

#include "platform/core/Engine.h"
#include "profile/Client.h"

void SceneBack::Created() {
    onBack = [this] {
        if (Client::Instance && Client::Instance->CloseTopPage()) return;
        if (quits) engine().Quit();
        else engine().LoadScene("Menu");
    };
}
