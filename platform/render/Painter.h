#pragma once
#include <cstdint>
#include <memory>

struct SDL_Renderer;

namespace platform {

class Engine;

/// Draws an engine's frame onto an SDL renderer: clears to the main camera's colour,
/// draws the sprites through the main camera (by sorting order, then tree order), then
/// every canvas over them. Keeps one texture per picture and one per label's text.
class Painter {
public:
    /// What the last frame drew (text renders count since the painter was made).
    struct Stats {
        int sprites = 0;
        int images = 0;
        int labels = 0;
        int textRenders = 0;
    };

    /// `softwareFormat`: the pixel format of the screen the software renderer draws on, or
    /// SDL_PIXELFORMAT_UNKNOWN (0) for a graphics card's renderer.
    Painter(SDL_Renderer* renderer, std::uint32_t softwareFormat);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// Draws the whole frame (the caller presents it).
    void Draw(Engine& engine);
    const Stats& stats() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
