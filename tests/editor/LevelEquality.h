/*
 * Compares two level models field by field and returns a gtest assertion result, so a failing test
 * can print the first difference. The walk goes from scale and time, through the presence of each
 * list, to its length and then its items in order. The same boxes in another order therefore count
 * as different.
 */
#pragma once
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "level/LevelModel.h"

namespace testing_support {

/// Whether two levels are the same member for member, floats bit for bit (0.0 is not −0.0).
inline ::testing::AssertionResult SameLevel(const LevelModel& a, const LevelModel& b) {
    // A NaN matches a NaN with the same bits here, which == would deny.
    auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
    if (a.scale != b.scale || a.time != b.time) return ::testing::AssertionFailure() << "scale or time differ";
    // An absent list is not an empty one. Past this check both sides agree, so testing a alone is
    // enough before dereferencing both.
    if (a.kutulars.has_value() != b.kutulars.has_value() || a.Mobs.has_value() != b.Mobs.has_value())
        return ::testing::AssertionFailure() << "a list is present in one and not the other";
    if (a.kutulars) {
        if (a.kutulars->size() != b.kutulars->size()) return ::testing::AssertionFailure() << "box counts differ";
        for (std::size_t i = 0; i < a.kutulars->size(); ++i) {
            const Box &p = (*a.kutulars)[i], &q = (*b.kutulars)[i];
            if (bits(p.x) != bits(q.x) || bits(p.y) != bits(q.y) || p.can != q.can || p.renk != q.renk)
                return ::testing::AssertionFailure() << "box " << i + 1 << " differs";
        }
    }
    if (a.Mobs) {
        if (a.Mobs->size() != b.Mobs->size()) return ::testing::AssertionFailure() << "mob counts differ";
        for (std::size_t i = 0; i < a.Mobs->size(); ++i) {
            const Mob &p = (*a.Mobs)[i], &q = (*b.Mobs)[i];
            if (bits(p.x) != bits(q.x) || bits(p.y) != bits(q.y) || p.tip != q.tip || p.name != q.name)
                return ::testing::AssertionFailure() << "mob " << i + 1 << " differs";
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
