#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/sdl/DrawList.h"

namespace platform::detail {

/// Part of a screen: rectangles that do not overlap.
class Region {
public:
    /// Adds a rectangle; overlapping ones merge into the rectangle around them.
    void Add(SDL_Rect r);
    /// Merges everything into one rectangle once there are more than a few.
    void Simplify();
    bool empty() const { return rects_.empty(); }
    bool Holds(const SDL_Rect& r) const;
    bool Touches(const SDL_Rect& r) const;
    std::int64_t area() const;
    const std::vector<SDL_Rect>& rects() const { return rects_; }

private:
    std::vector<SDL_Rect> rects_;
};

/// How a frame's draw list differs from the one before: where the pixels may differ, which items
/// are drawn as they were, and how many items from the first on are all the same.
struct FrameDiff {
    Region changed;
    std::vector<bool> settled;  ///< per item of the new list
    /// Per item of the new list: for how many frames before it has been drawn the same.
    std::vector<std::uint32_t> stillFor;
    std::size_t samePrefix = 0;
    /// Items kept from the frame before changed their order: anything may differ.
    bool reordered = false;
};

/// Compares two frames' lists, telling items apart by what they draw (their owner and part): an
/// item added, removed or drawn differently changes the pixels it covers, in both frames.
FrameDiff Compare(const DrawList& before, const DrawList& now);

}  // namespace platform::detail
