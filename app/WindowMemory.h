#pragma once
#include <optional>

#include "platform/window/Window.h"

namespace app {

/// The window's size and place as the last run left them, from the game's settings file; none
/// when they were never saved or a value is missing or out of range (the window then opens
/// centred at its default size).
std::optional<platform::WindowPlacement> LoadWindowPlacement();

/// Saves the placement in the settings file; false (logged) when it cannot be written.
bool SaveWindowPlacement(const platform::WindowPlacement& placement);

/// Whether the window covered the desktop when the last run ended; false when never saved.
bool LoadWindowFullscreen();
bool SaveWindowFullscreen(bool on);

}  // namespace app
