#pragma once
#include <SDL.h>

#include <functional>

#include "platform/core/Screen.h"
#include "platform/core/Vec2.h"

namespace platform::detail {

class TextureCache;

/// Maps a point of an object's local space to screen pixels (origin bottom-left).
using ToScreen = std::function<Vec2(Vec2)>;

/// A rectangle of a texture to draw: `local` in the object's local space shows the part
/// `uv` (fractions of the texture, origin top-left) of `texture`.
struct QuadSource {
    SDL_Texture* texture;
    Rect uv{0, 0, 1, 1};
    bool flipX = false;
    bool flipY = false;
    /// Where an upright quad may get a copy of its texture scaled to its size; may be null.
    TextureCache* fitter = nullptr;
};

SDL_Color ToSdl(Color c);
/// Sets the texture's tint, alpha and blending for the next draw.
void Tint(SDL_Texture* texture, Color c, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
/// Draws `local` as a (possibly rotated or mirrored) rectangle; the texture is already tinted.
void DrawQuad(SDL_Renderer* r, int screenHeight, const QuadSource& source, Rect local, const ToScreen& toScreen);
/// Draws the part `amount` (0 to 1) of `local` swept around its centre, starting at the
/// side `startDegrees` points to (0 = top, 90 = right), clockwise or not.
void DrawRadial(SDL_Renderer* r, int screenHeight, SDL_Texture* texture, Color tint, Rect local, float amount,
                float startDegrees, bool clockwise, const ToScreen& toScreen);

}  // namespace platform::detail
