#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>

#include "platform/render/Painter.h"

namespace platform::detail {

/// The window's side of a `Painter`: the SDL renderer it draws with and the screen it draws on.
struct PainterBackend {
    /// `softwareFormat`: the pixel format of the screen the software renderer draws on, or
    /// SDL_PIXELFORMAT_UNKNOWN (0) for a graphics card's renderer. The software renderer's screen
    /// keeps its pixels from frame to frame, so only the changed part of it is drawn again; a
    /// graphics card's does when `keptScreen` says so (a browser's canvas made to keep them), and
    /// is otherwise drawn whole whenever anything changed.
    static std::unique_ptr<Painter> Make(SDL_Renderer* renderer, std::uint32_t softwareFormat, bool keptScreen = false);
    /// Draws what changed since the last frame (the caller presents it); false when nothing did,
    /// and the screen shows the frame as it is. `screen`: the pixels the software renderer draws
    /// on, for the blends it is slow at, which are then done on them directly.
    static bool Draw(Painter& painter, Engine& engine, SDL_Surface* screen = nullptr);
};

}  // namespace platform::detail
