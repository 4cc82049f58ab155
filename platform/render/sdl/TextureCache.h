#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "platform/render/Picture.h"
#include "platform/render/sdl/DrawList.h"
#include "platform/render/sdl/Quads.h"

namespace platform::detail {

/// A texture showing the surface's pixels. For the software renderer it is a streaming one, whose
/// pixels can be read where they lie (SDL_LockTexture).
SDL_Texture* TextureOf(SDL_Renderer* renderer, SDL_Surface* pixels, bool software);

/// One texture per picture for one renderer. Textures unused for a while are freed.
///
/// For the software renderer, textures are made in the format of the screen it draws on, and a
/// quad drawn the same way frame after frame gets a ready copy: scaled to its size and cut to the
/// screen, its tint baked in where it is copied without blending, turned where it is turned. A
/// plain copy costs a fraction of a blit that scales, tints or turns (and SDL scales a picture
/// reaching past the screen's edge through a temporary picture of its whole size, and turns one
/// through a new picture, every frame). The copies look exactly as those blits would.
class TextureCache {
public:
    /// `softwareFormat`: the screen's pixel format when the renderer is the software one, else
    /// SDL_PIXELFORMAT_UNKNOWN.
    TextureCache(SDL_Renderer* renderer, Uint32 softwareFormat);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The picture's texture (made on first use), or the white texture for an empty picture.
    SDL_Texture* Get(const Picture& picture);
    /// The picture's texture as quads show it.
    QuadTexture Quad(const Picture& picture);
    /// The colour of every pixel of the picture when it has only one (white for no picture).
    std::optional<SDL_Color> UniformColour(const Picture& picture) const;
    /// How textures are scaled: smoothly, unless the renderer is the software one.
    SDL_ScaleMode scaleMode() const { return scaleMode_; }
    bool software() const { return softwareFormat_ != SDL_PIXELFORMAT_UNKNOWN; }

    /// A texture ready to be copied unscaled at `at` to draw the quad as it would be drawn.
    struct Ready {
        SDL_Texture* texture = nullptr;
        SDL_Rect at{};
        bool baked = false;  ///< the tint is in its pixels: copy it without one
    };
    /// The ready copy of the quad on a screen of `screen`, when there is one. A new one is made
    /// for a `settled` quad (drawn the same in the frame before), or for one asked for in the frame
    /// before too (a moving picture of one size), while the copies fit their budget. Turning costs
    /// several draws, so a turned one is made once the quad has stood still for a while, or when
    /// it is among the first things a new scene shows (`anew`).
    std::optional<Ready> ReadyCopy(const DrawItem& item, const SDL_Rect& screen, bool settled, bool anew = false);
    /// True when the quad would be drawn by a blit that scales: its pixels then depend on how
    /// much of it is drawn, so it is drawn whole.
    bool DrawsScaled(const DrawItem& item, const SDL_Rect& screen, bool settled) const;
    /// Ends a frame: frees textures and copies that no frame used for a while.
    void EndFrame();
    /// Textures and ready copies made since the cache was.
    int made() const { return made_; }

private:
    struct Entry {
        SDL_Texture* texture;
        std::uint64_t lastUsed;
        Picture picture;  ///< kept for its scaled copies
    };
    /// What a ready copy shows: the content, its part, the size it is drawn at, the part of that
    /// on the screen, the turn and the tint baked in (white when none).
    using CopyKey =
        std::tuple<std::uint64_t, int, int, int, int, int, int, int, int, int, int, double, float, float, int, Uint32>;
    struct Copy {
        SDL_Texture* texture = nullptr;  ///< none yet: only asked for
        SDL_Point offset{};              ///< where its top-left lies from the quad's whole pixels
        std::int64_t pixels = 0;
        std::uint64_t lastUsed = 0;
    };
    bool WouldMake(const Copy* asked, bool settled) const;
    /// What a ready copy of the item would be: its key, and whether the copy bakes the tint in.
    std::optional<std::pair<CopyKey, bool>> CopyOf(const DrawItem& item, const SDL_Rect& screen) const;
    Copy MakeScaled(const DrawItem& item, const SDL_Rect& visible, bool bake);
    Copy MakeTurned(const DrawItem& item, bool bake);
    void DropCopies(std::uint64_t content);

    SDL_Renderer* renderer_;
    Uint32 softwareFormat_;
    SDL_Texture* white_ = nullptr;
    SDL_ScaleMode scaleMode_ = SDL_ScaleModeLinear;
    std::unordered_map<std::uint64_t, Entry> textures_;
    std::unordered_map<const SDL_Texture*, std::uint64_t> pictureOf_;
    std::map<CopyKey, Copy> copies_;
    std::int64_t copiedPixels_ = 0;
    std::int64_t copyBudget_ = 0;
    std::uint64_t frame_ = 0;
    int made_ = 0;
};

}  // namespace platform::detail
