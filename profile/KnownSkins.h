#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "profile/Player.h"

/// Whether a skin of a slot is in the catalogue; names from a profile file are only used if so.
bool IsKnownSkin(int slot, std::string_view name);

/// The skin a slot is drawn in when the profile names none it knows: a new profile's first one.
const std::string& DefaultSkin(int slot);

/// Logs, once per name, every owned skin that is not in the catalogue (it stays in the profile).
void LogUnknownSkins(const Player& player);
