#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "profile/Player.h"
#include "shared/SkinCatalogue.h"

/// The skin selected in a category, or "" when its slot points outside the owned list.
inline std::string_view SelectedSkinName(Player& player, const SkinCategory& category) {
    const auto& owned = player.OwnedSkins(category.slot);
    int index = player.selectedobject[std::size_t(category.slot)];
    return index >= 0 && index < int(owned.size()) ? std::string_view(owned[std::size_t(index)]) : std::string_view();
}
