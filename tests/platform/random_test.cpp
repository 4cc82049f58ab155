/*
 * Checks that seeded generators repeat their draws and that ranges include the first bound and
 * exclude the second, whichever of the two is larger. The seed override outlives the generators
 * made under it, so the test that sets it uses a fixture that clears it afterwards. Range tests
 * use fixed seeds, so a failure repeats on the next run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <vector>

#include "platform/random/Random.h"

namespace {

// Advances the generator it is given, so a second call on the same one continues the sequence. The
// wide range makes equal lists from unrelated seeds practically impossible.
std::vector<int> Draws(platform::Random& random, int count = 20) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(random.Range(0, 1000000));
    return values;
}

class SeedOverride : public testing::Test {
protected:
    // Runs after a failed assertion too, so the override cannot leak into a later test that
    // expects time seeding.
    void TearDown() override { platform::ClearRandomSeed(); }
};

TEST(Random, SameSeedSameSequence) {
    platform::Random a(7), b(7), c(8);
    std::vector<int> first = Draws(a);
    EXPECT_EQ(first, Draws(b));
    EXPECT_NE(first, Draws(c));
}

// Pinned so that a change of generator, which would change every seeded run, is noticed.
TEST(Random, SequenceOfAGivenSeedIsPinned) {
    platform::Random random(1);
    std::vector<int> values;
    for (int i = 0; i < 8; ++i) values.push_back(random.Range(0, 100));
    EXPECT_EQ(values, (std::vector<int>{32, 0, 9, 4, 30, 26, 7, 36}));
}

TEST(Random, TimeSeededGeneratorsCreatedTogetherDiffer) {
    platform::Random a, b;
    EXPECT_NE(Draws(a), Draws(b));
}

TEST_F(SeedOverride, RepeatsTheRunFromTheSameSeed) {
    platform::SetRandomSeed(42);
    // Under one override the generators still differ from each other; their order of creation
    // decides which sequence each gets.
    platform::Random first, second;
    std::vector<int> firstDraws = Draws(first), secondDraws = Draws(second);
    EXPECT_NE(firstDraws, secondDraws);

    // Setting the same seed again restarts that order, so the first generator made now matches the
    // earlier first one, and the second the second.
    platform::SetRandomSeed(42);
    platform::Random again, againSecond;
    EXPECT_EQ(Draws(again), firstDraws);
    EXPECT_EQ(Draws(againSecond), secondDraws);

    platform::SetRandomSeed(43);
    platform::Random other;
    EXPECT_NE(Draws(other), firstDraws);

    platform::ClearRandomSeed();
    platform::Random timed;
    EXPECT_NE(Draws(timed), firstDraws);
}

TEST(Random, IntIncludesTheFirstBoundAndExcludesTheSecond) {
    struct Case {
        int a, b;
    };
    const Case cases[] = {{0, 3}, {3, 0}, {-2, 2}, {-1, -2}, {10, 11}, {INT_MAX - 2, INT_MAX}, {INT_MIN + 2, INT_MIN}};
    platform::Random random(99);
    for (const Case& c : cases) {
        // The number of distinct values is high - low in both directions: (0, 3) gives 0, 1, 2 and
        // (3, 0) gives 3, 2, 1. With at most four values, 3000 draws reach them all.
        int low = std::min(c.a, c.b), high = std::max(c.a, c.b);
        std::map<int, int> counts;
        for (int i = 0; i < 3000; ++i) ++counts[random.Range(c.a, c.b)];
        // This lookup uses count() because operator[] would insert the missing key and spoil the
        // size check below.
        EXPECT_EQ(counts.count(c.b), 0u) << c.a << ".." << c.b;
        EXPECT_GT(counts[c.a], 0) << c.a << ".." << c.b;
        EXPECT_EQ(int(counts.size()), high - low) << c.a << ".." << c.b;
        EXPECT_GE(counts.begin()->first, low);
        EXPECT_LE(counts.rbegin()->first, high);
    }
}

TEST(Random, EqualBoundsGiveTheBound) {
    platform::Random random(3);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(INT_MIN, INT_MIN), INT_MIN);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, WidestIntRangeStaysInside) {
    platform::Random random(5);
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 10000; ++i) {
        // The span here is 2^32 - 1, which does not fit in an int.
        int up = random.Range(INT_MIN, INT_MAX);
        EXPECT_NE(up, INT_MAX);
        EXPECT_NE(random.Range(INT_MAX, INT_MIN), INT_MIN);
        sawNegative |= up < 0;
        sawPositive |= up > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(Random, FloatIncludesTheFirstBoundAndExcludesTheSecond) {
    platform::Random random(11);
    double sum = 0;
    const int draws = 100000;
    for (int i = 0; i < draws; ++i) {
        float up = random.Range(0.0f, 1.0f);
        float down = random.Range(1.0f, 0.0f);
        ASSERT_TRUE(up >= 0.0f && up < 1.0f) << up;
        // The excluded bound is the second argument, so here it is 0 and 1 may occur.
        ASSERT_TRUE(down > 0.0f && down <= 1.0f) << down;
        sum += up;
    }
    EXPECT_NEAR(sum / draws, 0.5, 0.01);
}

TEST(Random, FloatNeverRoundsOntoTheExcludedBound) {
    platform::Random random(13);
    // No float lies between these two, so an interpolated value could round up to b. The only
    // valid result is the first bound.
    const float a = 1.0f, b = std::nextafter(1.0f, 2.0f);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(random.Range(a, b), a);
        EXPECT_EQ(random.Range(b, a), b);
    }
}

}  // namespace
