#pragma once
#include <optional>
#include <string_view>

namespace platform {

/// The game's own small settings (its switches, the window's place on the desktop),
/// kept as one JSON object in the data file "/settings.json", apart from the profile's files.
/// The file is read once per data folder and rewritten whole, atomically, at every change.
/// A file that is not a JSON object is kept aside with a log line and the defaults apply; a
/// value of the wrong type reads as absent. Main thread only.
namespace Settings {

inline constexpr std::string_view fileName = "/settings.json";

/// The value stored under `key`, or none.
std::optional<bool> GetBool(std::string_view key);
std::optional<int> GetInt(std::string_view key);

/// Stores a value and writes the file; false (logged) when it could not be written.
bool SetBool(std::string_view key, bool value);
bool SetInt(std::string_view key, int value);

}  // namespace Settings

}  // namespace platform
