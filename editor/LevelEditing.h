#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "editor/LevelDraft.h"
#include "editor/Piece.h"

/// The editor's tools over a draft, with undo and redo. A stroke is a finger's way over the field:
/// it goes down on a cell, passes over cells and lifts; the whole stroke is one step to undo.
///
/// | tool  | the finger going down on a cell | moving over more cells            |
/// |-------|---------------------------------|-----------------------------------|
/// | Place | puts the piece there            | paints every cell passed (bricks) |
/// | Erase | takes away what is there        | takes away what it passes         |
/// | Row   | fills the cell's row            | fills every row passed            |
///
/// A mob or boss is put once, where the finger went down. Mirror, the column count and clearing
/// act at once and are a step each.
class LevelEditing {
public:
    using Cell = level_grid::Cell;
    enum class Tool { Place, Erase, Row };
    /// Steps kept to undo; older ones are forgotten.
    static constexpr std::size_t kUndoSteps = 200;

    explicit LevelEditing(LevelDraft draft = LevelDraft());

    const LevelDraft& draft() const { return draft_; }
    Tool tool = Tool::Place;
    Piece piece;

    void StrokeBegin(Cell cell);
    /// The finger now over `cell`: every cell on the line from the last one is passed.
    void StrokeMove(Cell cell);
    void StrokeEnd();
    bool stroking() const { return stroke_.has_value(); }

    void Mirror();
    void SetColumns(int scale);
    void Clear();
    /// Starts over from another level (a file opened, a code read): a step to undo as well.
    void Replace(LevelDraft draft);
    bool Undo();
    bool Redo();
    bool canUndo() const { return !undo_.drafts.empty(); }
    bool canRedo() const { return !redo_.drafts.empty(); }

    /// Grows with every change of the draft, so that a view redraws only then.
    std::uint64_t revision() const { return revision_; }
    /// The draft is as it was when last saved (or opened).
    bool saved() const { return savedIdentity_ && *savedIdentity_ == draftIdentity_; }
    void MarkSaved() { savedIdentity_ = draftIdentity_; }

private:
    /// Drafts to go back (or forward) to, each with the identity of its state.
    struct History {
        std::vector<LevelDraft> drafts;
        std::vector<std::uint64_t> identities;
    };
    /// Takes the draft from the end of `from`, keeping the one it replaces at the end of `to`.
    bool Step(History& from, History& to);
    void Apply(Cell cell);
    /// Keeps `before` to undo when the draft changed from it.
    void Commit(LevelDraft before);

    LevelDraft draft_;
    std::optional<LevelDraft> stroke_;  // the draft as the stroke found it
    std::optional<Cell> last_;
    History undo_, redo_;
    std::uint64_t revision_ = 0;
    // Which state of the draft this is: undoing back to a saved state makes it saved again.
    std::uint64_t draftIdentity_ = 0, nextIdentity_ = 1;
    std::optional<std::uint64_t> savedIdentity_;
};
