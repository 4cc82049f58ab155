#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Vec2.h"

namespace platform {

/// The fingers on the screen, in the order they went down (the mouse is one of them). A finger
/// lifted before the game has seen it stays until it has: a tap shorter than a frame still
/// reaches the game as a press and then a release.
class Touches {
public:
    /// The id the mouse's left button uses.
    static constexpr std::int64_t mouse = -1;

    void Down(std::int64_t id, Vec2 position);
    void Move(std::int64_t id, Vec2 position);
    void Up(std::int64_t id);
    void Clear() { fingers_.clear(); }
    /// Whether the finger is down (and not lifted).
    bool IsDown(std::int64_t id) const;
    /// Positions in pixels, first finger first, those lifted but not yet seen included.
    std::vector<Vec2> positions() const;
    /// The game has seen the fingers as they are: the lifted ones go, the others are known.
    void Seen();

private:
    struct Finger {
        std::int64_t id;
        Vec2 at;
        bool seen = false;
        bool lifted = false;
    };
    Finger* Find(std::int64_t id);
    std::vector<Finger> fingers_;
};

}  // namespace platform
