/*
 * Turns finger strokes and single commands into changes of one draft and keeps whole earlier
 * drafts for undo and redo. A stroke runs from StrokeBegin through StrokeMove to StrokeEnd, and
 * only its end commits a step; the other commands end an open stroke first, so that it stays a
 * step of its own. The revision tells views to redraw, while the identity tells which state the
 * draft is in.
 */
#include "editor/LevelEditing.h"

#include <cmath>
#include <cstdlib>
#include <utility>

LevelEditing::LevelEditing(LevelDraft draft) : draft_(std::move(draft)) {}

// An empty last_ marks the first cell of a stroke: a mob is placed only then, and a row is filled
// only on entering it.
void LevelEditing::Apply(Cell cell) {
    switch (tool) {
        case Tool::Place:
            if (!piece.isMob() || !last_) draft_.Place(cell, piece);
            break;
        case Tool::Erase: draft_.Erase(cell); break;
        case Tool::Row:
            if (!last_ || last_->row != cell.row) draft_.FillRow(cell, piece);
            break;
    }
    last_ = cell;
}

void LevelEditing::StrokeBegin(Cell cell) {
    if (stroke_) StrokeEnd();
    stroke_ = draft_;
    // Must come before Apply, which would otherwise take this cell for a continuation and place no
    // mob.
    last_.reset();
    Apply(cell);
    // Commit runs only when the stroke ends, so the revision grows here to show the change at
    // once.
    if (!(draft_ == *stroke_)) ++revision_;
}

void LevelEditing::StrokeMove(Cell cell) {
    if (!stroke_ || !last_ || cell == *last_) return;
    const LevelDraft before = draft_;
    // The cells on the line between the two, one step of a column or a row at a time.
    Cell from = *last_;
    // For example, from column 2, row 3 to column 5, row 4 takes three steps: (3, 3), (4, 4), (5,
    // 4). There is at least one step, since equal cells returned above, so t never divides by
    // zero.
    int steps = std::max(std::abs(cell.column - from.column), std::abs(cell.row - from.row));
    for (int i = 1; i <= steps; ++i) {
        float t = float(i) / float(steps);
        Apply({from.column + int(std::lround(t * float(cell.column - from.column))),
               from.row + int(std::lround(t * float(cell.row - from.row)))});
    }
    if (!(draft_ == before)) ++revision_;
}

void LevelEditing::StrokeEnd() {
    if (!stroke_) return;
    LevelDraft before = std::move(*stroke_);
    stroke_.reset();
    last_.reset();
    Commit(std::move(before));
}

void LevelEditing::Commit(LevelDraft before) {
    if (draft_ == before) return;
    undo_.drafts.push_back(std::move(before));
    // The identity stored is that of the draft before the change; the two lists must stay the same
    // length.
    undo_.identities.push_back(draftIdentity_);
    if (undo_.drafts.size() > kUndoSteps) {
        undo_.drafts.erase(undo_.drafts.begin());
        undo_.identities.erase(undo_.identities.begin());
    }
    redo_ = {};
    // Numbers are never reused, so a new edit made after an undo cannot pass for the saved state.
    draftIdentity_ = nextIdentity_++;
    ++revision_;
}

void LevelEditing::Mirror() {
    StrokeEnd();
    LevelDraft before = draft_;
    if (draft_.Mirror()) Commit(std::move(before));
}

void LevelEditing::SetColumns(int scale) {
    StrokeEnd();
    LevelDraft before = draft_;
    if (draft_.SetColumns(scale)) Commit(std::move(before));
}

void LevelEditing::Clear() {
    StrokeEnd();
    LevelDraft before = draft_;
    if (draft_.Clear()) Commit(std::move(before));
}

void LevelEditing::Replace(LevelDraft draft) {
    StrokeEnd();
    LevelDraft before = std::exchange(draft_, std::move(draft));
    Commit(std::move(before));
    // A level taken in whole is a state of its own, even when it looks like the one before.
    draftIdentity_ = nextIdentity_++;
    ++revision_;
}

bool LevelEditing::Step(History& from, History& to) {
    // Done before the empty check: a stroke that changed something becomes the step Undo takes
    // back, and empties the redo list that Redo is about to read.
    StrokeEnd();
    if (from.drafts.empty()) return false;
    // An entry only moves across, so both lists together stay within kUndoSteps without trimming
    // here.
    to.drafts.push_back(std::exchange(draft_, std::move(from.drafts.back())));
    to.identities.push_back(std::exchange(draftIdentity_, from.identities.back()));
    from.drafts.pop_back();
    from.identities.pop_back();
    ++revision_;
    return true;
}

bool LevelEditing::Undo() { return Step(undo_, redo_); }

bool LevelEditing::Redo() { return Step(redo_, undo_); }
