#include "platform/render/sdl/TextureCache.h"

#include <algorithm>
#include <cmath>

#include "platform/render/sdl/PictureData.h"

namespace platform::detail {

namespace {
constexpr std::uint64_t keepFrames = 600;
/// Ready copies go sooner, and all of them together stay under a few screens' worth of pixels.
constexpr std::uint64_t keepCopyFrames = 120;
constexpr std::int64_t screensOfCopies = 6;
/// Frames a turned quad stands still before it gets a ready copy: a turn costs about five draws,
/// and a picture that keeps turning a step every few frames would get a copy at every step.
constexpr std::uint64_t stillFramesToTurn = 30;
/// Copies of quads up to this many screens large are whole; larger ones are cut to the screen.
constexpr std::int64_t largestWhole = 3;
/// The white pixel's content id, apart from every picture's.
constexpr std::uint64_t whiteContent = ~std::uint64_t(0);

Uint32 Packed(SDL_Color c) { return Uint32(c.r) << 24 | Uint32(c.g) << 16 | Uint32(c.b) << 8 | c.a; }
bool IsWhite(SDL_Color c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; }

/// Copies `from`'s tint and blending to `to`.
}  // namespace

SDL_Texture* TextureOf(SDL_Renderer* renderer, SDL_Surface* pixels, bool software) {
    if (!software) return SDL_CreateTextureFromSurface(renderer, pixels);
    SDL_Texture* texture = SDL_CreateTexture(renderer, pixels->format->format, SDL_TEXTUREACCESS_STREAMING, pixels->w, pixels->h);
    if (!texture) return nullptr;
    SDL_LockSurface(pixels);
    bool filled = SDL_UpdateTexture(texture, nullptr, pixels->pixels, pixels->pitch) == 0;
    SDL_UnlockSurface(pixels);
    if (!filled) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

namespace {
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

/// Where the pixel centres of a w × h rectangle land when turned by `angle` degrees about
/// (cx, cy), widened by a few pixels: room for every pixel SDL's turned picture fills.
SDL_Rect TurnedBounds(int w, int h, double angle, float cx, float cy) {
    double turn = angle * 3.14159265358979323846 / 180, s = std::sin(turn), c = std::cos(turn);
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (double x : {0.5, w - 0.5})
        for (double y : {0.5, h - 0.5}) {
            double dx = x - cx, dy = y - cy;
            double rx = c * dx - s * dy + cx, ry = s * dx + c * dy + cy;
            x0 = std::min(x0, rx), x1 = std::max(x1, rx), y0 = std::min(y0, ry), y1 = std::max(y1, ry);
        }
    constexpr int pad = 3;
    int left = int(std::floor(x0)) - pad, top = int(std::floor(y0)) - pad;
    return {left, top, int(std::ceil(x1)) + pad - left, int(std::ceil(y1)) + pad - top};
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, Uint32 softwareFormat) : renderer_(renderer), softwareFormat_(softwareFormat) {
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
    for (auto& [key, copy] : copies_) SDL_DestroyTexture(copy.texture);
    for (auto& [id, entry] : textures_) SDL_DestroyTexture(entry.texture);
    SDL_DestroyTexture(white_);
}

SDL_Texture* TextureCache::Get(const Picture& picture) {
    PictureData* data = picture.data();
    if (!data) return white_;
    auto it = textures_.find(data->id);
    if (it == textures_.end()) {
        SDL_Surface* pixels = data->surface;
        if (software())
            if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(data->surface, softwareFormat_, 0)) pixels = converted;
        SDL_Texture* texture = TextureOf(renderer_, pixels, software());
        if (pixels != data->surface) SDL_FreeSurface(pixels);
        if (!texture) return white_;
        SDL_SetTextureScaleMode(texture, scaleMode_);
        it = textures_.emplace(data->id, Entry{texture, frame_, picture}).first;
        ++made_;
        pictureOf_[texture] = data->id;
    }
    it->second.lastUsed = frame_;
    return it->second.texture;
}

QuadTexture TextureCache::Quad(const Picture& picture) {
    SDL_Texture* texture = Get(picture);
    if (texture == white_) return {white_, whiteContent, 1, 1, false};
    return {texture, picture.data()->id, picture.width(), picture.height(), picture.opaque()};
}

std::optional<SDL_Color> TextureCache::UniformColour(const Picture& picture) const {
    if (!picture) return SDL_Color{255, 255, 255, 255};
    return picture.data()->Uniform();
}

std::optional<std::pair<TextureCache::CopyKey, bool>> TextureCache::CopyOf(const DrawItem& item, const SDL_Rect& screen) const {
    if (!software() || item.kind != DrawItem::Kind::Quad) return std::nullopt;
    SDL_Rect whole = WholePixels(item.target);
    if (whole.w <= 0 || whole.h <= 0) return std::nullopt;
    // Blitted without blending, a tint is a plain multiplication of the pixels: baked in, it leaves
    // a plain copy. Blended, the blit's own sums differ from a baked copy's, so the tint stays. A
    // turned copy has clear corners, so one drawn without blending is baked and blended instead.
    bool bake = item.blend == SDL_BLENDMODE_NONE && (!item.upright() || !IsWhite(item.colour));
    Uint32 tint = bake ? Packed(item.colour) : Packed({255, 255, 255, 255});
    const SDL_Rect& s = item.source;
    if (!item.upright())
        return std::pair{CopyKey{item.content, s.x, s.y, s.w, s.h, whole.w, whole.h, 0, 0, 0, 0, item.angle, item.target.w,
                                 item.target.h, item.flip, tint},
                         bake};
    // Upright quads are scaled from the picture's own pixels, which texts do not keep. A copy is
    // whole, so that it still serves as its quad moves (a drifting background), unless it is much
    // larger than the screen (a dimmer stretched far past it): then it keeps only what shows.
    if (!pictureOf_.contains(item.texture)) return std::nullopt;
    SDL_Rect visible = Area(whole) > largestWhole * Area(screen) ? Overlap(whole, screen) : whole;
    bool scaled = whole.w != s.w || whole.h != s.h;
    if ((!scaled && !bake) || IsEmpty(visible)) return std::nullopt;
    return std::pair{CopyKey{item.content, s.x, s.y, s.w, s.h, whole.w, whole.h, visible.x - whole.x, visible.y - whole.y,
                             visible.w, visible.h, 0, 0, 0, 0, tint},
                     bake};
}

bool TextureCache::WouldMake(const Copy* asked, bool settled) const {
    bool askedBefore = asked && asked->lastUsed + 1 == frame_;
    return (settled || askedBefore) && copiedPixels_ < copyBudget_;
}

std::optional<TextureCache::Ready> TextureCache::ReadyCopy(const DrawItem& item, const SDL_Rect& screen, bool settled,
                                                           bool anew) {
    auto copyOf = CopyOf(item, screen);
    if (!copyOf) return std::nullopt;
    copyBudget_ = screensOfCopies * Area(screen);
    auto [key, bake] = *copyOf;
    Copy& copy = copies_[key];
    bool still = item.upright() || anew || item.stillFrames >= stillFramesToTurn;
    if (!copy.texture && still && WouldMake(&copy, settled)) {
        SDL_Rect whole = WholePixels(item.target);
        SDL_Rect visible{whole.x + std::get<7>(key), whole.y + std::get<8>(key), std::get<9>(key), std::get<10>(key)};
        Copy made = item.upright() ? MakeScaled(item, visible, bake) : MakeTurned(item, bake);
        if (made.texture) {
            copy = made;
            copiedPixels_ += copy.pixels;
            ++made_;
        }
    }
    copy.lastUsed = frame_;
    if (!copy.texture) return std::nullopt;
    if (bake) {
        SDL_SetTextureBlendMode(copy.texture, item.upright() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    } else {
        CopyLook(item.texture, copy.texture);
    }
    SDL_Rect whole = WholePixels(item.target);
    int w = 0, h = 0;
    SDL_QueryTexture(copy.texture, nullptr, nullptr, &w, &h);
    return Ready{copy.texture, {whole.x + copy.offset.x, whole.y + copy.offset.y, w, h}, bake};
}

bool TextureCache::DrawsScaled(const DrawItem& item, const SDL_Rect& screen, bool settled) const {
    if (!software() || item.kind != DrawItem::Kind::Quad || !item.upright()) return false;
    SDL_Rect whole = WholePixels(item.target);
    if (whole.w == item.source.w && whole.h == item.source.h) return false;
    auto copyOf = CopyOf(item, screen);
    if (!copyOf) return true;
    auto it = copies_.find(copyOf->first);
    const Copy* known = it == copies_.end() ? nullptr : &it->second;
    return !(known && known->texture) && !WouldMake(known, settled);
}

// Scaled as the software renderer scales (nearest pixel, the same steps), straight from the
// picture's pixels; a quad reaching past the screen keeps only what shows.
TextureCache::Copy TextureCache::MakeScaled(const DrawItem& item, const SDL_Rect& visible, bool bake) {
    SDL_Surface* from = textures_.at(pictureOf_.at(item.texture)).picture.data()->surface;
    SDL_Rect whole = WholePixels(item.target);
    Copy copy;
    copy.texture = SDL_CreateTexture(renderer_, softwareFormat_, SDL_TEXTUREACCESS_STREAMING, visible.w, visible.h);
    void* pixels = nullptr;
    int pitch = 0;
    if (!copy.texture || SDL_LockTexture(copy.texture, nullptr, &pixels, &pitch) != 0) {
        SDL_DestroyTexture(copy.texture);
        return {};
    }
    // Scaled into the copy's own pixels; one cut to the screen is scaled whole first, then cut.
    SDL_Surface* into = SDL_CreateRGBSurfaceWithFormatFrom(pixels, visible.w, visible.h, 32, pitch, softwareFormat_);
    bool cut = visible.w != whole.w || visible.h != whole.h;
    SDL_Surface* scaled = cut ? SDL_CreateRGBSurfaceWithFormat(0, whole.w, whole.h, 32, softwareFormat_) : into;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(from, &blend);
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    if (bake) {
        SDL_SetSurfaceColorMod(from, item.colour.r, item.colour.g, item.colour.b);
        SDL_SetSurfaceAlphaMod(from, item.colour.a);
    }
    SDL_Rect src = item.source;
    SDL_Rect dst{0, 0, whole.w, whole.h};
    bool drawn = into && scaled && SDL_BlitScaled(from, &src, scaled, &dst) == 0;
    SDL_SetSurfaceColorMod(from, 255, 255, 255);
    SDL_SetSurfaceAlphaMod(from, 255);
    SDL_SetSurfaceBlendMode(from, blend);
    if (drawn && cut) {
        SDL_Rect part{visible.x - whole.x, visible.y - whole.y, visible.w, visible.h};
        SDL_SetSurfaceBlendMode(scaled, SDL_BLENDMODE_NONE);
        drawn = SDL_BlitSurface(scaled, &part, into, nullptr) == 0;
    }
    if (scaled != into) SDL_FreeSurface(scaled);
    SDL_FreeSurface(into);
    SDL_UnlockTexture(copy.texture);
    if (!drawn) {
        SDL_DestroyTexture(copy.texture);
        return {};
    }
    SDL_SetTextureScaleMode(copy.texture, scaleMode_);
    copy.offset = {visible.x - whole.x, visible.y - whole.y};
    copy.pixels = Area(visible);
    return copy;
}

// Turned by SDL itself into a clear picture of its own, as it turns a picture on the way to the
// screen: drawn without blending, the turned pixels land there as they are, and the copy is then
// blended as SDL blends its turned picture. Where the turn is drawn without blending (an opaque
// picture), SDL tints before turning, and so does the copy.
TextureCache::Copy TextureCache::MakeTurned(const DrawItem& item, bool bake) {
    const SDL_FRect& t = item.target;
    SDL_Rect whole = WholePixels(t);
    SDL_Rect room = TurnedBounds(whole.w, whole.h, item.angle, t.w * 0.5f, t.h * 0.5f);
    SDL_Texture* turned = SDL_CreateTexture(renderer_, softwareFormat_, SDL_TEXTUREACCESS_TARGET, room.w, room.h);
    if (!turned) return {};
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureColorMod(item.texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(item.texture, &a);
    SDL_GetTextureBlendMode(item.texture, &blend);
    bool drawn = SDL_SetRenderTarget(renderer_, turned) == 0;
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, room.w, room.h, 32, softwareFormat_);
    if (drawn && pixels) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        SDL_Color tint = bake ? item.colour : SDL_Color{255, 255, 255, 255};
        SDL_SetTextureColorMod(item.texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(item.texture, tint.a);
        SDL_SetTextureBlendMode(item.texture, SDL_BLENDMODE_NONE);
        SDL_FRect at{float(-room.x), float(-room.y), t.w, t.h};
        drawn = SDL_RenderCopyExF(renderer_, item.texture, &item.source, &at, item.angle, nullptr, SDL_RendererFlip(item.flip)) ==
                    0 &&
                SDL_RenderReadPixels(renderer_, nullptr, softwareFormat_, pixels->pixels, pixels->pitch) == 0;
    }
    SDL_SetRenderTarget(renderer_, before);
    SDL_DestroyTexture(turned);
    SDL_SetTextureColorMod(item.texture, r, g, b);
    SDL_SetTextureAlphaMod(item.texture, a);
    SDL_SetTextureBlendMode(item.texture, blend);
    Copy copy;
    // Kept as a texture whose pixels can be read, like the pictures'.
    if (drawn && pixels) copy.texture = TextureOf(renderer_, pixels, true);
    SDL_FreeSurface(pixels);
    if (!copy.texture) return {};
    copy.offset = {room.x, room.y};
    copy.pixels = Area(room);
    return copy;
}

void TextureCache::DropCopies(std::uint64_t content) {
    for (auto it = copies_.begin(); it != copies_.end();) {
        bool stale = content ? std::get<0>(it->first) == content : frame_ - it->second.lastUsed > keepCopyFrames;
        if (stale) {
            copiedPixels_ -= it->second.pixels;
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = copies_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::EndFrame() {
    ++frame_;
    if (frame_ % keepCopyFrames == 0) DropCopies(0);
    if (frame_ % keepFrames != 0) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > keepFrames) {
            DropCopies(it->first);
            pictureOf_.erase(it->second.texture);
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform::detail
