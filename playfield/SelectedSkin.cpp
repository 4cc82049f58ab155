/*
 * Turns the profile's selected index into a skin name that can be used in a resource path. Both
 * lookups check the index against the owned list and pass the name through `Drawn`; they differ in
 * what an index outside the list leads to.
 */
#include "playfield/SelectedSkin.h"

#include "platform/Log.h"
#include "profile/Client.h"
#include "profile/KnownSkins.h"

namespace {
void LogOutside(int index, std::size_t owned, const char* outcome = "") {
    platform::LogWarning("profile: selected skin " + std::to_string(index) + " is not among the " + std::to_string(owned) +
                         " owned ones" + outcome);
}

// An unknown name was logged when the profile was loaded; it never reaches a resource path.
std::string Drawn(SkinSlot slot, const std::string& name) {
    return IsKnownSkin(static_cast<int>(slot), name) ? name : DefaultSkin(static_cast<int>(slot));
}
}  // namespace

std::optional<std::string> SelectedSkin(SkinSlot slot) {
    if (!Client::Instance || !Client::Instance->Player) return std::nullopt;
    const Player& player = *Client::Instance->Player;
    const auto& owned = player.OwnedSkins(static_cast<int>(slot));
    int index = player.selectedobject[static_cast<int>(slot)];
    // The size is cast to `int` because comparing a negative index with an unsigned size would
    // turn it into a huge number.
    if (index < 0 || index >= int(owned.size())) {
        LogOutside(index, owned.size());
        return std::nullopt;
    }
    return Drawn(slot, owned[index]);
}

std::optional<std::string> SelectedSkinOrFirst(SkinSlot slot, bool& warned) {
    if (!Client::Instance || !Client::Instance->Player) return std::nullopt;
    const Player& player = *Client::Instance->Player;
    const auto& owned = player.OwnedSkins(static_cast<int>(slot));
    int index = player.selectedobject[static_cast<int>(slot)];
    if (index >= 0 && index < int(owned.size())) return Drawn(slot, owned[index]);
    // The caller owns `warned`, so each caller gets its own single log line. With index 4 and 2
    // owned skins, the first call logs and returns the first skin, and later calls return it
    // silently.
    if (!warned) {
        LogOutside(index, owned.size(), owned.empty() ? "" : "; the first one is shown");
        warned = true;
    }
    // `front` on an empty list is undefined, so this test must come before it.
    if (owned.empty()) return std::nullopt;
    return Drawn(slot, owned.front());
}
