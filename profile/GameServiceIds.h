#pragma once
#include <string>

#include "platform/resources/PackagedSettings.h"

/// Identifiers of the game-services account's entries, from the packaged settings. Nothing
/// reports achievements yet; the identifier is kept with the others for when something does.
struct GameServiceIds {
    static std::string achievement_you_win() { return platform::PackagedSettings::GetString("achievementId").value_or(""); }
};
