/*
 * Uploads each picture once as an SDL texture and hands that texture out again by picture id. Get
 * fills textures_ and its reverse map pictureOf_. Fitted goes back through pictureOf_ to the
 * picture's own pixels to make a copy at the drawn size. Both stamp what they return with frame_,
 * and EndFrame advances that counter and frees what has gone unused, so it has to run once per
 * frame.
 */
#include "platform/render/sdl/TextureCache.h"

#include "platform/render/sdl/PictureData.h"

namespace platform::detail {

namespace {
// Sweeps run only on multiples of this number, so an idle texture lasts 601 to 1200 frames: one
// last used at frame 1 is 599 old at frame 600 and goes at 1200.
constexpr std::uint64_t keepFrames = 600;
/// Scaled copies go sooner, and all of them together stay under 32 MB.
constexpr std::uint64_t keepFitFrames = 120;
// Counted in pixels of 4 bytes. A 1920 × 1080 copy takes 2,073,600, so three fit and a fourth does
// not.
constexpr std::int64_t fittedPixelBudget = 8'000'000;

void CopyLook(SDL_Texture* from, SDL_Texture* to) {
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureColorMod(from, &r, &g, &b);
    SDL_GetTextureAlphaMod(from, &a);
    SDL_GetTextureBlendMode(from, &blend);
    SDL_SetTextureColorMod(to, r, g, b);
    SDL_SetTextureAlphaMod(to, a);
    SDL_SetTextureBlendMode(to, blend);
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, Uint32 softwareFormat)
    : renderer_(renderer), softwareFormat_(softwareFormat) {
    // Smooth scaling is free on a graphics card but slows the software renderer by half.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    scaleMode_ = (info.flags & SDL_RENDERER_SOFTWARE) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_Surface* pixel = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(pixel, nullptr, SDL_MapRGBA(pixel->format, 255, 255, 255, 255));
    white_ = SDL_CreateTextureFromSurface(renderer_, pixel);
    SDL_FreeSurface(pixel);
}

TextureCache::~TextureCache() {
    for (auto& [key, fit] : fits_) SDL_DestroyTexture(fit.texture);
    for (auto& [id, entry] : textures_) SDL_DestroyTexture(entry.texture);
    SDL_DestroyTexture(white_);
}

SDL_Texture* TextureCache::Get(const Picture& picture) {
    PictureData* data = picture.data();
    if (!data) return white_;
    // Pixels are uploaded once per id, so changed pixels under the same id would not show.
    auto it = textures_.find(data->id);
    if (it == textures_.end()) {
        SDL_Surface* pixels = data->surface;
        if (softwareFormat_ != SDL_PIXELFORMAT_UNKNOWN)
            if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(data->surface, softwareFormat_, 0)) pixels = converted;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, pixels);
        if (pixels != data->surface) SDL_FreeSurface(pixels);
        // The failure is not stored, so the next call tries again.
        if (!texture) return white_;
        SDL_SetTextureScaleMode(texture, scaleMode_);
        it = textures_.emplace(data->id, Entry{texture, frame_, picture}).first;
        pictureOf_[texture] = data->id;
    }
    it->second.lastUsed = frame_;
    return it->second.texture;
}

SDL_Texture* TextureCache::Fitted(SDL_Texture* texture, const SDL_Rect& source, int width, int height) {
    if (softwareFormat_ == SDL_PIXELFORMAT_UNKNOWN || width <= 0 || height <= 0) return texture;
    if (source.w == width && source.h == height) return texture;
    // The white texture has no entry here and is returned unscaled.
    auto owner = pictureOf_.find(texture);
    if (owner == pictureOf_.end()) return texture;
    Fit& fit = fits_[{texture, source.x, source.y, source.w, source.h, width, height}];
    // A size first drawn in frame 10 is only stamped; drawn again in frame 11, 10 + 1 matches and
    // the copy is made. Without the test for never, its + 1 would wrap to 0 and match in frame 0.
    // Over budget, the original is returned and the next frame tries again.
    if (!fit.texture && fit.lastUsed != never && fit.lastUsed + 1 == frame_ && fittedPixels_ + std::int64_t(width) * height <= fittedPixelBudget) {
        fit.texture = MakeFitted(textures_.at(owner->second).picture, source, width, height);
        if (fit.texture) fittedPixels_ += std::int64_t(width) * height;
    }
    fit.lastUsed = frame_;
    if (!fit.texture) return texture;
    // Repeated on every call, because the caller may have changed the tint since the copy was
    // made.
    CopyLook(texture, fit.texture);
    return fit.texture;
}

// Scaled as the software renderer scales (nearest pixel), straight from the picture's pixels.
SDL_Texture* TextureCache::MakeFitted(const Picture& picture, const SDL_Rect& source, int width, int height) {
    SDL_Surface* from = picture.data()->surface;
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, softwareFormat_);
    if (!scaled) return nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(from, &blend);
    // With blending on, the pixels would mix with the blank surface instead of keeping their
    // alpha. The picture owns this surface, so its mode is put back below.
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_Rect src = source;
    SDL_Rect dst{0, 0, width, height};
    SDL_Texture* texture = nullptr;
    if (SDL_BlitScaled(from, &src, scaled, &dst) == 0) texture = SDL_CreateTextureFromSurface(renderer_, scaled);
    SDL_SetSurfaceBlendMode(from, blend);
    SDL_FreeSurface(scaled);
    if (texture) SDL_SetTextureScaleMode(texture, scaleMode_);
    return texture;
}

// With a texture, drops all its copies; with null, drops those idle for more than keepFitFrames.
void TextureCache::DropFits(SDL_Texture* of) {
    for (auto it = fits_.begin(); it != fits_.end();) {
        bool stale = std::get<0>(it->first) == of || (of == nullptr && frame_ - it->second.lastUsed > keepFitFrames);
        if (stale) {
            if (it->second.texture) {
                // Elements 5 and 6 are the width and height, giving back exactly what Fitted
                // added.
                fittedPixels_ -= std::int64_t(std::get<5>(it->first)) * std::get<6>(it->first);
                SDL_DestroyTexture(it->second.texture);
            }
            it = fits_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::EndFrame() {
    ++frame_;
    if (frame_ % keepFitFrames == 0) DropFits(nullptr);
    if (frame_ % keepFrames != 0) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > keepFrames) {
            // The copies and the reverse entry are keyed by this texture's address, which a later
            // texture may reuse, so they go with it.
            DropFits(it->second.texture);
            pictureOf_.erase(it->second.texture);
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform::detail
