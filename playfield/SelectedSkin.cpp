#include "playfield/SelectedSkin.h"

#include <vector>

#include "platform/Log.h"
#include "profile/Client.h"

namespace {
const std::vector<std::string>* OwnedList(const Player& player, SkinSlot slot) {
    switch (slot) {
        case SkinSlot::Ball: return &player.ballskin;
        case SkinSlot::Paddle: return &player.tahtaskin;
        case SkinSlot::Control: return &player.tusskin;
        case SkinSlot::Background: return &player.Arkaplan;
    }
    return nullptr;
}

void LogOutside(int index, std::size_t owned, const char* outcome = "") {
    platform::LogWarning("profile: selected skin " + std::to_string(index) + " is not among the " + std::to_string(owned) +
                         " owned ones" + outcome);
}
}  // namespace

std::optional<std::string> SelectedSkin(SkinSlot slot) {
    if (!Client::Instance || !Client::Instance->Player) return std::nullopt;
    const Player& player = *Client::Instance->Player;
    const auto& owned = *OwnedList(player, slot);
    int index = player.selectedobject[static_cast<int>(slot)];
    if (index < 0 || index >= int(owned.size())) {
        LogOutside(index, owned.size());
        return std::nullopt;
    }
    return owned[index];
}

std::optional<std::string> SelectedSkinOrFirst(SkinSlot slot, bool& warned) {
    if (!Client::Instance || !Client::Instance->Player) return std::nullopt;
    const Player& player = *Client::Instance->Player;
    const auto& owned = *OwnedList(player, slot);
    int index = player.selectedobject[static_cast<int>(slot)];
    if (index >= 0 && index < int(owned.size())) return owned[index];
    if (!warned) {
        LogOutside(index, owned.size(), owned.empty() ? "" : "; the first one is shown");
        warned = true;
    }
    if (owned.empty()) return std::nullopt;
    return owned.front();
}
