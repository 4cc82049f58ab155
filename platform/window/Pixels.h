#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Vec2.h"

namespace platform {

/// An RGBA picture in memory, rows from the top, as a screenshot holds it.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// The colour at a screen point (pixels, origin bottom-left); transparent outside.
    Color At(int x, int y) const;
};

/// Writes a PNG file; false with a log line on failure.
bool WritePng(const Pixels& pixels, const std::string& file);
/// Reads a PNG file; empty with a log line on failure.
Pixels ReadPng(const std::string& file);

}  // namespace platform
