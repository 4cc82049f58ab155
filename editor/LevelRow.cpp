/*
 * Fills one row of the list from a file name and the level read from it, if any. The file name
 * gives the title and the best result, while the level gives the goal, the picture and whether the
 * buttons work.
 */
#include "editor/LevelRow.h"

#include <algorithm>

#include "editor/PlayerLevels.h"
#include "level/LevelPlan.h"

void LevelRow::Show(const std::string& file, const std::optional<LevelModel>& level) {
    if (auto* l = title.get()) l->text = player_levels::Title(file);
    player_levels::Result best = player_levels::ResultOf(file);
    // The stars come from a stored record, so they are held to 0 to 3 before being told.
    const int stars = std::clamp(best.Stars, 0, 3);
    std::string told = !level          ? "This file is not a level the game can read"
                       : best.isFinish ? "Won with " + std::to_string(stars) + (stars == 1 ? " star" : " stars")
                                       : "Not won yet";
    if (level) {
        LevelGoal goal = GoalOf(*level, PlanBoxes(level->kutulars.value_or(std::vector<Box>{}), ColumnsOf(*level)));
        // The goal type's number is the index here, so the order must follow that enum. A block
        // level won with two stars reads "BLOCKS  ·  Won with 2 stars".
        static const char* const kinds[] = {"", "BLOCKS", "BOSS", "HEXAGONS"};
        told = std::string(kinds[int(goal.type)]) + "  ·  " + told;
    }
    if (auto* l = result.get()) l->text = told;
    if (LevelPicture* p = picture.get(); p && level) p->Show(*level);
    // deleteButton is left out on purpose of this list: an unreadable file can still be removed.
    for (platform::Button* b : {playButton.get(), editButton.get(), copyButton.get(), shareButton.get()})
        if (b) b->interactable = level.has_value();
}
