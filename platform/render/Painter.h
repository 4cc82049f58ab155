#pragma once
#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

class Engine;

/// Draws an engine's frame onto an SDL renderer: the main camera's colour, the sprites through the
/// main camera (by sorting order, then tree order), then every canvas over them. Keeps one texture
/// per picture and one per text.
///
/// It draws only what changed. Each frame is listed first, and the list compared with the last
/// one: whatever moved, turned, changed picture, tint, text, order or clip, appeared or went
/// changes the pixels it covers, and nothing else is drawn. A frame where nothing changed is not
/// drawn at all. What an opaque item covers entirely is never drawn, and items that stay the same
/// from the first one on are drawn once into a layer that later frames copy.
class Painter {
public:
    /// What the last frame listed (text renders count since the painter was made).
    struct Stats {
        int sprites = 0;
        int images = 0;
        int labels = 0;
        int textRenders = 0;
    };
    /// A rectangle of the game's screen in pixels from its top-left.
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
    };

    /// `softwareFormat`: the pixel format of the screen the software renderer draws on, or
    /// SDL_PIXELFORMAT_UNKNOWN (0) for a graphics card's renderer. The software renderer's screen
    /// keeps its pixels from frame to frame, so only the changed part of it is drawn again; a
    /// graphics card's does when `keptScreen` says so (a browser's canvas made to keep them), and
    /// is otherwise drawn whole whenever anything changed.
    Painter(SDL_Renderer* renderer, std::uint32_t softwareFormat, bool keptScreen = false);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// Draws what changed since the last frame (the caller presents it); false when nothing did,
    /// and the screen shows the frame as it is. `screen`: the pixels the software renderer draws
    /// on, for the blends it is slow at, which are then done on them directly.
    bool Draw(Engine& engine, SDL_Surface* screen = nullptr);
    /// The next frame is drawn whole: the screen lost what it showed (a new window surface).
    void RedrawAll();
    /// Where the last frame that drew anything changed the screen.
    const std::vector<Area>& changed() const;
    /// Makes the texture of every picture the engine's objects show, or show once they are
    /// switched on (a new scene), and the ready copies of what its first frame draws with that
    /// frame, not a frame later: one frame of the new scene makes them all.
    void Prepare(const Engine& engine);
    const Stats& stats() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
