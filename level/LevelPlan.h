#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "level/LevelModel.h"

/// What the level builder makes of a box, tested in its order: a bomb by its colour name whatever
/// its hit points, then a hexagon by its 99 hit points, then an unbreakable block by its name.
enum class BoxKind { Standard, Bomb, Hexagon, Unbreakable };
BoxKind KindOfBox(const Box& box);

/// The colour index of a standard block's colour name, or none when it is not one of the eleven.
std::optional<int> ColourIndex(std::string_view renk);

/// Whether a mob entry is a boss: its template name holds "boss".
bool IsBossName(std::string_view name);

/// The columns a level file gives: its `scale`, or 11 for 0.
inline int ColumnsOf(const LevelModel& model) { return model.scale == 0 ? 11 : model.scale; }

/// The cell of the builder's one-box-per-cell rule: half a block each way, so that rounding never
/// merges two neighbouring cells of either column parity.
std::pair<long, long> CrowdCell(const Box& box, int scale);

/// The boxes the level builder lays out, in file order, and those it leaves out: a box in a cell an
/// earlier box holds (cells of half a block, so that neither column parity merges), boxes past the
/// cap, and everything from the first standard block it cannot make, where it stops.
struct BoxPlan {
    struct Entry {
        std::size_t index;  ///< in the file's list
        BoxKind kind;
        int id;  ///< the running number of the box in the file, from 1
    };
    std::vector<Entry> built;
    int crowded = 0;
    int overCap = 0;
    /// The standard block the build stops at, and why; none when every box could be made.
    std::optional<std::size_t> stoppedAt;
    std::string fault;
};

/// Plans the boxes of a level of `scale` columns (11 to 20).
BoxPlan PlanBoxes(const std::vector<Box>& boxes, int scale);

/// The level's kind and goal as the builder sets them: every block and bomb to break in a block
/// level, two hits per hexagon in a hexagon level, the bosses in a boss level (mobs come last, so a
/// boss makes a boss level whatever else it holds).
struct LevelGoal {
    LevelType type = LevelType::Blok;
    int count = 0;  ///< blocks and bombs, or hexagon hits needed, or 1 for the bosses
};
LevelGoal GoalOf(const LevelModel& model, const BoxPlan& plan);
