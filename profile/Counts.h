#pragma once
#include <cstdint>
#include <limits>

/// `count` + `amount` for the profile's 32-bit counts (coins, lives, charges): held at the int
/// limits instead of overflowing, so a count at 2147483647 stays there.
constexpr int AddCount(int count, int amount) {
    std::int64_t sum = std::int64_t(count) + amount;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return int(sum);
}
