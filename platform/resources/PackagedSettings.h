#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The settings the game ships with, the text resource "settings" (resources/settings.json): the
/// ad unit and achievement identifiers and how the local services behave. Read once per resource
/// folder; a missing or broken file is logged once and every value reads as absent, as does a
/// value of the wrong type.
namespace PackagedSettings {

std::optional<std::string> GetString(std::string_view key);
/// The text of `member` in the object of `key` (a table such as the local store's prices).
std::optional<std::string> GetString(std::string_view key, std::string_view member);
std::optional<double> GetNumber(std::string_view key);
std::optional<int> GetInt(std::string_view key);
std::optional<bool> GetBool(std::string_view key);

}  // namespace PackagedSettings

}  // namespace platform
