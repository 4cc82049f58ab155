/*
 * Holds a level as a grid with at most one box per cell, plus a separate list of mobs at free
 * positions. FromModel sorts a level file into that form, the editing methods change it in place,
 * and ToModel writes it out again. A box's slot index is row * columns + column, so a new column
 * count means building a second draft and carrying the pieces over. The editing methods report
 * whether anything changed, and LevelEditing relies on that when it mirrors, clears or changes
 * columns.
 */
#include "editor/LevelDraft.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "level/LevelPlan.h"
#include "platform/Log.h"

namespace {
constexpr float kHalfField = 5.625f;  // the walls on the reference screen
constexpr float kSamePlace = 1e-3f;

// Compares each axis on its own with a small tolerance, because mirrored and clamped positions are
// computed floats that may differ in the last bits.
bool SamePlace(const Mob& a, float x, float y) { return std::fabs(a.x - x) < kSamePlace && std::fabs(a.y - y) < kSamePlace; }

void Note(const std::string& name, int count, const std::string& what) {
    if (count > 0) platform::LogWarning(name + ": " + std::to_string(count) + " " + what);
}
}  // namespace

// A column count out of range falls back to the fewest allowed. scale_ must stay declared before
// cells_, since rows() reads it while cells_ is being sized.
LevelDraft::LevelDraft(int scale)
    : scale_(level_grid::ValidColumns(scale) ? scale : level_grid::kFewestColumns), cells_(std::size_t(scale_ * rows())) {}

std::pair<float, float> LevelDraft::HalfSize(const Mob& mob, int scale) {
    std::optional<Piece> piece = PieceOf(mob);
    // A mob that matches no piece is measured as a Dortgen, so every mob gets some size.
    PieceLook look = LookOf(piece.value_or(Piece{Piece::Kind::Dortgen}));
    // Looks that are not world-sized shrink as columns are added: a unit is 11 / scale, so 1 at 11
    // columns and 0.55 at 20.
    float unit = look.worldSized ? 1.f : 2 * 5.5f / float(scale);
    return {look.width * unit / 2, look.height * unit / 2};
}

// Sideways the whole body stays within the walls: a half width of 1 limits x to ±4.625. Vertically
// only the centre is held, between the centres of the last and the first row.
Mob LevelDraft::Inside(Mob mob) const {
    auto [halfWidth, halfHeight] = HalfSize(mob, scale_);
    // A body wider than the field would give a negative reach and an invalid clamp range; zero
    // puts it on the centre line instead.
    float reach = std::max(0.f, kHalfField - halfWidth);
    mob.x = std::clamp(mob.x, -reach, reach);
    mob.y = std::clamp(mob.y, Y({0, rows() - 1}), Y({0, 0}));
    return mob;
}

LevelDraft LevelDraft::FromModel(const LevelModel& model, const std::string& name) {
    int columns = ColumnsOf(model);
    if (!level_grid::ValidColumns(columns)) {
        platform::LogWarning(name + ": " + std::to_string(columns) + " columns are not 11 to 20; the editor takes 11");
        columns = level_grid::kFewestColumns;
    }
    LevelDraft draft(columns);
    draft.time_ = model.time;
    int overCap = 0, crowded = 0, unknown = 0, outside = 0, moved = 0;
    // The builder's rules, but for one: where it stops at a box it cannot make, the editor leaves
    // that box out and goes on.
    std::set<std::pair<long, long>> taken;
    if (model.kutulars)
        for (const Box& box : *model.kutulars) {
            // The cap counts distinct crowd cells, not boxes placed. Once it is reached, every
            // later box counts as over the cap, even one that would have been crowded out.
            if (int(taken.size()) >= kMaxLevelBoxes) {
                ++overCap;
                continue;
            }
            // The cell is claimed before the kind is checked, so a box of an unknown kind still
            // blocks later boxes there and still counts towards the cap.
            if (!taken.insert(CrowdCell(box, columns)).second) {
                ++crowded;
                continue;
            }
            if (!PieceOf(box)) {
                ++unknown;
                continue;
            }
            Cell cell = level_grid::NearestCell(columns, box.x, box.y);
            if (!draft.Inside(cell)) {
                ++outside;
                continue;
            }
            std::optional<Box>& slot = draft.Slot(cell);
            // CrowdCell and NearestCell are separate mappings, so a box that passed the first test
            // can still land in a slot that is filled. The earlier box keeps it.
            if (slot) {
                ++crowded;
                continue;
            }
            // The whole box is copied first and only its position replaced, so its other members
            // survive the round trip through the editor.
            slot = box;
            slot->x = draft.X(cell), slot->y = draft.Y(cell);
            moved += slot->x != box.x || slot->y != box.y;
        }
    int renamed = 0, dropped = 0, brought = 0;
    if (model.Mobs)
        for (Mob mob : *model.Mobs) {
            std::string mobName = mob.name.value_or("");
            if (!PieceOf(mob)) {
                if (!IsBossName(mobName)) {
                    ++dropped;
                    continue;
                }
                mob.name = "boss1";  // the builder's stand-in for a boss it has no template of
                ++renamed;
            }
            // The clamp comes after any renaming, because the body size it uses depends on which
            // piece the mob's name gives.
            Mob inside = draft.Inside(mob);
            brought += inside.x != mob.x || inside.y != mob.y;
            draft.mobs_.push_back(inside);
        }
    Note(name, overCap, "boxes past the " + std::to_string(kMaxLevelBoxes) + " a level holds are left out");
    Note(name, crowded, "boxes in a cell another box holds are left out");
    Note(name, unknown, "boxes of an unknown colour or of hit points not 1 to 3 are left out");
    Note(name, outside, "boxes outside the field are left out");
    Note(name, moved, "boxes off the grid are moved to the nearest cell");
    Note(name, dropped, "mobs of an unknown name are left out");
    Note(name, renamed, "bosses of an unknown name become \"boss1\"");
    Note(name, brought, "mobs outside the field are brought into it");
    return draft;
}

LevelModel LevelDraft::ToModel() const {
    std::vector<Box> boxes;
    // Going through the slots in index order gives boxes row by row, whatever order they were
    // placed in.
    for (const std::optional<Box>& cell : cells_)
        if (cell) boxes.push_back(*cell);
    return LevelModel(std::move(boxes), time_, mobs_, scale_);
}

const Box* LevelDraft::BoxAt(Cell cell) const {
    if (!Inside(cell)) return nullptr;
    const std::optional<Box>& slot = cells_[std::size_t(cell.row * scale_ + cell.column)];
    return slot ? &*slot : nullptr;
}

int LevelDraft::boxCount() const {
    return int(std::count_if(cells_.begin(), cells_.end(), [](auto& c) { return c.has_value(); }));
}

bool LevelDraft::Place(Cell cell, const Piece& piece) {
    if (!Inside(cell)) return false;
    if (piece.isMob()) {
        // The mob is clamped before the search, so placing a wide one twice at an edge cell
        // compares the same final position and finds the first.
        Mob mob = Inside(piece.MakeMob(X(cell), Y(cell)));
        auto there = std::find_if(mobs_.begin(), mobs_.end(), [&](const Mob& m) { return SamePlace(m, mob.x, mob.y); });
        if (there != mobs_.end()) {
            if (there->name == mob.name && there->tip == mob.tip) return false;
            *there = mob;
        } else {
            mobs_.push_back(mob);
        }
        return true;
    }
    Box box = piece.MakeBox(X(cell), Y(cell));
    std::optional<Box>& slot = Slot(cell);
    // Only can and renk decide whether the brick is the same. An equal one is left untouched, so
    // painting over it makes no change to undo.
    if (slot && slot->can == box.can && slot->renk == box.renk) return false;
    slot = box;
    return true;
}

bool LevelDraft::Erase(Cell cell) {
    if (!Inside(cell)) return false;
    if (std::optional<Box>& slot = Slot(cell); slot) {
        slot.reset();
        return true;
    }
    float x = X(cell), y = Y(cell);
    // Searched from the back, so of overlapping mobs the one added last goes first, and each call
    // removes one at most.
    for (auto mob = mobs_.rbegin(); mob != mobs_.rend(); ++mob) {
        auto [halfWidth, halfHeight] = HalfSize(*mob, scale_);
        if (std::fabs(mob->x - x) <= halfWidth && std::fabs(mob->y - y) <= halfHeight) {
            // A reverse iterator's base() points one element further on, so it is advanced once
            // before converting to reach this same mob.
            mobs_.erase(std::next(mob).base());
            return true;
        }
    }
    return false;
}

bool LevelDraft::FillRow(Cell cell, const Piece& piece) {
    if (!Inside(cell) || piece.isMob()) return false;
    bool changed = false;
    // The |= evaluates Place for every column, even after the first change; a short-circuiting ||
    // would stop filling there.
    for (int column = 0; column < scale_; ++column) changed |= Place({column, cell.row}, piece);
    return changed;
}

// Boxes and mobs are only added, never replaced. With 13 columns, column 2 copies to column 10;
// when the loop reaches 10, its mirror is filled and it is skipped. The middle column 6 is its own
// mirror and is skipped too.
bool LevelDraft::Mirror() {
    bool changed = false;
    for (int row = 0; row < rows(); ++row)
        for (int column = 0; column < scale_; ++column) {
            Cell from{column, row}, to{scale_ - 1 - column, row};
            const Box* box = BoxAt(from);
            if (!box || BoxAt(to)) continue;
            Box copy = *box;
            copy.x = X(to);
            Slot(to) = copy;
            changed = true;
        }
    const std::size_t before = mobs_.size();
    // Only the mobs present at the start are mirrored. The loop uses an index because push_back
    // may reallocate the list.
    for (std::size_t i = 0; i < before; ++i) {
        Mob copy = mobs_[i];
        copy.x = -copy.x;
        bool taken = std::any_of(mobs_.begin(), mobs_.end(), [&](const Mob& m) { return SamePlace(m, copy.x, copy.y); });
        if (taken) continue;  // standing on the centre line, or already mirrored
        mobs_.push_back(copy);
        changed = true;
    }
    return changed;
}

bool LevelDraft::SetColumns(int scale) {
    if (!level_grid::ValidColumns(scale) || scale == scale_) return false;
    LevelDraft wider(scale);
    wider.time_ = time_;
    // Integer division drops the half: 13 to 16 shifts by 1, leaving one new column on the left
    // and two on the right, while a change of one column shifts by 0 and acts on the right edge.
    const int shift = (scale - scale_) / 2;
    for (int row = 0; row < rows(); ++row)
        for (int column = 0; column < scale_; ++column)
            if (const Box* box = BoxAt({column, row})) {
                Cell to{column + shift, row};
                if (!wider.Inside(to)) continue;
                Box moved = *box;
                moved.x = wider.X(to), moved.y = wider.Y(to);
                wider.Slot(to) = moved;
            }
    // Clamped again because the body size of some mobs depends on the column count.
    for (const Mob& mob : mobs_) wider.mobs_.push_back(wider.Inside(mob));
    *this = std::move(wider);
    return true;
}

// Keeps the column count, while the time goes back to its default.
bool LevelDraft::Clear() {
    if (boxCount() == 0 && mobs_.empty()) return false;
    *this = LevelDraft(scale_);
    return true;
}
