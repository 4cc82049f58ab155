#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Data files are named as the game names them, "/userData.json": relative to the persistent data
// folder, "/" between folders. A name that is empty, holds "\", ".", ".." or an empty component
// is refused with a log line, so nothing reaches outside the folder. Inside the folder only regular
// files and folders are used: a link (to a file or to a folder on the way) is never followed, a
// FIFO never waited on; such an entry reads as a file that cannot be read and is never replaced.

/// The data folder that `xdgDataHome` and `home` (environment values, null when unset) give:
/// $XDG_DATA_HOME/bricklight when that is an absolute path, else $HOME/.local/share/bricklight.
std::filesystem::path DefaultDataFolder(const char* xdgDataHome, const char* home);

/// The persistent data folder: the one set by SetDataFolder, else the default for this environment.
std::filesystem::path DataFolder();

/// Sets the persistent data folder (the game's --data-dir); an empty path restores the default.
void SetDataFolder(std::filesystem::path folder);

/// The full path of a data file, or none (logged) when the name is refused.
std::optional<std::filesystem::path> DataFilePath(std::string_view name);

/// Whether something stands under the data file's name (a link, or a link on its way, counts).
bool DataFileExists(std::string_view name);

/// Data files larger than this are not read: no record of the game comes near it, and a huge file
/// would cost memory at every start and time at every save.
inline constexpr std::size_t kMaxDataFileBytes = 1 << 20;

/// How reading a data file went.
enum class DataFileStatus {
    Read,      ///< `text` holds the whole file
    Missing,   ///< there is no such file
    Failed,    ///< it exists but cannot be read (permissions, I/O error, not a regular file); logged
    TooLarge,  ///< it is larger than kMaxDataFileBytes; logged, not read
};

struct DataFileContent {
    DataFileStatus status = DataFileStatus::Missing;
    std::string text;
};

/// Reads a whole data file. Only regular files are opened (never blocking on a FIFO). A file that
/// exists but could not be read is guarded for the rest of the run: WriteDataFile refuses to
/// replace it, so a passing fault can never cost the player the file.
DataFileContent LoadDataFile(std::string_view name);

/// The whole content of a data file; none when it is not LoadDataFile's `Read`.
std::optional<std::string> ReadDataFile(std::string_view name);

/// Replaces a data file atomically: writes a temporary file of its own (a unique name beside it,
/// so two instances never share one), flushes it to disk and renames it over the old one, creating
/// folders as needed. False, with a log line naming the file, on failure or when the file is
/// guarded; the old file is then untouched.
bool WriteDataFile(std::string_view name, std::string_view text);

/// Adds `text` to the end of a data file, creating it and its folders as needed: for logs that only
/// grow, where rewriting the whole file at each line would cost more with every line. False, with a
/// log line naming the file, on failure; after one, the file is left alone for the rest of the run
/// (later calls return false without a log line).
bool AppendDataFile(std::string_view name, std::string_view text);

/// The data files of the current folder ("/levelData.json") whose latest WriteDataFile failed (or
/// was refused) this run: what the game meant to keep and could not.
std::vector<std::string> UnsavedDataFiles();

/// The names of the regular files directly inside a data folder ("/levels"), sorted by the byte
/// order of their names; links, FIFOs, folders and temporary files are left out, and so is a
/// folder that is itself a link. At most `limit` names (the first ones); empty when the folder does
/// not exist, or cannot be read (logged).
std::vector<std::string> ListDataFiles(std::string_view folder, std::size_t limit);

/// Removes a data file; a link is removed itself, never what it points to. True when the name is
/// gone (also when there was nothing); false, with a log line naming the file, on failure.
bool RemoveDataFile(std::string_view name);

/// Removes temporary files that an interrupted save left in the data folder (older than a minute,
/// so another instance's save in flight is left alone); returns how many went.
int RemoveStaleTemporaries();

/// Renames a data file that cannot be read to an unused name ("/userData.json.corrupt-20261223-101500",
/// then "-2", "-3" … if taken) and returns that name; none (logged) when it cannot be moved.
std::optional<std::string> KeepDataFileAside(std::string_view name);

/// Writes `text` (the bytes a data file held) under an unused aside name as KeepDataFileAside
/// picks it, leaving the file itself in place; returns that name, none (logged) on failure.
std::optional<std::string> CopyDataFileAside(std::string_view name, std::string_view text);

}  // namespace platform
