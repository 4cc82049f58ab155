#pragma once
#include <optional>
#include <string>
#include <vector>

#include "editor/LevelEditing.h"
#include "level/OwnLevel.h"

/// The editor's work across scene loads, for the rest of the run: the level in the making with its
/// history, the player's level file it is saved as, the pieces used last, how the last try ended,
/// and a level brought by a code that waits to be shown.
struct EditorSession {
    LevelEditing editing;
    /// "/levels/3.json" once saved or opened from MY LEVELS; empty for a level never saved.
    std::string file;
    /// The pieces used last, the newest first.
    std::vector<Piece> recent;
    /// A code given on the command line or in a link, read when the editor opens.
    std::string pendingCode;
    /// The level of a code the player looks at (to play, edit or save), kept across its play.
    std::optional<LevelModel> shared;

    /// Makes `piece` the one in hand and the first of the recent ones.
    void Use(const Piece& piece);
    /// Takes a level into the editor: a step to undo, saved as `savedAs` (empty: not saved).
    void Open(LevelDraft draft, std::string savedAs);
};

/// The profile holder's session, made when it has none; nullptr without a holder.
EditorSession* Session();
