/*
 * Looks up pixels in a top-down RGBA buffer by bottom-up screen coordinates, and moves such
 * buffers to and from PNG files through temporary SDL surfaces.
 */
#include "platform/window/Pixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/Log.h"

namespace platform {

Color Pixels::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // Flips y to the stored row order: with a height of 10, y = 0 reads row 9. Each pixel takes 4
    // bytes.
    const std::uint8_t* p = rgba.data() + (std::size_t(height - 1 - y) * width + x) * 4;
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

bool WritePng(const Pixels& pixels, const std::string& file) {
    // The surface borrows the pixel memory without copying it, so `pixels` must outlive it, and
    // freeing the surface leaves the buffer alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width,
                                                              pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
    bool ok = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    if (!ok) LogError("screenshot: cannot write " + file + ": " + SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

Pixels ReadPng(const std::string& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    // Converting gives the bytes in R, G, B, A order whatever format the file was loaded in.
    SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!surface) {
        LogError("picture: cannot read " + file + ": " + SDL_GetError());
        return {};
    }
    Pixels pixels{surface->w, surface->h, std::vector<std::uint8_t>(std::size_t(surface->w) * surface->h * 4)};
    // Copied row by row because a surface's pitch may be larger than width * 4, while the buffer
    // has no padding.
    for (int y = 0; y < surface->h; ++y)
        std::copy_n(static_cast<std::uint8_t*>(surface->pixels) + std::size_t(y) * surface->pitch, surface->w * 4,
                    pixels.rgba.data() + std::size_t(y) * surface->w * 4);
    SDL_FreeSurface(surface);
    return pixels;
}

}  // namespace platform
