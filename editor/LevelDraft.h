#pragma once
#include <optional>
#include <string>
#include <vector>

#include "editor/Piece.h"
#include "level/LevelGrid.h"
#include "level/LevelModel.h"

/// A level in the making: the bricks of a grid of `scale` columns and `rows()` rows, one per cell,
/// and mobs at any place on the field. Whatever it holds is in a sound form: every box on a cell of
/// the field and of a kind the builder makes, every mob of a known kind inside the field. Plain
/// data: the editor's tools change it, the editor's view draws it.
class LevelDraft {
public:
    using Cell = level_grid::Cell;

    explicit LevelDraft(int scale = 13);

    /// A level file taken into the editor in a sound form, as far as the builder would lay it out:
    /// boxes it leaves out (past the cap, in a cell taken, a standard block it cannot make) are
    /// left out, boxes off the grid go to the nearest cell (or are left out beyond the field),
    /// mobs of an unknown name are left out and unknown bosses become the builder's stand-in,
    /// mobs outside the field are brought into it. Each kind of change gets one log line naming
    /// `name`.
    static LevelDraft FromModel(const LevelModel& model, const std::string& name);
    /// The level file: boxes row by row from the top left, then the mobs.
    LevelModel ToModel() const;

    int scale() const { return scale_; }
    int rows() const { return level_grid::RowCount(scale_); }
    bool Inside(Cell cell) const { return cell.column >= 0 && cell.column < scale_ && cell.row >= 0 && cell.row < rows(); }
    /// The box in a cell, or nullptr.
    const Box* BoxAt(Cell cell) const;
    const std::vector<Mob>& mobs() const { return mobs_; }
    int boxCount() const;

    /// Puts a piece at a cell: a brick in it (in place of what was there), a mob at its centre (in
    /// place of one standing right there). False when nothing changed.
    bool Place(Cell cell, const Piece& piece);
    /// Takes away the box in the cell, else the last mob whose body covers the cell's centre.
    bool Erase(Cell cell);
    /// Puts a brick in every cell of the cell's row.
    bool FillRow(Cell cell, const Piece& piece);
    /// Copies every piece to its mirror image across the centre line where that place is free, so
    /// that a half built on either side makes a symmetric level.
    bool Mirror();
    /// Changes the number of columns (11 to 20), keeping the layout centred: outer columns come or
    /// go on both sides, rows beyond the new grid go, mobs keep their places inside the field.
    bool SetColumns(int scale);
    /// Takes away everything.
    bool Clear();

    /// The file position of a cell's centre.
    float X(Cell cell) const { return level_grid::ColumnX(scale_, cell.column); }
    float Y(Cell cell) const { return level_grid::RowY(scale_, cell.row); }
    /// Half the width and height a mob's body covers, in file units.
    static std::pair<float, float> HalfSize(const Mob& mob, int scale);

    bool operator==(const LevelDraft&) const = default;

private:
    std::optional<Box>& Slot(Cell cell) { return cells_[std::size_t(cell.row * scale_ + cell.column)]; }
    /// A mob moved into the field, if it stands outside.
    Mob Inside(Mob mob) const;

    int scale_;
    int time_ = 180;
    std::vector<std::optional<Box>> cells_;  // row by row
    std::vector<Mob> mobs_;
};
