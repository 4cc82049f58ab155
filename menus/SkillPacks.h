#pragma once
#include <algorithm>
#include <array>

#include "profile/Player.h"

/// Coins for a pack of three charges of skills 1, 2 and 3 (guard bar, bullets, fire ball): the
/// skill store and the in-level buy popup sell at the same prices.
inline constexpr std::array<int, 3> kSkillPackPrices{1000, 1500, 1800};

inline constexpr int kTopSkillLevel = Player::topSkillLevel;

/// A profile's upgrade level kept within 1 to 3 for the pictures and tables indexed by it: a
/// hand-edited profile may hold anything.
inline int ShownSkillLevel(int level) { return std::clamp(level, 1, kTopSkillLevel); }
