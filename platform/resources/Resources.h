#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The folder that packaged resources are read from: the one set by SetResourceRoot, else the
/// build's copy of resources/ (BRICKLIGHT_RESOURCES). The reference reads the new folder after a
/// SetResourceRoot: copy it to keep the old one.
const std::filesystem::path& ResourceRoot();

/// Sets the resource folder (tests use their own); an empty path restores the build's copy.
void SetResourceRoot(std::filesystem::path root);

// Every lookup of a packaged resource (text, picture, all pictures under a folder, template, sound)
// passes IsSafeResourcePath, and every file read passes ReadResource: names in resource paths come
// from files a player can edit, so nothing here may reach outside the resource folder, throw or block.

/// Whether a resource path may be looked up. Paths with "..", a leading "/", a "\", NUL or another
/// control character are refused with one log line.
bool IsSafeResourcePath(std::string_view path);

/// What a resource path without extension stands for, and so which extensions are tried.
enum class ResourceKind {
    Text,     ///< ".json", then ".txt"
    Picture,  ///< ".png", then ".webp" (the page's package keeps pictures in the smaller of the two)
    Clip,     ///< ".wav"
};

/// Whether a lookup that finds nothing says so in the log (a refused path always does).
enum class IfMissing { Log, Quiet };

/// The regular file that a resource path names ("Leveller/3" -> ROOT/Leveller/3.json); none with
/// one log line naming the path when it is refused or missing (a name too long for the file system
/// is missing).
std::optional<std::filesystem::path> FindResource(std::string_view path, ResourceKind kind, IfMissing ifMissing = IfMissing::Log);

/// The whole content of the file FindResource gives, opened only if it is a regular file and read
/// only up to a sane size; none with one log line when refused, missing or unreadable.
std::optional<std::string> ReadResource(std::string_view path, ResourceKind kind, IfMissing ifMissing = IfMissing::Log);

/// The whole text of a text resource; none with one log line naming the path when missing.
std::optional<std::string> LoadText(std::string_view path);

/// The files of a kind directly inside a resource folder ("" is the root), one for each name (the
/// one FindResource gives), sorted by the byte order of their names as if all had the kind's first
/// extension; empty, with one log line, when the folder is refused or missing.
std::vector<std::filesystem::path> ListResources(std::string_view folder, ResourceKind kind);

}  // namespace platform
