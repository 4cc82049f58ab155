#pragma once
#include <memory>
#include <string>

#include "platform/window/Pixels.h"

namespace platform {

class Engine;
class Painter;

/// Which renderer draws a window: the graphics card's unless it is only a program on the
/// processor (Mesa's llvmpipe or softpipe), where SDL's software renderer costs far less; or
/// the one asked for.
enum class RendererChoice { Automatic, Software, Gpu };

/// How to open the game's screen.
struct WindowSettings {
    int width = 540;
    int height = 960;
    /// No window: a software renderer draws into an offscreen picture (SDL's dummy video).
    bool headless = false;
    RendererChoice renderer = RendererChoice::Automatic;
    std::string title = "Bricklight";
};

/// The game's screen: a resizable, high-DPI aware window with its renderer, or an
/// offscreen surface when headless. Feeds the engine's input and screen size.
class Window {
public:
    /// Opens the screen; nullptr with a log line when SDL cannot.
    static std::unique_ptr<Window> Open(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool headless() const;
    /// True when SDL's software renderer draws it.
    bool software() const;
    /// True when presenting waits for the display's refresh.
    bool vsync() const;
    /// The drawable size in pixels.
    int width() const;
    int height() const;

    /// Reads pending events: fingers and the mouse (left button = one finger) into the
    /// engine's input, in pixels from the bottom-left; key presses; size changes into
    /// the engine's screen. Returns false once the window was closed.
    bool PumpEvents(Engine& engine);
    /// Draws the engine's frame (not yet shown).
    void Draw(Engine& engine);
    /// What was drawn last (before presenting it).
    Pixels Capture() const;
    /// Writes what was drawn last as a PNG file.
    bool SaveScreenshot(const std::string& file) const;
    /// Shows what was drawn.
    void Present();
    Painter& painter();

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
