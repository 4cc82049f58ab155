/*
 * Decides which boxes of a level get built and what its goal is, without creating a single object.
 * PlanBoxes walks the file's list once, drops surplus boxes, sorts the rest with KindOfBox and
 * stops at a standard block it cannot make. GoalOf works from that finished plan, so dropped boxes
 * never count towards the goal.
 */
#include "level/LevelPlan.h"

#include <cmath>
#include <set>
#include <utility>

#include "shared/BlockColours.h"

BoxKind KindOfBox(const Box& box) {
    if (box.renk == "bomba") return BoxKind::Bomb;
    if (box.can == 99) return BoxKind::Hexagon;
    if (box.renk == "kırılmaz") return BoxKind::Unbreakable;
    return BoxKind::Standard;
}

std::optional<int> ColourIndex(std::string_view renk) {
    for (std::size_t i = 0; i < kBlockColours.size(); ++i)
        if (kBlockColours[i] == renk) return int(i);
    return std::nullopt;
}

bool IsBossName(std::string_view name) { return name.find("boss") != std::string_view::npos; }

// At scale 11 a block is 0.98 by 0.5, so x 0.98 falls in cell 2 and x 0.49 in cell 1.
std::pair<long, long> CrowdCell(const Box& box, int scale) {
    const float refWidth = 10.78f / float(scale), refHeight = 5.5f / float(scale);
    return {std::lround(2 * box.x / refWidth), std::lround(2 * box.y / refHeight)};
}

BoxPlan PlanBoxes(const std::vector<Box>& boxes, int scale) {
    BoxPlan plan;
    // Boxes piled into one cell make a physics pair of every two of them: a hand-made file could
    // stall the game. A level keeps one box per cell and at most kMaxLevelBoxes boxes.
    std::set<std::pair<long, long>> taken;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& box = boxes[i];
        const int id = int(i) + 1;
        // Only boxes that claimed a cell fill `taken`, so crowded ones don't use up the cap; once
        // it is full, every later box counts as over the cap, crowded or not.
        if (int(taken.size()) >= kMaxLevelBoxes) {
            ++plan.overCap;
            continue;
        }
        if (!taken.insert(CrowdCell(box, scale)).second) {
            ++plan.crowded;
            continue;
        }
        BoxKind kind = KindOfBox(box);
        if (kind == BoxKind::Standard) {
            std::string where = "box " + std::to_string(id);
            if (!box.renk || !ColourIndex(*box.renk))
                plan.fault = where + " has an unknown colour \"" + box.renk.value_or("null") + "\"";
            else if (box.can < 1 || box.can > 3)
                plan.fault = where + " has " + std::to_string(box.can) + " hit points, not 1 to 3";
            // The entries planned before the fault stay in `built`.
            if (!plan.fault.empty()) {
                plan.stoppedAt = i;
                return plan;
            }
        }
        plan.built.push_back({i, kind, id});
    }
    return plan;
}

LevelGoal GoalOf(const LevelModel& model, const BoxPlan& plan) {
    LevelGoal goal;
    int breakable = 0, hexagons = 0;
    for (const BoxPlan::Entry& entry : plan.built) {
        breakable += entry.kind == BoxKind::Standard || entry.kind == BoxKind::Bomb;
        hexagons += entry.kind == BoxKind::Hexagon;
    }
    goal.count = breakable;
    // Three hexagons give a goal of 6, and blocks beside them no longer count.
    if (hexagons > 0) goal = {LevelType::Altıgen, 2 * hexagons};
    if (model.Mobs)
        for (const Mob& mob : *model.Mobs)
            if (IsBossName(mob.name.value_or(""))) goal = {LevelType::Boss, 1};
    return goal;
}
