#include "profile/GameSettings.h"

#include "platform/storage/Settings.h"

namespace {
constexpr const char* colourBlindKey = "colourBlind";
constexpr const char* firstLevelHintKey = "firstLevelHintSeen";
}

bool ColourBlindMode() { return platform::Settings::GetBool(colourBlindKey).value_or(false); }

void SetColourBlindMode(bool on) { platform::Settings::SetBool(colourBlindKey, on); }

bool FirstLevelHintSeen() { return platform::Settings::GetBool(firstLevelHintKey).value_or(false); }

void SetFirstLevelHintSeen(bool seen) { platform::Settings::SetBool(firstLevelHintKey, seen); }
