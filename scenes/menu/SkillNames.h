#pragma once
#include <array>

/// What the stores call skills 1 to 7, and what each does, in skill order.
struct SkillLook {
    const char* name;
    const char* description;
};
inline constexpr std::array<SkillLook, 7> kSkillLooks{{
    {"GUARD BAR", "A wall that saves falling balls"},
    {"BULLETS", "The paddle fires at the blocks"},
    {"FIRE BALL", "Burns through every block"},
    {"EXTRA BALLS", "More balls at once"},
    {"BIG PADDLE", "A paddle twice as wide"},
    {"HEAVY BALL", "A heavy ball hits hard"},
    {"LASER", "Cuts through blocks"},
}};
