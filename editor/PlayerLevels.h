#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "level/LevelModel.h"
#include "platform/records/Record.h"

/// The player's own levels: level files in the data folder's "levels/", named "1.json", "2.json" …
/// as they were saved, read with the packaged levels' reader and written atomically; and their
/// results, kept in "/myLevelData.json" apart from the progress through the packaged levels.
namespace player_levels {

inline constexpr std::string_view kFolder = "/levels";
inline constexpr std::string_view kResultsFile = "/myLevelData.json";
/// Levels kept: MY LEVELS lists this many at most, and a new one is not saved beyond it.
inline constexpr std::size_t kMaxLevels = 200;

/// The data file names of the levels ("/levels/3.json"), by number (other names after, by name).
std::vector<std::string> List();

/// The level in a file, none when it cannot be read (logged, naming the file).
std::optional<LevelModel> Read(std::string_view file);

/// Where a level was saved, or why it was not.
struct Saved {
    std::string file;
    std::string refusal;  ///< a sentence for the player, empty when saved
    explicit operator bool() const { return refusal.empty(); }
};

/// Writes a level over `file`, or under a new name when `file` is empty (refused when the folder
/// holds kMaxLevels already). A level changed loses its result: it is another level now.
Saved Save(const LevelModel& level, std::string_view file = {});

/// Removes a level and its result; false (logged) when the file could not be removed.
bool Delete(std::string_view file);

/// What the player sees a level called: "MY LEVEL 3" for "/levels/3.json", else the file's name.
std::string Title(std::string_view file);

/// The best result of one level.
struct Result {
    explicit Result(std::string f = {}, bool won = false, int stars = 0) : file(std::move(f)), isFinish(won), Stars(stars) {}
    std::string file;
    bool isFinish = false;
    int Stars = 0;
};
struct Results {
    std::vector<Result> levels;
};

/// The result of a level; a level never won gives a result of 0 stars, not won.
Result ResultOf(std::string_view file);
/// Keeps a play's result when it is better than the best so far.
void RecordResult(std::string_view file, bool won, int stars);

}  // namespace player_levels

namespace player_levels {
inline auto RecordMembers(const Result*) {
    using platform::Member;
    return std::tuple{Member{"file", &Result::file}, Member{"isFinish", &Result::isFinish}, Member{"Stars", &Result::Stars}};
}
inline auto RecordMembers(const Results*) { return std::tuple{platform::Member{"levels", &Results::levels}}; }
}  // namespace player_levels
