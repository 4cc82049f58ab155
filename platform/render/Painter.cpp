/*
 * Turns one engine state into one frame on an SDL renderer. Draw resets the per-frame state,
 * gathers the visible sprites in order, clears only where the clear could be seen, draws the
 * sprites through the camera, then lays out and draws the canvases on top. Sprites, images and
 * labels all reduce to quads or a radial fan whose corners pass through a ToScreen function and
 * are flipped with screenHeight. Textures come from two caches and are shared, so their tint and
 * blending are set again right before each draw. Ending the frame on both caches comes last.
 */
#include "platform/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/sdl/Quads.h"
#include "platform/render/sdl/TextCache.h"
#include "platform/render/sdl/TextureCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTree.h"

namespace platform {

using detail::DrawQuad;
using detail::QuadSource;
using detail::Tint;
using detail::ToScreen;

namespace {
Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Walks depth first with a parent ahead of its children, which gives the tree order that the
// stable sort later keeps for equal sorting orders. An inactive or dying object ends the walk for
// its whole subtree, while a disabled renderer or an empty sprite leaves out only that sprite.
void CollectSprites(const Object& o, std::vector<SpriteRenderer*>& found) {
    if (!o.activeSelf() || o.isDestroying()) return;
    for (auto* s : o.GetComponents<SpriteRenderer>())
        if (s->enabled && s->sprite) found.push_back(s);
    for (auto& child : o.children()) CollectSprites(*child, found);
}

/// The rectangle of a text block of `size` placed inside `area` by the alignment.
Rect Align(Rect area, Vec2 size, Label::Align align) {
    // The enum's value encodes a 3 by 3 grid, read left to right from the top row. Value 5 gives
    // column 2 and row 1: right edge, middle height.
    int column = int(align) % 3, row = int(align) / 3;
    float x = area.x + (area.width - size.x) * 0.5f * column;
    // Local y grows upwards, so row 0 needs the largest offset. With an area 100 high and text 20
    // high, row 0 starts at 80, row 1 at 40 and row 2 at 0. Text larger than the area makes the
    // offset negative and sticks out.
    float y = area.y + (area.height - size.y) * 0.5f * (2 - row);
    return {x, y, size.x, size.y};
}

// Aligns the lines of a wrapped text among themselves; Align places the block as a whole. Both
// take the column from the same remainder, so they must agree on the enum's order.
int WrappedAlign(Label::Align align) {
    static constexpr int byColumn[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
    return byColumn[int(align) % 3];
}
}  // namespace

struct Painter::Impl {
    SDL_Renderer* renderer;
    detail::TextureCache textures;
    detail::TextCache texts;
    Stats stats;
    // Set by Draw before anything is drawn, because the quads need it to turn bottom-left
    // coordinates into SDL's top-left ones.
    int screenHeight = 0;
    // Keyed by the sprite's path. An entry may hold the sprite itself, which records that no
    // separate light picture was found.
    std::map<std::string, Picture, std::less<>> lightPictures;

    Impl(SDL_Renderer* r, Uint32 softwareFormat)
        : renderer(r), textures(r, softwareFormat), texts(r, textures.scaleMode()) {}

    void Clear(const Camera* camera, bool fill) {
        // Done even when no fill is wanted: a clip left on the renderer would cut the fill and the
        // sprites that follow.
        SDL_RenderSetClipRect(renderer, nullptr);
        if (!fill) return;
        SDL_Color c = detail::ToSdl(camera ? camera->backgroundColor : Color{0, 0, 0, 1});
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
        // Fills the viewport only (a clear would paint the whole target): a window that shows
        // the game in part of itself keeps the rest as it drew it.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer, nullptr);
    }

    // The material's own picture wins over the lookup by name. Otherwise the result is remembered
    // either way, so a missing "_light" picture is searched for once per path and not in each
    // frame. The returned reference stays valid while the map grows, since map nodes do not move.
    const Picture& LightPicture(const SpriteRenderer& s) {
        if (s.material.lightPicture) return s.material.lightPicture;
        auto it = lightPictures.find(s.sprite.path());
        if (it == lightPictures.end()) {
            Picture light = Pictures::TryLoad(s.sprite.path() + "_light");
            it = lightPictures.emplace(s.sprite.path(), light ? light : s.sprite).first;
        }
        return it->second;
    }

    std::vector<SpriteRenderer*> SpritesInDrawOrder(const Engine& engine) {
        std::vector<SpriteRenderer*> sprites;
        for (auto& root : engine.roots()) CollectSprites(*root, sprites);
        // The sort has to be stable: an unstable one could swap sprites of equal order from one
        // frame to the next.
        std::stable_sort(sprites.begin(), sprites.end(),
                         [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
        return sprites;
    }

    // An opaque, upright sprite drawn first over the whole screen (the level's background)
    // leaves nothing of the clear to see.
    bool CoversScreen(const SpriteRenderer& s, const Camera& camera, const Screen& screen) {
        // A wrong "false" costs only a needless fill, but a wrong "true" would leave old pixels
        // showing, so anything blended or see-through is turned down here.
        if (s.material.shader() == Shader::TwoColor || !s.sprite.opaque() || s.color.a < 1) return false;
        const Object& o = s.object();
        if (o.rotation() != 0) return false;
        Vec2 half = s.drawnSize() * 0.5f;
        Vec2 low = camera.WorldToScreenPoint(o.TransformPoint(-half));
        Vec2 high = camera.WorldToScreenPoint(o.TransformPoint(half));
        // Two opposite corners describe an upright rectangle. A negative scale can swap them,
        // hence the minimum and maximum of each axis.
        return std::min(low.x, high.x) <= 0 && std::min(low.y, high.y) <= 0 &&
               std::max(low.x, high.x) >= float(screen.width) && std::max(low.y, high.y) >= float(screen.height);
    }

    // Blending a fully opaque picture shows it as it is: a plain copy is the same and cheaper.
    static void CopyWhenOpaque(SDL_Texture* texture, const Picture& picture, Color tint) {
        // Must follow Tint, which sets the blend mode again. An empty picture is not opaque and
        // keeps blending.
        if (tint.a >= 1 && picture.opaque()) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    }

    void DrawSprite(const SpriteRenderer& s, const Camera& camera) {
        Vec2 size = s.drawnSize();
        Rect local{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
        const Object& o = s.object();
        ToScreen toScreen = [&](Vec2 p) { return camera.WorldToScreenPoint(o.TransformPoint(p)); };
        ++stats.sprites;
        // Two passes: the base in the background colour, then the light picture added on top. A
        // channel of 0.2 from the first and 0.5 from the second shows as 0.7 at full alpha.
        if (s.material.shader() == Shader::TwoColor) {
            SDL_Texture* base = textures.Get(s.sprite);
            Tint(base, Times(s.color, s.material.GetColor(Material::backgroundColor)));
            DrawQuad(renderer, screenHeight, {base, {0, 0, 1, 1}, s.flipX, s.flipY, &textures}, local, toScreen);
            SDL_Texture* light = textures.Get(LightPicture(s));
            // When the light picture fell back to the sprite, this may be the very texture just
            // drawn, so the second tint must come after the first quad.
            Tint(light, Times(s.color, s.material.GetColor(Material::lightColor)), SDL_BLENDMODE_ADD);
            DrawQuad(renderer, screenHeight, {light, {0, 0, 1, 1}, s.flipX, s.flipY, &textures}, local, toScreen);
            return;
        }
        SDL_Texture* texture = textures.Get(s.sprite);
        Tint(texture, s.color);
        CopyWhenOpaque(texture, s.sprite, s.color);
        DrawQuad(renderer, screenHeight, {texture, {0, 0, 1, 1}, s.flipX, s.flipY, &textures}, local, toScreen);
    }

    void SetClip(const Rect& clip, const Screen& screen) {
        // A clip equal to the screen turns clipping off altogether.
        if (clip == Rect{0, 0, float(screen.width), float(screen.height)}) {
            SDL_RenderSetClipRect(renderer, nullptr);
            return;
        }
        int x0 = int(std::floor(clip.x)), x1 = int(std::ceil(clip.x + clip.width));
        // SDL counts from the top, so the clip's upper edge becomes the smaller number. Rounding
        // goes outwards to keep partly covered pixels: on a screen 600 high, y 100.5 and height
        // 200 give 299 to 500.
        int top = int(std::floor(screen.height - clip.y - clip.height)), bottom = int(std::ceil(screen.height - clip.y));
        SDL_Rect r{x0, top, std::max(1, x1 - x0), std::max(1, bottom - top)};
        SDL_RenderSetClipRect(renderer, &r);
    }

    Color GraphicColor(const Graphic& g, float alpha) {
        Color c = g.color;
        // The button's state tint applies only to the graphic it names as its target; other
        // graphics on the same object keep their colour. Alphas multiply: 0.8 with a tint of 0.5
        // and an inherited 0.5 gives 0.2.
        if (auto* button = g.object().GetComponent<Button>(); button && button->targetGraphic == &g)
            c = Times(c, button->stateTint());
        c.a *= alpha;
        return c;
    }

    void DrawCanvas(const Canvas& canvas, const Screen& screen) {
        float scale = canvas.scale();
        // No drawn node can have a negative clip size, so the first one is sure to set its clip.
        // Later nodes with an equal clip skip the call.
        Rect lastClip{-1, -1, -1, -1};
        VisitUi(canvas, [&](const UiNode& n) {
            if (!n.rect || n.clip.width <= 0 || n.clip.height <= 0) return;
            Rect bounds = n.rect->screenRect();
            // Nodes wholly outside their clip are dropped before any texture is fetched or text
            // rendered.
            if (Intersect(bounds, n.clip).width <= 0 || Intersect(bounds, n.clip).height <= 0) return;
            if (!(n.clip == lastClip)) {
                SetClip(n.clip, screen);
                lastClip = n.clip;
            }
            ToScreen toScreen = [&](Vec2 p) { return n.object.TransformPoint(p); };
            for (auto& c : n.object.components()) {
                if (!c->enabled) continue;
                if (auto* image = dynamic_cast<const Image*>(c.get())) DrawImage(*image, *n.rect, n.alpha, toScreen);
                else if (auto* label = dynamic_cast<const Label*>(c.get()))
                    DrawLabel(*label, *n.rect, n.alpha, scale, toScreen);
            }
        });
        SDL_RenderSetClipRect(renderer, nullptr);
    }

    void DrawImage(const Image& image, const RectTransform& rect, float alpha, const ToScreen& toScreen) {
        Color color = GraphicColor(image, alpha);
        if (color.a <= 0) return;
        ++stats.images;
        SDL_Texture* texture = textures.Get(image.sprite);
        Rect local = rect.rect();
        if (image.type == Image::Type::Filled && image.fillMethod == Image::FillMethod::Radial360) {
            static constexpr float startOf[] = {270, 90, 180, 0};  // Left, Right, Bottom, Top
            // The image's colour travels in the fan's vertices, so the texture gets a neutral tint
            // and normal blending here.
            Tint(texture, Color::White());
            detail::DrawRadial(renderer, screenHeight, texture, color, local, image.fillAmount(),
                               startOf[int(image.fillOrigin)], image.fillClockwise, toScreen);
            return;
        }
        if (image.type == Image::Type::Sliced && image.sprite && image.border > 0) {
            Tint(texture, color);
            DrawSliced(texture, image.sprite, image.border, local, toScreen);
            return;
        }
        Rect uv{0, 0, 1, 1};
        if (image.type == Image::Type::Filled) {
            float f = image.fillAmount();
            if (f <= 0) return;
            bool fromRight = image.fillOrigin == Image::FillOrigin::Right;
            // Cuts texture and rectangle by the same share, so the picture is uncovered and not
            // squeezed. A quarter from the right of a 200 wide image shows texture 0.75 to 1 in
            // the 50 units starting at 150.
            uv = {fromRight ? 1 - f : 0, 0, f, 1};
            local = {fromRight ? local.x + local.width * (1 - f) : local.x, local.y, local.width * f, local.height};
        }
        Tint(texture, color);
        CopyWhenOpaque(texture, image.sprite, color);
        DrawQuad(renderer, screenHeight, {texture, uv, false, false, &textures}, local, toScreen);
    }

    /// Nine quads: corners at their own size, edges stretched along, the middle both ways. A
    /// rectangle smaller than two borders shrinks them to fit.
    void DrawSliced(SDL_Texture* texture, const Picture& picture, float border, Rect local, const ToScreen& toScreen) {
        float w = float(picture.width()), h = float(picture.height());
        // With a border of 10, a 40 pixel picture and 100 units of width, the columns are cut at
        // 0, 10, 90 and 100, and the texture at 0, 0.25, 0.75 and 1. At a width of 12 the border
        // becomes 6 and the middle column, now 0 wide, is skipped below.
        float bx = std::min({border, w / 2, local.width / 2}), by = std::min({border, h / 2, local.height / 2});
        // Along each axis: the quad's start and length in local units, and in texture fractions.
        const float xs[] = {local.x, local.x + bx, local.x + local.width - bx, local.x + local.width};
        const float us[] = {0, border / w, 1 - border / w, 1};
        // Local y grows upwards, texture v downwards.
        const float ys[] = {local.y + local.height, local.y + local.height - by, local.y + by, local.y};
        const float vs[] = {0, border / h, 1 - border / h, 1};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                Rect part{xs[column], ys[row + 1], xs[column + 1] - xs[column], ys[row] - ys[row + 1]};
                if (part.width <= 0 || part.height <= 0) continue;
                Rect uv{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
                DrawQuad(renderer, screenHeight, {texture, uv, false, false, &textures}, part, toScreen);
            }
    }

    void DrawLabel(const Label& label, const RectTransform& rect, float alpha, float scale, const ToScreen& toScreen) {
        Color color = GraphicColor(label, alpha);
        if (color.a <= 0 || label.text.empty()) return;
        Rect area = rect.rect();
        // Text is rendered at its size on screen and scaled back for layout. Font size 20 at scale
        // 1.5 renders at 30 pixels, and a result 300 pixels wide takes 200 units. The wrap width
        // stays at least 1 because 0 means no wrapping by width.
        detail::TextKey key{label.text, std::max(1, int(std::lround(label.fontSize * scale))), label.bold,
                            label.wrap ? std::max(1, int(area.width * scale)) : 0, WrappedAlign(label.alignment)};
        detail::RenderedText text = texts.Get(&label, key);
        if (!text.texture) return;
        ++stats.labels;
        Rect local = Align(area, {text.width / scale, text.height / scale}, label.alignment);
        if (label.shadowColor.a > 0) {
            Color shadow = label.shadowColor;
            // The shadow fades along with its text.
            shadow.a *= color.a;
            Tint(text.texture, shadow);
            Rect under{local.x + label.shadowOffset.x, local.y + label.shadowOffset.y, local.width, local.height};
            DrawQuad(renderer, screenHeight, {text.texture}, under, toScreen);
        }
        // Shadow and text share one white texture, so this tint has to wait until the shadow is
        // drawn.
        Tint(text.texture, color);
        DrawQuad(renderer, screenHeight, {text.texture}, local, toScreen);
    }
};

Painter::Painter(SDL_Renderer* renderer, std::uint32_t softwareFormat)
    : impl_(std::make_unique<Impl>(renderer, softwareFormat)) {}

Painter::~Painter() = default;

const Painter::Stats& Painter::stats() const { return impl_->stats; }

void Painter::Draw(Engine& engine) {
    Impl& p = *impl_;
    p.stats = {};
    p.screenHeight = engine.screen().height;
    const Camera* camera = Camera::Main(engine);
    std::vector<SpriteRenderer*> sprites;
    if (camera) sprites = p.SpritesInDrawOrder(engine);
    // The order of the tests matters: the front sprite is read only when there is one, and sprites
    // exist only when there is a camera.
    p.Clear(camera, sprites.empty() || !p.CoversScreen(*sprites.front(), *camera, engine.screen()));
    for (SpriteRenderer* s : sprites) p.DrawSprite(*s, *camera);
    for (Canvas* canvas : Canvas::InDrawOrder(engine)) {
        // Layout runs first because drawing reads the rectangles and the scale.
        canvas->Layout();
        p.DrawCanvas(*canvas, engine.screen());
    }
    p.stats.textRenders = p.texts.renders();
    // Only now is it known which texts this frame used; ending it earlier would free those still
    // to be drawn.
    p.textures.EndFrame();
    p.texts.EndFrame();
}

}  // namespace platform
