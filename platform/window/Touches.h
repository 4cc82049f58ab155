#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Vec2.h"

namespace platform {

/// The fingers on the screen, in the order they went down (the mouse is one of them).
class Touches {
public:
    /// The id the mouse's left button uses.
    static constexpr std::int64_t mouse = -1;

    void Down(std::int64_t id, Vec2 position);
    void Move(std::int64_t id, Vec2 position);
    void Up(std::int64_t id);
    void Clear() { fingers_.clear(); }
    bool IsDown(std::int64_t id) const;
    /// Positions in pixels, first finger first.
    std::vector<Vec2> positions() const;

private:
    std::vector<std::pair<std::int64_t, Vec2>> fingers_;
};

}  // namespace platform
