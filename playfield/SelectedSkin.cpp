#include "playfield/SelectedSkin.h"

#include "platform/Log.h"
#include "profile/Client.h"
#include "profile/KnownSkins.h"

std::optional<std::string> SelectedSkin(SkinSlot slot) {
    if (!Client::Instance || !Client::Instance->Player) return std::nullopt;
    const Player& player = *Client::Instance->Player;
    const auto& owned = OwnedSkins(player, static_cast<int>(slot));
    int index = player.selectedobject[static_cast<int>(slot)];
    if (index < 0 || index >= int(owned.size())) {
        platform::LogWarning("profile: selected skin " + std::to_string(index) + " is not among the " +
                             std::to_string(owned.size()) + " owned ones");
        return std::nullopt;
    }
    // An unknown name was logged when the profile was loaded; it never reaches a resource path.
    if (!IsKnownSkin(static_cast<int>(slot), owned[index])) return DefaultSkin(static_cast<int>(slot));
    return owned[index];
}
