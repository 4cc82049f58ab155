#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Screen.h"
#include "platform/window/Window.h"

namespace app {

/// What the command line asks for.
struct Options {
    int width = 540;
    int height = 960;
    /// --size was given: the window does not take the size it had last time.
    bool sizeGiven = false;
    /// In pixels with the origin at the bottom-left, as the engine's screen keeps it.
    std::optional<platform::Rect> safeArea;
    bool headless = false;
    /// Which renderer draws the window (automatic: the software one when the GL is Mesa's on the processor).
    platform::RendererChoice renderer = platform::RendererChoice::Automatic;
    std::string scene;       ///< empty: the menu
    std::string screenshot;  ///< empty: none
    int frames = 0;          ///< frames to draw before the screenshot (and then stop); 0: run on
    std::string dataDir;
    std::optional<unsigned long long> seed;
    bool mute = false;
    std::optional<int> level;
    bool autoplay = false;
    std::optional<long long> maxSteps;
    /// Levels to play in a row without anyone at the screen (from the menu, or from --level).
    std::optional<int> levels;
    std::optional<int> skill;  ///< a skill (1 to 7) to start at once and every 5 s of play
    /// The UTC time the game's clock starts from (it runs on from there); none: the system's.
    std::optional<std::chrono::sys_seconds> now;
    /// Every load of the local ads fails, so their retries can be watched.
    bool adsFail = false;
    /// The local rewarded ads report their reward after the close, as some phones' services do.
    bool adsRewardAfterClose = false;
    /// Every sign-in to the local game services fails.
    bool signInFail = false;
    /// The local game-services account's folder; empty: "cloud" in the data folder.
    std::string cloudDir;
    bool help = false;
    /// A level file whose level code is printed (and nothing else is run).
    std::string exportLevel;
    /// A level code to save among the player's levels (and nothing else is run).
    std::optional<std::string> importLevel;
    /// A level code to open, ready to play or to edit (a shared link in the browser).
    std::optional<std::string> levelCode;
    /// Developer keys: F finishes the level at once.
    bool debugKeys = false;
};

/// The options, or the reason the command line was refused.
struct ParsedOptions {
    Options options;
    std::string error;  ///< empty when the command line was understood
};

/// Reads the arguments after the program name.
ParsedOptions ParseOptions(const std::vector<std::string>& args);

/// Why the options cannot be run with the packaged levels (a --level without a level file); empty
/// when they can.
std::string CheckLevel(const Options& options);

/// One line per option, for --help and errors.
const char* Usage();

}  // namespace app
