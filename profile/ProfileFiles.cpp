/*
 * Loads the three data files and brings their values into the range the game can use. Each loader
 * hands LoadRecordFile a starting record for a file that gives none, then repairs the result in
 * memory. LoadLevels alone writes back, and just for progress made anew.
 */
#include "profile/ProfileFiles.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Log.h"
#include "profile/KnownSkins.h"
#include "profile/RecordFile.h"

namespace {
// Counts the game would misbehave on are brought into range in memory; the file keeps its
// values until the next save writes these.
void Clamp(std::string_view file, const std::string& what, int& value, int lowest, int highest) {
    // An upgrade level of 5 with the range 1 to 3 becomes 3 and is logged; a value already in
    // range returns silently.
    int clamped = std::clamp(value, lowest, highest);
    if (clamped == value) return;
    platform::LogWarning(std::string(file) + ": " + what + " " + std::to_string(value) + " is taken as " +
                         std::to_string(clamped));
    value = clamped;
}

void ClampCounts(Player& player) {
    constexpr int most = std::numeric_limits<int>::max();
    // Every reader takes a count below zero for none: it is shown and added to as none.
    Clamp(PlayerPath, "coins", player.Ignot, 0, most);
    Clamp(PlayerPath, "lives", player.can, 0, most);
    for (std::size_t i = 0; i < player.inventory.size(); ++i)
        Clamp(PlayerPath, "charges of skill " + std::to_string(i + 1), player.inventory[i], 0, most);
    for (std::size_t i = 0; i < player.upgrades.size(); ++i)
        Clamp(PlayerPath, "upgrade level of skill " + std::to_string(i + 1), player.upgrades[i], 1, 3);
    for (int slot = 0; slot < int(player.selectedobject.size()); ++slot) {
        int& index = player.selectedobject[std::size_t(slot)];
        int owned = int(player.OwnedSkins(slot).size());
        // An index outside the list goes to 0, not to the nearest entry: 7 with two skins owned
        // gives 0. With an empty list no index is valid, so it is left alone.
        if (owned > 0 && (index < 0 || index >= owned))
            Clamp(PlayerPath, "selected skin of slot " + std::to_string(slot), index, 0, 0);
    }
}
}  // namespace

Player LoadPlayer() {
    Player player = LoadRecordFile(PlayerPath, Player("Player", 3000)).record;
    // Runs before ClampCounts so that the ball list has an entry when the selected index is
    // checked. Adding at the end keeps the other indices pointing at the same skins.
    if (std::find(player.ballskin.begin(), player.ballskin.end(), "main0") == player.ballskin.end()) {
        player.ballskin.push_back("main0");
    }
    ClampCounts(player);
    LogUnknownSkins(player);
    return player;
}

AutoClass LoadAuto() {
    AutoClass loaded = LoadRecordFile(AutoPath, AutoClass(false, 300)).record;
    if (!std::isfinite(loaded.autotime)) {
        platform::LogWarning(std::string(AutoPath) + ": auto-play time is not a number; taken as 0");
        loaded.autotime = 0;
    }
    return loaded;
}

Levels LoadLevels(bool* madeAnew) {
    Levels fresh;
    fresh.levels = std::vector<Level>{Level(false, 0)};
    LoadedRecord<Levels> loaded = LoadRecordFile(LevelPath, fresh);
    // ReadFailed is left out: that file still exists, so the fresh progress is used without saving
    // it or setting madeAnew.
    if (loaded.state == RecordFileState::Missing || loaded.state == RecordFileState::Unreadable) {
        if (madeAnew) *madeAnew = true;
        loaded.record.Update();
    } else if (!loaded.record.levels || loaded.record.levels->empty()) {
        // Everything that shows or plays levels indexes this list; level 1 is always open.
        platform::LogWarning(std::string(LevelPath) + ": no unlocked level; level 1 is unlocked");
        loaded.record.levels = fresh.levels;
    }
    int outOfRange = 0;
    // The list is present on every path here: fresh carries one level, and a file without levels
    // has just been given it.
    for (Level& level : *loaded.record.levels) {
        outOfRange += level.Stars < 0 || level.Stars > 3;
        level.Stars = std::clamp(level.Stars, 0, 3);
    }
    if (outOfRange > 0)
        platform::LogWarning(std::string(LevelPath) + ": " + std::to_string(outOfRange) +
                             " levels hold stars outside 0 to 3; taken as the nearest");
    // The record is a member of a local, which a plain return would copy, so the move is spelled
    // out.
    return std::move(loaded.record);
}
