#pragma once
#include <SDL.h>

#include <cstdint>

namespace platform::detail {

/// Rows of 32-bit pixels whose alpha (or unused) byte is the highest.
struct PixelRows {
    std::uint8_t* pixels = nullptr;
    int pitch = 0;  ///< bytes from a row to the next
    int width = 0, height = 0;
    std::uint8_t* At(int x, int y) const { return pixels + std::ptrdiff_t(y) * pitch + std::ptrdiff_t(x) * 4; }
};

/// Which of a pixel's bytes hold red, green and blue (alpha is the highest).
struct Lanes {
    int r = 2, g = 1, b = 0;
    /// The lanes of a 32-bit format with alpha in its highest byte; false for any other.
    static bool Of(const SDL_PixelFormat& format, Lanes& lanes);
};

/// How a blend rounds its sums. SDL's software renderer blends a picture it draws untinted with
/// sums shifted down by 8 bits, and a tinted one (or a rectangle of colour) with sums divided by
/// 255: each blend here follows the one SDL would use, to the last bit.
enum class Rounding : std::uint8_t { Shifted, Divided };

/// The blends SDL's software renderer does one pixel at a time, done a few at a time with the same
/// sums: `colour` blended over `area` of `to`.
void BlendFill(const PixelRows& to, const SDL_Rect& area, SDL_Color colour, Rounding rounding, Lanes lanes);
/// The picture `from` copied unscaled onto `to` with its top-left at `at`, inside `clip`:
/// blended (Shifted without a tint, Divided with one) or not, tinted by `tint`.
void Blit(const PixelRows& from, const PixelRows& to, SDL_Point at, const SDL_Rect& clip, SDL_Color tint, bool blend,
          Lanes lanes);

}  // namespace platform::detail
