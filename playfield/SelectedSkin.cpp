#include "playfield/SelectedSkin.h"

#include "platform/Log.h"
#include "profile/Client.h"

std::optional<std::string> SelectedSkin(SkinSlot slot) {
    if (!Client::Instance || !Client::Instance->Player) return std::nullopt;
    const Player& player = *Client::Instance->Player;
    const auto& owned = slot == SkinSlot::Ball ? player.ballskin : player.tahtaskin;
    int index = player.selectedobject[static_cast<int>(slot)];
    if (index < 0 || index >= int(owned.size())) {
        platform::LogWarning("profile: selected skin " + std::to_string(index) + " is not among the " +
                             std::to_string(owned.size()) + " owned ones");
        return std::nullopt;
    }
    return owned[index];
}
