/*
 * Writes the current player's Ignot into a label at start and after each player update; without a
 * label, client or player the text stays unchanged.
 */
#include "menus/ShowCoin.h"

#include <string>

#include "platform/core/Object.h"
#include "profile/Client.h"

void ShowCoin::Started() {
    if (Client* client = Client::Instance.get(); client && client->Player) Listen(client->Player->OnUpdate, [this] { Show(); });
    Show();
}

void ShowCoin::Show() {
    platform::Label* label = coinLabel.get();
    if (!label || !Client::Instance || !Client::Instance->Player) return;
    label->text = std::to_string(Client::Instance->Player->Ignot);
}
