#pragma once
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/records/Record.h"

/// Progress of one level.
struct Level {
    /// A level won (`a`) with `strr` stars; with no arguments, not won and no stars.
    explicit Level(bool a = false, int strr = 0) : isFinish(a), Stars(strr) {}

    bool isFinish = false;
    /// Best star result, 0 to 3.
    int Stars = 0;
};

/// Saved members of Level, in file order.
inline auto RecordMembers(const Level*) {
    using platform::Member;
    return std::tuple{Member{"isFinish", &Level::isFinish}, Member{"Stars", &Level::Stars}};
}

/// The level progress, saved to "/levelData.json".
struct Levels {
    /// File name; not saved.
    std::string path = "/levelData.json";
    int totalLevel = 10;
    /// Entry k is level k + 1, one per unlocked level; none until a list is given.
    std::optional<std::vector<Level>> levels;

    /// Writes the record to its file; false (logged) when the write fails.
    bool Update() const;
};

/// Saved members of Levels, in file order.
inline auto RecordMembers(const Levels*) {
    using platform::Member;
    return std::tuple{Member{"totalLevel", &Levels::totalLevel}, Member{"levels", &Levels::levels}};
}
