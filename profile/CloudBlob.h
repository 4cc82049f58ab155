#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "profile/GameData.h"

/// The cloud copy as bytes: one `GameData` of the profile and the level progress, in the profile
/// files' encoding, UTF-8 without a byte order mark.
std::vector<std::uint8_t> CloudBlob(const Player& player, const Levels& levels);

/// A cloud copy read back, or why it was refused.
struct CloudCopy {
    std::optional<GameData> data;  ///< both parts present whenever it is set
    std::string problem;
    explicit operator bool() const { return data.has_value(); }
};

/// Reads a blob. It is taken only whole: one JSON object holding both parts, every member of the
/// type of its field, and values this game can hold (`ProfileProblem`, `ProgressProblem`).
CloudCopy ReadCloudBlob(std::string_view bytes);

/// Why a profile holds what the game never makes (negative counts, upgrade levels outside 1 to 3,
/// a selection outside its list, skin names that are empty, too long or could leave a folder), or
/// "" when it holds none of that.
std::string ProfileProblem(const Player& player);
/// Why a level progress is not one the game makes (no level, more than 201, stars outside 0 to 3).
std::string ProgressProblem(const Levels& levels);
