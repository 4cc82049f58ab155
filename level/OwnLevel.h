#pragma once
#include <memory>
#include <optional>
#include <string>

#include "level/LevelModel.h"

/// A level of the player's own, played in the level scene instead of a packaged one: by the same
/// builder and rules, but its stars, coins and progress are not those of the 200 levels. A try from
/// the editor records nothing; a saved level keeps its best result with the player's levels.
struct OwnLevel {
    enum class Source {
        Try,     ///< the editor's level in the making
        Saved,   ///< one of MY LEVELS, in `file`
        Shared,  ///< a code's level, not saved
    };
    /// How a play of it ended; none while it is played, or when it was left before its end.
    struct Outcome {
        bool won = false;
        int stars = 0;
        float seconds = 0;  ///< of star time spent
    };

    LevelModel level;
    Source source = Source::Try;
    std::string file;
    /// What the level's number shows in the HUD ("TRY", "MY 3").
    std::string label;
    std::optional<Outcome> outcome;
    /// The player asked to edit it when the level scene is left.
    bool editNext = false;
};

/// The own level the level scene plays, or nullptr while it plays a packaged one.
OwnLevel* PlayedOwnLevel();

/// The level the level scene plays: the own level's, else the packaged file of `level`.
std::optional<LevelModel> LevelToPlay(int level);

/// The scene a level scene leaves for: the editor after an own level, else the menu.
const char* SceneAfterLevel();
