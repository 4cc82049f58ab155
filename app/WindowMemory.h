#pragma once
#include <optional>

#include "platform/window/Window.h"

namespace app {

/// The data file where the window's last size and place are kept between runs.
inline constexpr const char* windowFile = "/window.json";

/// The placement saved by the last run; none when there is no file. A file that cannot be
/// read is logged and kept aside, and the window opens centred at its default size.
std::optional<platform::WindowPlacement> LoadWindowPlacement();

/// Saves the placement; false (logged by the storage) when it cannot be written.
bool SaveWindowPlacement(const platform::WindowPlacement& placement);

}  // namespace app
