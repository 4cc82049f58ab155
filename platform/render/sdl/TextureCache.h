#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>

#include "platform/render/Picture.h"

namespace platform::detail {

/// One texture per picture for one renderer. Textures unused for a while are freed.
///
/// For the software renderer, textures are made in the format of the screen it draws on, and a
/// part of a texture drawn at one size frame after frame gets a copy scaled to that size: a
/// plain copy costs a fraction of a blit that scales (and SDL scales a picture reaching past the
/// screen's edge through a temporary picture of its whole size, every frame).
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
    /// A texture showing the part `source` of `texture` at `width` × `height` pixels, with the
    /// same tint and blending, ready to be copied without scaling; `texture` itself when there
    /// is none (yet: only a size drawn in two frames in a row gets one).
    SDL_Texture* Fitted(SDL_Texture* texture, const SDL_Rect& source, int width, int height);
    /// A 1 × 1 white texture for plain colour rectangles.
    SDL_Texture* white() const { return white_; }
    /// How textures are scaled: smoothly, unless the renderer is the software one.
    SDL_ScaleMode scaleMode() const { return scaleMode_; }
    /// Ends a frame: frees textures that no frame used for a while.
    void EndFrame();

private:
    struct Entry {
        SDL_Texture* texture;
        std::uint64_t lastUsed;
        Picture picture;  ///< kept for its scaled copies
    };
    using FitKey = std::tuple<SDL_Texture*, int, int, int, int, int, int>;
    struct Fit {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = never;
    };
    static constexpr std::uint64_t never = ~std::uint64_t(0);
    SDL_Texture* MakeFitted(const Picture& picture, const SDL_Rect& source, int width, int height);
    void DropFits(SDL_Texture* of);

    SDL_Renderer* renderer_;
    Uint32 softwareFormat_;
    SDL_Texture* white_ = nullptr;
    SDL_ScaleMode scaleMode_ = SDL_ScaleModeLinear;
    std::unordered_map<std::uint64_t, Entry> textures_;
    std::unordered_map<SDL_Texture*, std::uint64_t> pictureOf_;
    std::map<FitKey, Fit> fits_;
    std::int64_t fittedPixels_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace platform::detail
