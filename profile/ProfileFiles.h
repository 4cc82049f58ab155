#pragma once
#include <string_view>

#include "profile/AutoClass.h"
#include "profile/Levels.h"
#include "profile/Player.h"

inline constexpr std::string_view PlayerPath = "/userData.json";
inline constexpr std::string_view LevelPath = "/levelData.json";
inline constexpr std::string_view AutoPath = "/auto.json";

/// The profile from "/userData.json", or Player("Player", 3000) when that is missing or unreadable;
/// "main0" is added to the owned balls when absent. Nothing is written.
Player LoadPlayer();

/// The auto-play allowance from "/auto.json", or AutoClass(false, 300) when missing or unreadable.
/// Nothing is written.
AutoClass LoadAuto();

/// The level progress from "/levelData.json". When that is missing or unreadable, a progress with
/// level 1 unlocked is made and saved at once, and `madeAnew` (when given) is set; a file without
/// any unlocked level gets level 1 too.
Levels LoadLevels(bool* madeAnew = nullptr);
