#pragma once
#include <optional>

/// The block grid of a level file, as levels are laid out for the reference 9:16 screen: `scale`
/// columns of 10.78 / `scale` file units across, rows of 5.5 / `scale` downwards from the scale's
/// starter point, the first row right under the top wall. Positions are the ones the level tools
/// write: the exact value rounded to six decimals, as a level file reads back.
namespace level_grid {

inline constexpr int kFewestColumns = 11, kMostColumns = 20;

/// Whether a level may have this many columns.
inline bool ValidColumns(int scale) { return scale >= kFewestColumns && scale <= kMostColumns; }

/// The reference starter point of a scale (11 to 20): the file y of the first row.
double StarterPoint(int scale);

/// Rows whose bottom edge stays at or above world y −0.5 on the reference screen, so that 5.5
/// units of open field are left above the paddle: 14 at 11 columns, 26 at 20.
int RowCount(int scale);

/// The file x of column `column` (0 at the left) and the file y of row `row` (0 at the top).
float ColumnX(int scale, int column);
float RowY(int scale, int row);

/// The column whose x is exactly `x`, and the row whose y is exactly `y`, among the first
/// `lines` of each (also beyond the field's columns and rows); none when it is no grid line.
std::optional<int> ColumnAt(int scale, float x, int lines);
std::optional<int> RowAt(int scale, float y, int lines);

/// The cell nearest to file position (x, y): column and row, which may lie outside the grid.
struct Cell {
    int column = 0, row = 0;
    constexpr bool operator==(const Cell&) const = default;
    constexpr auto operator<=>(const Cell&) const = default;
};
Cell NearestCell(int scale, float x, float y);

}  // namespace level_grid
