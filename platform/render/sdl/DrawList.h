#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/render/sdl/Blits.h"

namespace platform::detail {

/// The whole pixels SDL's software renderer covers for a rectangle of pixels: each value truncated,
/// as it truncates them.
SDL_Rect WholePixels(const SDL_FRect& r);
/// The overlap of two rectangles (empty when they miss each other).
SDL_Rect Overlap(const SDL_Rect& a, const SDL_Rect& b);
bool IsEmpty(const SDL_Rect& r);
/// True when `outer` holds every pixel of `inner`.
bool Holds(const SDL_Rect& outer, const SDL_Rect& inner);
/// The smallest rectangle holding both.
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b);
inline std::int64_t Area(const SDL_Rect& r) { return std::int64_t(r.w) * r.h; }

/// One thing a frame draws, in pixels from the top-left of the game's screen: a rectangle of one
/// colour, a texture quad (turned, mirrored, scaled as asked), or triangles of a texture.
struct DrawItem {
    enum class Kind : std::uint8_t { Fill, Quad, Triangles };
    Kind kind = Kind::Quad;
    /// The component it draws and which of its parts: what tells the same thing in two frames.
    const void* owner = nullptr;
    int part = 0;
    /// What the texture shows: a picture's or a rendered text's id (never reused), 0 for a fill.
    std::uint64_t content = 0;
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};   ///< the texture's pixels shown by a quad
    SDL_FRect target{};  ///< where the quad or fill goes, before it is turned
    double angle = 0;    ///< degrees clockwise about the target's centre
    int flip = SDL_FLIP_NONE;
    SDL_Color colour{255, 255, 255, 255};  ///< tint and alpha, or the fill's colour
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    /// How a blended fill rounds: as SDL blends the one-colour picture it stands for.
    Rounding rounding = Rounding::Divided;
    SDL_Rect clip{};    ///< where it may draw
    SDL_Rect bounds{};  ///< every pixel it may touch, inside the clip
    /// Every pixel of `cover` gets an opaque colour from it, whatever lay there.
    SDL_Rect cover{};
    std::uint32_t firstVertex = 0, vertexCount = 0;  ///< triangles: their vertices in the list
    /// For how many frames before this one it has been drawn the same (set once frames are compared).
    std::uint32_t stillFrames = 0;

    bool upright() const { return angle == 0 && flip == SDL_FLIP_NONE; }
};

/// What one frame draws, in order.
struct DrawList {
    std::vector<DrawItem> items;
    std::vector<SDL_Vertex> vertices;
    SDL_Rect screen{};
    /// Drawn by a graphics card: items' bounds hold the pixels it covers.
    bool cardPixels = false;

    void Clear(SDL_Rect whole, bool byCard = false) {
        items.clear();
        vertices.clear();
        screen = whole;
        cardPixels = byCard;
    }
    /// Whether two items draw the same pixels (their textures' contents compared by id).
    bool Same(const DrawItem& a, const DrawList& other, const DrawItem& b) const;
    /// Drops every item that a later opaque one hides entirely.
    void DropHidden();
};

}  // namespace platform::detail
