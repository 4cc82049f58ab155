#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "menus/SkinCatalogue.h"
#include "profile/Player.h"

/// The profile's owned list of a category: `ballskin`, `tahtaskin`, `tusskin` or `Arkaplan`.
inline std::vector<std::string>& OwnedSkins(Player& player, const SkinCategory& category) {
    switch (category.slot) {
        case 0: return player.ballskin;
        case 1: return player.tahtaskin;
        case 2: return player.tusskin;
        default: return player.Arkaplan;
    }
}

/// The skin selected in a category, or "" when its slot points outside the owned list.
inline std::string_view SelectedSkinName(Player& player, const SkinCategory& category) {
    const auto& owned = OwnedSkins(player, category);
    int index = player.selectedobject[std::size_t(category.slot)];
    return index >= 0 && index < int(owned.size()) ? std::string_view(owned[std::size_t(index)]) : std::string_view();
}
