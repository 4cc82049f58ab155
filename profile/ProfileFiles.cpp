#include "profile/ProfileFiles.h"

#include <algorithm>

#include "platform/Log.h"
#include "profile/RecordFile.h"

Player LoadPlayer() {
    Player player = LoadRecordFile(PlayerPath, Player("Player", 3000)).record;
    if (std::find(player.ballskin.begin(), player.ballskin.end(), "main0") == player.ballskin.end()) {
        player.ballskin.push_back("main0");
    }
    return player;
}

AutoClass LoadAuto() { return LoadRecordFile(AutoPath, AutoClass(false, 300)).record; }

Levels LoadLevels() {
    Levels fresh;
    fresh.levels = std::vector<Level>{Level(false, 0)};
    LoadedRecord<Levels> loaded = LoadRecordFile(LevelPath, fresh);
    if (loaded.state != RecordFileState::Read) {
        loaded.record.Update();
    } else if (!loaded.record.levels || loaded.record.levels->empty()) {
        // Everything that shows or plays levels indexes this list; level 1 is always open.
        platform::LogWarning(std::string(LevelPath) + ": no unlocked level; level 1 is unlocked");
        loaded.record.levels = fresh.levels;
    }
    return std::move(loaded.record);
}
