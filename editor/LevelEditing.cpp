#include "editor/LevelEditing.h"

#include <cmath>
#include <cstdlib>
#include <utility>

LevelEditing::LevelEditing(LevelDraft draft) : draft_(std::move(draft)) {}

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
    last_.reset();
    Apply(cell);
    if (!(draft_ == *stroke_)) ++revision_;
}

void LevelEditing::StrokeMove(Cell cell) {
    if (!stroke_ || !last_ || cell == *last_) return;
    const LevelDraft before = draft_;
    // The cells on the line between the two, one step of a column or a row at a time.
    Cell from = *last_;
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
    undo_.push_back(std::move(before));
    undoIdentity_.push_back(draftIdentity_);
    if (undo_.size() > kUndoSteps) {
        undo_.erase(undo_.begin());
        undoIdentity_.erase(undoIdentity_.begin());
    }
    redo_.clear();
    redoIdentity_.clear();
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

bool LevelEditing::Undo() {
    StrokeEnd();
    if (undo_.empty()) return false;
    redo_.push_back(std::exchange(draft_, std::move(undo_.back())));
    redoIdentity_.push_back(std::exchange(draftIdentity_, undoIdentity_.back()));
    undo_.pop_back();
    undoIdentity_.pop_back();
    ++revision_;
    return true;
}

bool LevelEditing::Redo() {
    StrokeEnd();
    if (redo_.empty()) return false;
    undo_.push_back(std::exchange(draft_, std::move(redo_.back())));
    undoIdentity_.push_back(std::exchange(draftIdentity_, redoIdentity_.back()));
    redo_.pop_back();
    redoIdentity_.pop_back();
    ++revision_;
    return true;
}
