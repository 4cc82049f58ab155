#pragma once
#include <optional>
#include <tuple>

#include "platform/records/Record.h"
#include "profile/Levels.h"
#include "profile/Player.h"

/// A profile and a level progress together: the cloud copy. Blank (neither present) when built
/// with no arguments, which is what a blob lacking them reads as.
struct GameData {
    GameData() = default;
    GameData(Player userData, Levels levelData) : UserData(std::move(userData)), LevelData(std::move(levelData)) {}

    std::optional<Player> UserData;
    std::optional<Levels> LevelData;
};

/// Saved members of GameData, in file order.
inline auto RecordMembers(const GameData*) {
    using platform::Member;
    return std::tuple{Member{"UserData", &GameData::UserData}, Member{"LevelData", &GameData::LevelData}};
}
