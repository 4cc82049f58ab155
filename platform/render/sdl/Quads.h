#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Screen.h"
#include "platform/core/Vec2.h"
#include "platform/render/sdl/DrawList.h"

namespace platform::detail {

/// Maps a point of an object's local space to screen pixels (origin bottom-left).
using ToScreen = std::function<Vec2(Vec2)>;

/// A texture as quads show it.
struct QuadTexture {
    SDL_Texture* texture = nullptr;
    std::uint64_t content = 0;  ///< id of what it shows
    int width = 1, height = 1;
    bool opaque = false;  ///< no pixel lets anything behind it show through
};

/// Which part of a texture a quad shows: `uv` in fractions of the texture (origin top-left),
/// mirrored or not.
struct QuadSource {
    Rect uv{0, 0, 1, 1};
    bool flipX = false;
    bool flipY = false;
};

SDL_Color ToSdl(Color c);
/// The product of two tints as SDL applies one to a picture's bytes.
SDL_Color Modulate(SDL_Color a, SDL_Color b);

/// Sets `item` up to show `local` of the object (mapped to the screen by `toScreen`) as a
/// possibly turned or mirrored rectangle of the texture. False when it is too small to show.
bool MakeQuad(const QuadTexture& texture, const QuadSource& source, Rect local, const ToScreen& toScreen, int screenHeight,
              DrawItem& item);
/// The same with the rectangle's bottom-left, bottom-right and top-left corners already on the screen.
bool MakeQuad(const QuadTexture& texture, const QuadSource& source, Vec2 bl, Vec2 br, Vec2 tl, int screenHeight, DrawItem& item);
/// Sets `item` up to fill `local` of an upright object with its colour.
void MakeFill(Rect local, const ToScreen& toScreen, int screenHeight, DrawItem& item);
/// Appends to `list` the triangles showing the part `amount` (0 to 1) of `local` swept around its
/// centre, starting at the side `startDegrees` points to (0 = top, 90 = right), clockwise or not;
/// `item` gets them. False when nothing shows.
bool MakeRadial(DrawList& list, Rect local, float amount, float startDegrees, bool clockwise, const ToScreen& toScreen,
                int screenHeight, DrawItem& item);
/// Works out what the item may touch and what it hides, inside `clip`.
void Place(DrawItem& item, SDL_Rect clip, const DrawList& list);

}  // namespace platform::detail
