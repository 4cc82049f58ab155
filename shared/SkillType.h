#pragma once
#include <string>

/// The seven skills, numbered as they travel between parts of the game ("1" to "7").
enum class SkillType : int { Guard = 1, Bullet = 2, Fire = 3, MultiBall = 4, Bigtahta = 5, Bigdaddy = 6, Laser = 7 };

/// The enumerator's name for a skill number; other numbers give their decimal digits.
inline std::string SkillName(int skill) {
    static const char* names[] = {"Guard", "Bullet", "Fire", "MultiBall", "Bigtahta", "Bigdaddy", "Laser"};
    return skill >= 1 && skill <= 7 ? names[skill - 1] : std::to_string(skill);
}

/// Resource path of the icon of skill number `skill` at upgrade level `level` ("Skills/2/3").
inline std::string SkillIconPath(int level, int skill) { return "Skills/" + std::to_string(level) + "/" + std::to_string(skill); }
