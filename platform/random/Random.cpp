#include "platform/random/Random.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <optional>

namespace platform {
namespace {

std::atomic<std::uint64_t> generatorsCreated{0};
std::optional<std::uint64_t> seedOverride;

std::uint64_t Mix(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

// Two generators created in the same clock tick still differ: the count is mixed in too.
std::uint64_t NextSeed() {
    std::uint64_t count = generatorsCreated.fetch_add(1);
    if (seedOverride) return Mix(Mix(*seedOverride) ^ count);
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return Mix(std::uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()) ^ Mix(count));
}

}  // namespace

void SetRandomSeed(std::uint64_t seed) {
    seedOverride = seed;
    generatorsCreated = 0;
}

void ClearRandomSeed() { seedOverride.reset(); }

Random::Random() : Random(NextSeed()) {}

// PCG32 (XSH RR): small, fast, and the same sequence from every standard library.
Random::Random(std::uint64_t seed) : increment_((Mix(seed) << 1) | 1) {
    Next();
    state_ += seed;
    Next();
}

std::uint32_t Random::Next() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ull + increment_;
    auto shifted = std::uint32_t(((old >> 18) ^ old) >> 27);
    auto rotation = std::uint32_t(old >> 59);
    return (shifted >> rotation) | (shifted << ((32 - rotation) & 31));
}

// Lemire's multiply-and-reject: uniform in [0, bound) without modulo bias.
std::uint32_t Random::Below(std::uint32_t bound) {
    std::uint64_t product = std::uint64_t(Next()) * bound;
    auto low = std::uint32_t(product);
    if (low < bound) {
        std::uint32_t threshold = std::uint32_t(-bound) % bound;
        while (low < threshold) {
            product = std::uint64_t(Next()) * bound;
            low = std::uint32_t(product);
        }
    }
    return std::uint32_t(product >> 32);
}

int Random::Range(int a, int b) {
    if (a == b) return a;
    // Widened so that a span from the lowest to the highest int neither overflows nor wraps.
    std::int64_t span = std::int64_t(b) - a;
    auto offset = std::int64_t(Below(std::uint32_t(span > 0 ? span : -span)));
    return int(span > 0 ? a + offset : a - offset);
}

float Random::Range(float a, float b) {
    if (a == b) return a;
    double unit = double(Next() >> 8) * 0x1.0p-24;
    auto value = float(double(a) + (double(b) - double(a)) * unit);
    // Rounding to float can land on b itself, which the range excludes.
    return value == b ? std::nextafter(b, a) : value;
}

}  // namespace platform
