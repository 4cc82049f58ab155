#pragma once
#include <memory>
#include <vector>

namespace platform {

class Engine;
namespace detail {
struct PainterBackend;
}  // namespace detail

/// Draws an engine's frame onto the window's renderer: the main camera's colour, the sprites through the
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
    /// What the last frame listed (text renders count since the painter was made), and how many
    /// textures and ready copies of pictures it made.
    struct Stats {
        int sprites = 0;
        int images = 0;
        int labels = 0;
        int textRenders = 0;
        int made = 0;
    };
    /// A rectangle of the game's screen in pixels from its top-left.
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
    };

    /// Made and drawn by the window's backend (`render/sdl/PainterBackend.h`).
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// The next frame is drawn whole: the screen lost what it showed (a new window surface).
    void RedrawAll();
    /// Where the last frame that drew anything changed the screen.
    const std::vector<Area>& changed() const;
    /// Makes the texture of every picture the engine's objects show, or show once they are
    /// switched on, and the ready copies of what they show as they are (a new scene, as it is
    /// built). What its first frame draws beyond that gets its copies with that frame.
    void Prepare(const Engine& engine);
    const Stats& stats() const;

private:
    friend struct detail::PainterBackend;
    struct Impl;
    explicit Painter(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
