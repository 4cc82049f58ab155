#include "platform/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/sdl/Blits.h"
#include "platform/render/sdl/DrawListBuilder.h"
#include "platform/render/sdl/FrameDiff.h"
#include "platform/render/sdl/PainterBackend.h"
#include "platform/render/sdl/Quads.h"
#include "platform/render/sdl/TextCache.h"
#include "platform/render/sdl/TextureCache.h"
#include "platform/ui/Image.h"

namespace platform {

using detail::DrawItem;
using detail::Region;

namespace {
bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

/// Roughly what drawing the item costs, per pixel of an opaque copy: blending takes ten times as long.
double Cost(const DrawItem& item) {
    bool copies = item.blend == SDL_BLENDMODE_NONE && (item.kind == DrawItem::Kind::Fill || item.upright());
    return double(detail::Area(item.bounds)) * (copies ? 1 : 10);
}

void PrepareTree(const Object& o, detail::TextureCache& textures) {
    for (auto& c : o.components()) {
        const Picture* picture = nullptr;
        if (auto* sprite = dynamic_cast<const SpriteRenderer*>(c.get()))
            picture = &sprite->sprite;
        else if (auto* image = dynamic_cast<const Image*>(c.get()))
            picture = &image->sprite;
        if (picture && *picture && !textures.UniformColour(*picture)) textures.Quad(*picture);
    }
    for (auto& child : o.children()) PrepareTree(*child, textures);
}

/// A texture's pixels where they lie (a streaming texture of the software renderer), while it lives.
class Locked {
public:
    Locked(SDL_Texture* texture, const SDL_Rect* part) : texture_(texture) {
        void* pixels = nullptr;
        int w = 0, h = 0;
        SDL_QueryTexture(texture, &format_, nullptr, &w, &h);
        if (SDL_LockTexture(texture, part, &pixels, &rows_.pitch) != 0) return;
        rows_.pixels = static_cast<std::uint8_t*>(pixels);
        rows_.width = part ? part->w : w;
        rows_.height = part ? part->h : h;
    }
    ~Locked() {
        if (rows_.pixels) SDL_UnlockTexture(texture_);
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
    const detail::PixelRows* rows() const { return rows_.pixels ? &rows_ : nullptr; }
    Uint32 format() const { return format_; }

private:
    SDL_Texture* texture_;
    detail::PixelRows rows_;
    Uint32 format_ = 0;
};
}  // namespace

/// The first items of a frame, drawn once and copied while they stay the same.
struct Layer {
    SDL_Texture* texture = nullptr;
    SDL_Rect size{};
    Uint32 format = 0;
    std::size_t count = 0;  ///< how many items of the last frame's list it holds; 0: none
    ~Layer() { SDL_DestroyTexture(texture); }
};

struct Painter::Impl {
    SDL_Renderer* renderer;
    std::uint32_t softwareFormat;
    bool keptScreen;
    detail::TextureCache textures;
    detail::TextCache texts;
    detail::DrawListBuilder builder{textures, texts};
    Stats stats;
    detail::DrawList before, now;
    std::vector<bool> settled;
    bool redrawAll = true;
    /// A new scene's first frame is next: its pictures get their ready copies at once, not a frame later.
    bool fresh = false;
    /// This frame is a new scene's first.
    bool anew = false;
    std::vector<Area> changed;
    Layer layer;
    /// How many first items stayed the same in each of the last few frames.
    std::array<std::size_t, 3> sameSince{};
    /// This frame's screen pixels, where the software renderer lets them be reached.
    SDL_Surface* screen = nullptr;
    SDL_Rect viewport{};
    detail::Lanes lanes;
    SDL_Surface* scratch = nullptr;  ///< where pictures are scaled on the way to the screen
    detail::PixelRows scaledRows;

    ~Impl() { SDL_FreeSurface(scratch); }

    Impl(SDL_Renderer* r, std::uint32_t format, bool kept)
        : renderer(r),
          softwareFormat(format),
          keptScreen(kept),
          textures(r, format),
          texts(r, textures.scaleMode(), format != 0) {}

    bool software() const { return softwareFormat != SDL_PIXELFORMAT_UNKNOWN; }
    /// The screen keeps what was drawn on it: the software renderer's does, a graphics card's when asked.
    bool retained() const { return software() || keptScreen; }

    /// Uses the screen's own pixels for the blends SDL is slow at, when they can be reached.
    void Reach(SDL_Surface* pixels) {
        screen = nullptr;
        SDL_RenderGetViewport(renderer, &viewport);
        if (!pixels || !software() || SDL_GetRenderTarget(renderer) || SDL_MUSTLOCK(pixels)) return;
        if (!detail::Lanes::Of(*pixels->format, lanes)) return;
        SDL_Rect all{0, 0, pixels->w, pixels->h};
        if (detail::Holds(all, viewport)) screen = pixels;
    }

    bool DrawChanges() {
        const SDL_Rect& whole = now.screen;
        bool sameScreen = SameRect(before.screen, whole);
        detail::FrameDiff diff = Compare(before, now);
        settled = std::move(diff.settled);
        for (std::size_t i = 0; i < now.items.size(); ++i) now.items[i].stillFrames = diff.stillFor[i];
        anew = std::exchange(fresh, false);
        if (anew) settled.assign(now.items.size(), true);
        if (!sameScreen || layer.count > diff.samePrefix) layer.count = 0;
        std::rotate(sameSince.rbegin(), sameSince.rbegin() + 1, sameSince.rend());
        sameSince[0] = sameScreen ? diff.samePrefix : 0;
        if (!redrawAll && sameScreen && !diff.reordered && diff.changed.empty()) return false;
        Region region;
        if (redrawAll || !retained() || !sameScreen || diff.reordered) {
            region.Add(whole);
        } else {
            region = std::move(diff.changed);
            DrawScaledWhole(region);
        }
        // Mostly changed: one pass over the whole screen costs less than many over parts.
        if (region.area() * 10 >= detail::Area(whole) * 6) region = Region{}, region.Add(whole);
        bool all = region.rects().size() == 1 && SameRect(region.rects()[0], whole);
        std::size_t layered = all ? LayerWorth(*std::min_element(sameSince.begin(), sameSince.end())) : 0;
        if (layered > layer.count && !screen) BuildLayer(layered);
        for (const SDL_Rect& part : region.rects()) {
            std::size_t start = layer.count;
            if (start > 0) CopyLayer(part);
            if (layered > layer.count) {
                // Drawn onto the screen as usual, then kept from there.
                for (std::size_t i = start; i < layered; ++i) Paint(i, part);
                KeepLayer(layered);
                start = layered;
            }
            for (std::size_t i = start; i < now.items.size(); ++i) Paint(i, part);
        }
        SDL_RenderSetClipRect(renderer, nullptr);
        changed.clear();
        for (const SDL_Rect& r : region.rects()) changed.push_back({r.x, r.y, r.w, r.h});
        redrawAll = false;
        return true;
    }

    /// A blit that scales picks its pixels by how much of the picture it draws: an item drawn
    /// that way is drawn whole, or its part would not match the rest of it.
    void DrawScaledWhole(Region& region) {
        for (int round = 0; round < 4; ++round) {
            bool grown = false;
            for (std::size_t i = 0; i < now.items.size(); ++i) {
                const DrawItem& item = now.items[i];
                if (!region.Touches(item.bounds) || region.Holds(item.bounds)) continue;
                if (DrawnDirect(item) || !textures.DrawsScaled(item, now.screen, settled[i])) continue;
                region.Add(item.bounds);
                grown = true;
            }
            if (!grown) return;
        }
        region = Region{};
        region.Add(now.screen);
    }

    /// A fill or quad moved by less than a pixel since the last frame, and otherwise the same, stays
    /// where that frame drew it: on a graphics card's screen drawn in parts, a drifting background
    /// then changes the screen once for each pixel it moves, not every frame.
    void HoldSubpixelMoves() {
        std::map<std::pair<const void*, int>, const DrawItem*> was;
        for (const DrawItem& item : before.items) was.emplace(std::pair{item.owner, item.part}, &item);
        for (DrawItem& item : now.items) {
            if (item.kind == DrawItem::Kind::Triangles) continue;
            auto it = was.find({item.owner, item.part});
            if (it == was.end()) continue;
            // Its size as well, to float rounding: the corners of a moved rectangle round apart.
            const SDL_FRect& at = it->second->target;
            const SDL_FRect& t = item.target;
            constexpr float rounding = 1.f / 64;
            if (std::abs(at.w - t.w) > rounding || std::abs(at.h - t.h) > rounding || std::abs(at.x - t.x) >= 1 ||
                std::abs(at.y - t.y) >= 1)
                continue;
            DrawItem held = item;
            held.target = at;
            if (!now.Same(held, before, *it->second)) continue;
            item.target = at;
            detail::Place(item, item.clip, now);
        }
    }

    /// Whether the item is drawn on the screen's pixels here, scaled or not.
    bool DrawnDirect(const DrawItem& item) const {
        SDL_Rect at = detail::WholePixels(item.target);
        return screen && item.kind == DrawItem::Kind::Quad && item.upright() && item.blend != SDL_BLENDMODE_ADD &&
               std::int64_t(at.w) * at.h <= 3 * detail::Area(now.screen);
    }

    /// How many first items a layer should hold, drawn once and copied while they stay the same:
    /// those unchanged for a few frames, when drawing them costs well over a copy of the screen.
    std::size_t LayerWorth(std::size_t same) const {
        if (same <= layer.count) return 0;
        double cost = 0;
        for (std::size_t i = 0; i < same; ++i) cost += Cost(now.items[i]);
        return cost >= 3.0 * double(detail::Area(now.screen)) ? same : 0;
    }

    bool MakeLayer(Uint32 format, int access) {
        if (layer.texture && SameRect(layer.size, now.screen) && layer.format == format) return true;
        SDL_DestroyTexture(layer.texture);
        layer.texture = SDL_CreateTexture(renderer, format, access, now.screen.w, now.screen.h);
        layer.size = now.screen;
        layer.format = format;
        return layer.texture != nullptr;
    }

    /// Draws the first `count` items into the layer, a texture drawn into (a graphics card's renderer).
    void BuildLayer(std::size_t count) {
        layer.count = 0;
        if (!MakeLayer(software() ? softwareFormat : Uint32(SDL_PIXELFORMAT_ARGB8888), SDL_TEXTUREACCESS_TARGET)) return;
        SDL_Texture* target = SDL_GetRenderTarget(renderer);
        if (SDL_SetRenderTarget(renderer, layer.texture) != 0) return;
        for (std::size_t i = 0; i < count; ++i) Paint(i, now.screen);
        SDL_SetRenderTarget(renderer, target);
        layer.count = count;
    }

    /// Keeps what the screen shows now as the layer of the first `count` items.
    void KeepLayer(std::size_t count) {
        layer.count = 0;
        if (!MakeLayer(screen->format->format, SDL_TEXTUREACCESS_STREAMING)) return;
        SDL_RenderFlush(renderer);
        Locked kept(layer.texture, nullptr);
        const detail::PixelRows* rows = kept.rows();
        if (!rows) return;
        for (int y = 0; y < rows->height; ++y)
            std::memcpy(rows->At(0, y),
                        static_cast<std::uint8_t*>(screen->pixels) + std::ptrdiff_t(viewport.y + y) * screen->pitch +
                            std::ptrdiff_t(viewport.x) * 4,
                        std::size_t(rows->width) * 4);
        layer.count = count;
    }

    void CopyLayer(const SDL_Rect& part) {
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetTextureBlendMode(layer.texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, layer.texture, &part, &part);
    }

    void SetClip(const SDL_Rect& clip) {
        if (SameRect(clip, now.screen))
            SDL_RenderSetClipRect(renderer, nullptr);
        else
            SDL_RenderSetClipRect(renderer, &clip);
    }

    /// Draws item `i` where it lies inside `within`.
    void Paint(std::size_t i, const SDL_Rect& within) {
        const DrawItem& item = now.items[i];
        if (detail::IsEmpty(detail::Overlap(item.bounds, within))) return;
        SDL_Rect clip = detail::Overlap(item.clip, within);
        if (PaintDirect(item, i, clip)) return;
        SetClip(clip);
        switch (item.kind) {
            case DrawItem::Kind::Fill:
                SDL_SetRenderDrawBlendMode(renderer, item.blend);
                SDL_SetRenderDrawColor(renderer, item.colour.r, item.colour.g, item.colour.b, item.colour.a);
                SDL_RenderFillRectF(renderer, &item.target);
                return;
            case DrawItem::Kind::Quad:
                SDL_SetTextureColorMod(item.texture, item.colour.r, item.colour.g, item.colour.b);
                SDL_SetTextureAlphaMod(item.texture, item.colour.a);
                SDL_SetTextureBlendMode(item.texture, item.blend);
                if (auto ready = textures.ReadyCopy(item, now.screen, settled[i], anew)) {
                    SetClip(clip);  // making a copy may have drawn elsewhere
                    SDL_RenderCopy(renderer, ready->texture, nullptr, &ready->at);
                } else {
                    SDL_RenderCopyExF(renderer, item.texture, &item.source, &item.target, item.angle, nullptr,
                                      SDL_RendererFlip(item.flip));
                }
                return;
            case DrawItem::Kind::Triangles:
                SDL_SetTextureColorMod(item.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(item.texture, 255);
                SDL_SetTextureBlendMode(item.texture, SDL_BLENDMODE_BLEND);
                SDL_RenderGeometry(renderer, item.texture, now.vertices.data() + item.firstVertex, int(item.vertexCount), nullptr,
                                   0);
                return;
        }
    }

    /// Whether a texture's pixels have the screen's colours in the same bytes, alpha in the highest.
    bool Alike(Uint32 format) const {
        if (format == SDL_PIXELFORMAT_ARGB8888) return lanes.r == 2 && lanes.g == 1 && lanes.b == 0;
        if (format == SDL_PIXELFORMAT_ABGR8888) return lanes.r == 0 && lanes.g == 1 && lanes.b == 2;
        return false;
    }

    /// The screen's pixels, as the blends write them.
    detail::PixelRows ScreenRows() const {
        return {static_cast<std::uint8_t*>(screen->pixels), screen->pitch, screen->w, screen->h};
    }
    SDL_Rect OnScreen(const SDL_Rect& r) const { return {r.x + viewport.x, r.y + viewport.y, r.w, r.h}; }

    /// Blends SDL's software renderer does a pixel at a time, done here on the screen's pixels with
    /// the same sums: fills, and unscaled copies of upright pictures. False when the item is not one.
    bool PaintDirect(const DrawItem& item, std::size_t i, const SDL_Rect& clip) {
        if (!screen) return false;
        if (item.kind == DrawItem::Kind::Fill) {
            if (item.blend != SDL_BLENDMODE_BLEND) return false;
            SDL_RenderFlush(renderer);
            SDL_Rect area = detail::Overlap(OnScreen(detail::Overlap(detail::WholePixels(item.target), clip)), viewport);
            detail::BlendFill(ScreenRows(), area, item.colour, item.rounding, lanes);
            return true;
        }
        if (item.kind != DrawItem::Kind::Quad || item.blend == SDL_BLENDMODE_ADD) return false;
        SDL_Texture* texture = item.texture;
        SDL_Rect at = detail::WholePixels(item.target);
        SDL_Rect part = item.source;
        SDL_Color tint = item.colour;
        bool blend = item.blend == SDL_BLENDMODE_BLEND;
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        SDL_SetTextureBlendMode(texture, item.blend);
        if (auto ready = textures.ReadyCopy(item, now.screen, settled[i], anew)) {
            texture = ready->texture;
            at = ready->at;
            part = {0, 0, at.w, at.h};
            if (ready->baked) tint = {255, 255, 255, 255};
            SDL_BlendMode mode = SDL_BLENDMODE_NONE;
            SDL_GetTextureBlendMode(texture, &mode);
            if (mode == SDL_BLENDMODE_ADD) return false;
            blend = mode == SDL_BLENDMODE_BLEND;
        } else if (!item.upright()) {
            return false;
        }
        SDL_RenderFlush(renderer);
        Locked from(texture, &part);
        if (!from.rows() || !Alike(from.format())) return false;
        const detail::PixelRows* rows = from.rows();
        // A picture drawn at another size is scaled as its ready copy would be, then blended as
        // that copy is: the same pixels whether it has one yet or not.
        if (at.w != part.w || at.h != part.h) rows = Scaled(*rows, from.format(), at.w, at.h);
        if (!rows) return false;
        SDL_Rect onScreen = detail::Overlap(OnScreen(clip), viewport);
        detail::Blit(*rows, ScreenRows(), {at.x + viewport.x, at.y + viewport.y}, onScreen, tint, blend, lanes);
        return true;
    }

    /// `rows` scaled to `width` × `height` with SDL's nearest-pixel steps, into a picture kept for
    /// the next one; none for a size far beyond the screen's.
    const detail::PixelRows* Scaled(const detail::PixelRows& rows, Uint32 format, int width, int height) {
        if (width <= 0 || height <= 0 || std::int64_t(width) * height > 3 * detail::Area(now.screen)) return nullptr;
        if (!scratch || scratch->w < width || scratch->h < height || scratch->format->format != format) {
            // Grown to hold the largest picture scaled so far.
            int w = std::max(width, scratch ? scratch->w : 0), h = std::max(height, scratch ? scratch->h : 0);
            SDL_FreeSurface(scratch);
            scratch = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
            if (!scratch) return nullptr;
        }
        SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(rows.pixels, rows.width, rows.height, 32, rows.pitch, format);
        if (!from) return nullptr;
        SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
        SDL_Rect to{0, 0, width, height};
        bool done = SDL_BlitScaled(from, nullptr, scratch, &to) == 0;
        SDL_FreeSurface(from);
        scaledRows = {static_cast<std::uint8_t*>(scratch->pixels), scratch->pitch, width, height};
        return done ? &scaledRows : nullptr;
    }
};

Painter::Painter(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

std::unique_ptr<Painter> detail::PainterBackend::Make(SDL_Renderer* renderer, std::uint32_t softwareFormat, bool keptScreen) {
    return std::unique_ptr<Painter>(new Painter(std::make_unique<Painter::Impl>(renderer, softwareFormat, keptScreen)));
}

Painter::~Painter() = default;

const Painter::Stats& Painter::stats() const { return impl_->stats; }

const std::vector<Painter::Area>& Painter::changed() const { return impl_->changed; }

void Painter::RedrawAll() { impl_->redrawAll = true; }

void Painter::Prepare(const Engine& engine) {
    Impl& p = *impl_;
    for (auto& root : engine.roots()) PrepareTree(*root, p.textures);
    // The ready copies of what the scene shows as built, made now rather than in its first frame.
    detail::DrawList built;
    Stats unused;
    built.Clear({0, 0, engine.screen().width, engine.screen().height});
    p.builder.Build(engine, built, unused);
    built.DropHidden();
    for (const DrawItem& item : built.items)
        if (item.kind == DrawItem::Kind::Quad) p.textures.ReadyCopy(item, built.screen, true, true);
    p.fresh = true;
}

bool detail::PainterBackend::Draw(Painter& painter, Engine& engine, SDL_Surface* screen) {
    Painter::Impl& p = *painter.impl_;
    p.stats = {};
    int made = p.textures.made();
    bool cardKept = p.keptScreen && !p.software();
    p.now.Clear({0, 0, engine.screen().width, engine.screen().height}, cardKept);
    p.builder.Build(engine, p.now, p.stats);
    if (cardKept) p.HoldSubpixelMoves();
    p.now.DropHidden();
    p.stats.textRenders = p.texts.renders();
    p.Reach(screen);
    bool drew = p.DrawChanges();
    std::swap(p.before, p.now);
    p.stats.made = p.textures.made() - made;
    p.textures.EndFrame();
    p.texts.EndFrame();
    return drew;
}

}  // namespace platform
