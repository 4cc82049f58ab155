#pragma once
#include <cstdint>
#include <cstring>

namespace platform {

/// The bits of a single-precision float, and back (the browser's library has no std::bit_cast).
inline std::uint32_t FloatBits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline float FloatFromBits(std::uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace platform
