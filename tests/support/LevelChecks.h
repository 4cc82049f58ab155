// Plain checks of levels, shared by the tests and the fuzz harnesses: each names what is wrong, or
// gives "" when nothing is.
#pragma once
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "editor/Piece.h"
#include "level/LevelGrid.h"
#include "level/LevelModel.h"
#include "level/LevelPlan.h"
#include "platform/codec/FloatBits.h"

namespace testing_support {

/// How two levels differ member for member, floats bit for bit (0.0 is not −0.0); "" when they do not.
inline std::string Difference(const LevelModel& a, const LevelModel& b) {
    auto bits = [](float v) { return platform::FloatBits(v); };
    if (a.scale != b.scale || a.time != b.time) return "scale or time differ";
    if (a.kutulars.has_value() != b.kutulars.has_value() || a.Mobs.has_value() != b.Mobs.has_value())
        return "a list is present in one and not the other";
    if (a.kutulars) {
        if (a.kutulars->size() != b.kutulars->size()) return "box counts differ";
        for (std::size_t i = 0; i < a.kutulars->size(); ++i) {
            const Box &p = (*a.kutulars)[i], &q = (*b.kutulars)[i];
            if (bits(p.x) != bits(q.x) || bits(p.y) != bits(q.y) || p.can != q.can || p.renk != q.renk)
                return "box " + std::to_string(i + 1) + " differs";
        }
    }
    if (a.Mobs) {
        if (a.Mobs->size() != b.Mobs->size()) return "mob counts differ";
        for (std::size_t i = 0; i < a.Mobs->size(); ++i) {
            const Mob &p = (*a.Mobs)[i], &q = (*b.Mobs)[i];
            if (bits(p.x) != bits(q.x) || bits(p.y) != bits(q.y) || p.tip != q.tip || p.name != q.name)
                return "mob " + std::to_string(i + 1) + " differs";
        }
    }
    return {};
}

/// What keeps a level from the editor's sound form: every box on a cell of its grid inside the
/// field, one per cell, of a kind the builder makes; every mob known and inside the walls.
inline std::string Unsound(const LevelModel& level) {
    const int scale = ColumnsOf(level);
    if (!level_grid::ValidColumns(scale)) return std::to_string(scale) + " columns";
    std::set<level_grid::Cell> cells;
    const std::vector<Box> none;
    for (const Box& b : level.kutulars ? *level.kutulars : none) {
        std::optional<int> column = level_grid::ColumnAt(scale, b.x, scale);
        std::optional<int> row = level_grid::RowAt(scale, b.y, level_grid::RowCount(scale));
        if (!column || !row) return "a box off the grid at " + std::to_string(b.x) + ", " + std::to_string(b.y);
        if (!cells.insert({*column, *row}).second) return "two boxes in one cell";
        if (!PieceOf(b)) return "a box the builder cannot make";
    }
    if (level.Mobs)
        for (const Mob& m : *level.Mobs) {
            if (!PieceOf(m)) return "an unknown mob \"" + m.name.value_or("null") + "\"";
            if (!(std::fabs(m.x) <= 5.625f) || !std::isfinite(m.y)) return "a mob outside the walls";
        }
    if (PlanBoxes(level.kutulars ? *level.kutulars : none, scale).stoppedAt) return "the builder stops at a box";
    return {};
}

}  // namespace testing_support
