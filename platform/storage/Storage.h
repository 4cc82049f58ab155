#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Data files are named as the game names them, "/userData.json": relative to the persistent data
// folder, "/" between folders. A name that is empty, holds "\", ".", ".." or an empty component
// is refused with a log line, so nothing reaches outside the folder.

/// The data folder that `xdgDataHome` and `home` (environment values, null when unset) give:
/// $XDG_DATA_HOME/bricklight when that is an absolute path, else $HOME/.local/share/bricklight.
std::filesystem::path DefaultDataFolder(const char* xdgDataHome, const char* home);

/// The persistent data folder: the one set by SetDataFolder, else the default for this environment.
std::filesystem::path DataFolder();

/// Sets the persistent data folder (the game's --data-dir); an empty path restores the default.
void SetDataFolder(std::filesystem::path folder);

/// The full path of a data file, or none (logged) when the name is refused.
std::optional<std::filesystem::path> DataFilePath(std::string_view name);

/// Whether the data file exists.
bool DataFileExists(std::string_view name);

/// The whole content of a data file; none when it is missing, refused or unreadable (the last two logged).
std::optional<std::string> ReadDataFile(std::string_view name);

/// Replaces a data file atomically: writes a temporary file beside it, flushes it to disk and renames
/// it over the old one, creating folders as needed. False, with a log line naming the file, on failure;
/// the old file is then untouched.
bool WriteDataFile(std::string_view name, std::string_view text);

/// Renames a data file that cannot be read to an unused name ("/userData.json.corrupt-20261223-101500",
/// then "-2", "-3" … if taken) and returns that name; none (logged) when it cannot be moved.
std::optional<std::string> KeepDataFileAside(std::string_view name);

}  // namespace platform
