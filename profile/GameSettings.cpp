/*
 * Keeps five on/off switches in the platform's settings store, one text key per switch. Each
 * getter asks the store afresh and falls back to a default when no value comes back, so an
 * untouched switch needs no entry.
 */
#include "profile/GameSettings.h"

#include "platform/host/Host.h"
#include "platform/storage/Settings.h"

namespace {
// Getter and setter share each key; with a changed text, a value saved under the old one would no
// longer be found.
constexpr const char* colourBlindKey = "colourBlind";
constexpr const char* soundKey = "sound";
constexpr const char* musicKey = "music";
constexpr const char* reducedMotionKey = "reducedMotion";
constexpr const char* firstLevelHintKey = "firstLevelHintSeen";
}  // namespace

bool ColourBlindMode() { return platform::Settings::GetBool(colourBlindKey).value_or(false); }

void SetColourBlindMode(bool on) { platform::Settings::SetBool(colourBlindKey, on); }

bool SoundOn() { return platform::Settings::GetBool(soundKey).value_or(true); }

void SetSoundOn(bool on) { platform::Settings::SetBool(soundKey, on); }

bool MusicOn() { return platform::Settings::GetBool(musicKey).value_or(true); }

void SetMusicOn(bool on) { platform::Settings::SetBool(musicKey, on); }

// The host is asked on each call, even when a stored value wins, since value_or's argument is
// evaluated first.
bool ReducedMotion() { return platform::Settings::GetBool(reducedMotionKey).value_or(platform::host::PrefersReducedMotion()); }

void SetReducedMotion(bool on) { platform::Settings::SetBool(reducedMotionKey, on); }

bool FirstLevelHintSeen() { return platform::Settings::GetBool(firstLevelHintKey).value_or(false); }

void SetFirstLevelHintSeen(bool seen) { platform::Settings::SetBool(firstLevelHintKey, seen); }
