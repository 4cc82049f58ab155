/*
 * Both functions share one key, so the reader finds what the writer stored.
 */
#include "profile/GameSettings.h"

#include "platform/storage/Settings.h"

namespace {
constexpr const char* colourBlindKey = "colourBlind";
}

bool ColourBlindMode() { return platform::Settings::GetBool(colourBlindKey).value_or(false); }

void SetColourBlindMode(bool on) { platform::Settings::SetBool(colourBlindKey, on); }
