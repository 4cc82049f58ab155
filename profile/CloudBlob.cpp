/*
 * Packs the profile and level progress into one JSON record for the cloud, and reads such a record
 * back under strict checks. Reading goes through size, syntax, field types, presence of both parts
 * and finally values; the first failure ends it with a reason and no data. The value checks report
 * a problem as text, with an empty string meaning none was found.
 */
#include "profile/CloudBlob.h"

#include <array>

#include "platform/records/RecordFit.h"
#include "platform/records/RecordWrite.h"

namespace {
/// Larger than any profile the game writes by far; a bigger blob is not read at all.
constexpr std::size_t maxBlobBytes = 1 << 20;
/// The map has 200 levels; winning the last one unlocks a 201st entry.
constexpr std::size_t maxLevelEntries = 201;
constexpr std::size_t maxTextBytes = 256, maxOwnedSkins = 1000;

// Skin names become parts of picture paths, as in "Tahtalar/mavi/mavi". A name such as "../x"
// would climb out of that folder, so separators and double dots are refused anywhere in the name.
std::string NameProblem(const std::string& name) {
    if (name.empty() || name.size() > maxTextBytes) return "a skin name that is empty or too long";
    if (name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos)
        return "the skin name \"" + name + "\", which could lead out of its folder";
    return "";
}
}  // namespace

std::vector<std::uint8_t> CloudBlob(const Player& player, const Levels& levels) {
    std::string text = platform::WriteRecord(GameData(player, levels));
    return {text.begin(), text.end()};
}

std::string ProfileProblem(const Player& p) {
    if (p.Ignot < 0) return "a negative coin balance";
    // Lives and charges have no upper bound here, since the unlimited grants store INT_MAX in them
    // and such a profile must still load.
    if (p.can < 0) return "a negative number of lives";
    for (int charges : p.inventory)
        if (charges < 0) return "a negative number of charges";
    for (int level : p.upgrades)
        if (level < 1 || level > 3) return "an upgrade level outside 1 to 3";
    if ((p.Username && p.Username->size() > maxTextBytes) || p.uniqueId.size() > maxTextBytes) return "a name that is too long";
    // The order has to match the slots of `selectedobject`: index 1, for example, checks the
    // paddle selection against `tahtaskin`.
    const std::array<const std::vector<std::string>*, 4> owned{&p.ballskin, &p.tahtaskin, &p.tusskin, &p.Arkaplan};
    for (std::size_t slot = 0; slot < owned.size(); ++slot) {
        const auto& list = *owned[slot];
        if (list.size() > maxOwnedSkins) return "more skins than the game could have given";
        for (const std::string& name : list)
            if (std::string problem = NameProblem(name); !problem.empty()) return problem;
        int selected = p.selectedobject[slot];
        // An empty list is refused too, as even selection 0 is not below a size of 0. The size
        // limit above keeps the cast to int in range.
        if (selected < 0 || selected >= int(list.size())) return "a selected skin outside its list";
    }
    return "";
}

std::string ProgressProblem(const Levels& levels) {
    if (!levels.levels || levels.levels->empty()) return "no unlocked level";
    if (levels.levels->size() > maxLevelEntries) return std::to_string(levels.levels->size()) + " levels, more than the game has";
    for (const Level& level : *levels.levels)
        if (level.Stars < 0 || level.Stars > 3) return "stars outside 0 to 3";
    return "";
}

CloudCopy ReadCloudBlob(std::string_view bytes) {
    if (bytes.size() > maxBlobBytes) return {std::nullopt, std::to_string(bytes.size()) + " bytes, too large to be a profile"};
    std::string error;
    std::optional<platform::RecordJson> json = platform::ParseRecordJson(bytes, error);
    if (!json) return {std::nullopt, "not JSON: " + error};
    // Types are compared on the parsed JSON first, so ReadRecord only ever fills `data` from a
    // blob that fits the record.
    if (!platform::FitsRecord<GameData>(*json, error)) return {std::nullopt, error};
    GameData data;
    platform::ReadRecord(bytes, data, "cloud copy");
    // Both value checks below dereference these parts, and CloudCopy promises its reader that they
    // are present.
    if (!data.UserData || !data.LevelData) return {std::nullopt, "the profile or the level progress is missing"};
    if (std::string problem = ProfileProblem(*data.UserData); !problem.empty()) return {std::nullopt, problem};
    if (std::string problem = ProgressProblem(*data.LevelData); !problem.empty()) return {std::nullopt, problem};
    return {std::move(data), ""};
}
