#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The folder that packaged resources are read from: the one set by SetResourceRoot, else the
/// build's copy of resources/ (BRICKLIGHT_RESOURCES).
std::filesystem::path ResourceRoot();

/// Sets the resource folder (tests use their own); an empty path restores the build's copy.
void SetResourceRoot(std::filesystem::path root);

/// Whether a resource path may be looked up. Paths with "..", a leading "/" or a "\" are refused
/// with one log line: skin names in them come from files a player can edit.
bool IsSafeResourcePath(std::string_view path);

/// What a resource path without extension stands for, and so which extensions are tried.
enum class ResourceKind {
    Text,     ///< ".json", then ".txt"
    Picture,  ///< ".png"
    Clip,     ///< ".wav"
};

/// The file that a resource path names ("Leveller/3" -> ROOT/Leveller/3.json); none with one
/// log line naming the path when it is refused or missing.
std::optional<std::filesystem::path> FindResource(std::string_view path, ResourceKind kind);

/// The whole text of a text resource; none with one log line naming the path when missing.
std::optional<std::string> LoadText(std::string_view path);

/// The files of a kind directly inside a resource folder ("" is the root), sorted by the byte order
/// of their names; empty, with one log line, when the folder is refused or missing.
std::vector<std::filesystem::path> ListResources(std::string_view folder, ResourceKind kind);

}  // namespace platform
