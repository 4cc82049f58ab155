#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Screen.h"
#include "platform/window/Pixels.h"

namespace platform {

class Engine;
class Painter;

/// Which renderer draws a window: the graphics card's unless it is only a program on the
/// processor (Mesa's llvmpipe or softpipe), where SDL's software renderer costs far less; or
/// the one asked for.
enum class RendererChoice { Automatic, Software, Gpu };

/// Where a desktop window stands: its top-left corner on the desktop and its size, in the
/// desktop's window units.
struct WindowPlacement {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const WindowPlacement&) const = default;
};

/// How to open the game's screen.
struct WindowSettings {
    int width = 540;
    int height = 960;
    /// No window: a software renderer draws into an offscreen picture (SDL's dummy video).
    bool headless = false;
    std::string title = "Bricklight";
    /// Where a window opens instead of centred at `width` x `height`; kept only when at least a
    /// corner of it lies on a display.
    std::optional<WindowPlacement> placement = std::nullopt;
    /// Widest width-to-height ratio of the game's screen: a wider window shows it in the middle,
    /// with bars at the sides. 0 keeps every shape.
    float widestAspect = 0;
    RendererChoice renderer = RendererChoice::Automatic;
    /// Resource path of the picture the desktop shows for the window (its title bar, the task bar);
    /// none when empty.
    std::string icon = "";
    /// Opens covering the whole desktop (the bars as in a wide window); `placement` is where it
    /// goes back to.
    bool fullscreen = false;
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
    /// The part of the drawable the game's screen covers, in pixels from the bottom-left: all
    /// of it, or the middle between the bars of a window wider than the widest aspect.
    Rect gameArea() const;
    /// Where the window stands now, or while it covers the desktop where it stood before and
    /// goes back to; none when headless.
    std::optional<WindowPlacement> placement() const;
    /// Whether the window covers the whole desktop; F11 and Alt+Enter switch it.
    bool fullscreen() const;
    /// Covers the desktop with the window, or puts it back where it stood; nothing when headless.
    void SetFullscreen(bool on);

    /// Reads pending events: fingers and the mouse (left button = one finger) into the
    /// engine's input, in pixels of the game's screen from its bottom-left; keys and the mouse
    /// wheel; size changes into the engine's screen; F11 and Alt+Enter, which switch fullscreen. A finger pressed and lifted between two calls is still
    /// shown, until the engine has run a fixed step with it. Returns false once the window was
    /// closed.
    bool PumpEvents(Engine& engine);
    /// Draws what changed in the engine's frame into the game's area, the bars around it black
    /// (not yet shown). False when nothing changed: the screen holds the frame as it is.
    bool Draw(Engine& engine);
    /// The next frame is drawn whole (a screenshot of a screen that does not keep its pixels).
    void RedrawAll();
    /// Makes the textures of what the engine's objects show (a scene just built), so that its first
    /// frames draw without making them.
    void Prepare(const Engine& engine);
    /// What was drawn last (before presenting it).
    Pixels Capture() const;
    /// Writes what was drawn last as a PNG file.
    bool SaveScreenshot(const std::string& file) const;
    /// Shows what was drawn since the last time: nothing when nothing was, else what changed. True
    /// when it showed anything (waiting for the display's refresh where presenting does).
    bool Present();
    Painter& painter();

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
