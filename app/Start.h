#pragma once
#include <string>

#include "platform/core/Engine.h"

namespace app {

struct Options;

/// Readies a run before its first scene: the data folder, the random seed, and for the menu or
/// a level the app-wide managers, with that level and auto-play as asked for. Returns the scene
/// to open.
std::string PrepareStart(const Options& options, platform::Engine& engine);

}  // namespace app
