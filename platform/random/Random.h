#pragma once
#include <cstdint>

namespace platform {

/// Makes every generator created from now on repeatable (the game's --seed): each one gets a seed
/// derived from `seed` and a running count of generators, restarted here.
void SetRandomSeed(std::uint64_t seed);

/// Returns to time-based seeds.
void ClearRandomSeed();

/// A pseudo-random generator created on the spot. The sequence is the same on every platform.
class Random {
public:
    /// Seeded from the time, or from the seed set by SetRandomSeed.
    Random();
    /// Seeded with exactly `seed`.
    explicit Random(std::uint64_t seed);

    /// An int between a (included) and b (excluded), either way round; a when a == b.
    int Range(int a, int b);
    /// A float between a (included) and b (excluded), either way round; a when a == b.
    float Range(float a, float b);

private:
    std::uint32_t Next();
    std::uint32_t Below(std::uint32_t bound);

    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};

}  // namespace platform
