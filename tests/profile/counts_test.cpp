/*
 * Checks that AddCount returns the plain sum where it fits an int and the nearest limit where it
 * would not, for positive and negative amounts.
 */
#include <gtest/gtest.h>

#include "profile/Counts.h"

namespace {

TEST(Counts, AdditionsStopAtTheIntLimits) {
    struct Case {
        int count, amount, sum;
    };
    const Case cases[] = {
        {3, 3, 6},
        {2147483644, 3, 2147483647},
        {2147483645, 3, 2147483647},
        {2147483647, 3, 2147483647},
        {2147483647, 2147483647, 2147483647},
        {0, 2147483647, 2147483647},
        {10, -3, 7},
        {-2147483647 - 1, -1, -2147483647 - 1},
        {2147483647, -2147483647 - 1, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(AddCount(c.count, c.amount), c.sum) << c.count << " + " << c.amount;
}

// Evaluated by the compiler, so AddCount must also stay usable in constant expressions.
static_assert(AddCount(2147483647, 1) == 2147483647);

}  // namespace
