#include "level/LevelGrid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/codec/FloatBits.h"

namespace level_grid {
namespace {
// The starter points as the level tools and the builder keep them.
constexpr std::array<double, 10> kStarterPoints{6.5,     6.416667, 6.346154, 6.678571, 6.6,
                                                6.53125, 6.470589, 6.722222, 6.657895, 6.599999};
// World y of the first row's top edge and of the lowest a row may reach, on the reference screen.
constexpr double kRowLine = 6.875, kFloor = -0.5;

double Width(int scale) { return 10.78 / scale; }
double Height(int scale) { return 5.5 / scale; }

// Six decimals, as the level tools round, read back as a level file is: text to double to float.
float FileValue(double exact) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", exact);
    return float(std::strtod(text, nullptr));
}

// Bit for bit: −0.0 is not the grid's 0.0, and a file keeps what it holds.
bool Same(float a, float b) { return platform::FloatBits(a) == platform::FloatBits(b); }

double ClampedScale(int scale) { return ValidColumns(scale) ? scale : kFewestColumns; }
}  // namespace

double StarterPoint(int scale) { return kStarterPoints[std::size_t(ClampedScale(scale) - kFewestColumns)]; }

int RowCount(int scale) { return int((kRowLine - kFloor) / Height(int(ClampedScale(scale))) + 1e-9); }

float ColumnX(int scale, int column) {
    int s = int(ClampedScale(scale));
    return FileValue((column - (s - 1) / 2.0) * Width(s));
}

float RowY(int scale, int row) {
    int s = int(ClampedScale(scale));
    return FileValue(StarterPoint(s) - row * Height(s));
}

std::optional<int> ColumnAt(int scale, float x, int lines) {
    Cell near = NearestCell(scale, x, float(StarterPoint(scale)));
    if (near.column < 0 || near.column >= lines || !Same(ColumnX(scale, near.column), x)) return std::nullopt;
    return near.column;
}

std::optional<int> RowAt(int scale, float y, int lines) {
    Cell near = NearestCell(scale, 0, y);
    if (near.row < 0 || near.row >= lines || !Same(RowY(scale, near.row), y)) return std::nullopt;
    return near.row;
}

Cell NearestCell(int scale, float x, float y) {
    int s = int(ClampedScale(scale));
    double column = x / Width(s) + (s - 1) / 2.0, row = (StarterPoint(s) - y) / Height(s);
    // Far-out coordinates (at most ±1000 in a file) stay well within an int.
    return {int(std::lround(std::clamp(column, -1e6, 1e6))), int(std::lround(std::clamp(row, -1e6, 1e6)))};
}

}  // namespace level_grid
