/*
 * Flattens what an engine shows into one DrawList in painting order: an opaque clear, the sprites
 * seen by the camera, then the canvases. Build is the way in. It stores the list, the stats, the
 * screen height and the current clip in members that the drawing methods read, so those methods
 * work only during a Build. Refresh keeps a cached shape of the scene, renewed when the engine's
 * layout change count moves. Each drawing method hands a local rectangle and a local-to-screen
 * function to the Make functions of Quads, then Place fixes the item's clip, bounds and cover
 * before it is appended.
 */
#include "platform/render/sdl/DrawListBuilder.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/sdl/TextCache.h"
#include "platform/render/sdl/TextureCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTree.h"

namespace platform::detail {

namespace {
Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Walks depth first, a parent before its children, which gives the tree order that Build falls
// back on for equal sorting orders. An inactive or dying object cuts off its whole subtree.
void CollectSprites(const Object& o, std::vector<SpriteRenderer*>& found) {
    if (!o.activeSelf() || o.isDestroying()) return;
    for (auto* s : o.GetComponents<SpriteRenderer>())
        if (s->enabled && s->sprite) found.push_back(s);
    for (auto& child : o.children()) CollectSprites(*child, found);
}

/// The rectangle of a text block of `size` placed inside `area` by the alignment.
Rect Align(Rect area, Vec2 size, platform::Label::Align align) {
    // The alignment counts row by row from the top left, three to a row, and local y grows
    // upwards, hence 2 - row. Value 5 is column 2, row 1: a 60x20 text in a 100x40 area at the
    // origin lands at x = 40, y = 10.
    int column = int(align) % 3, row = int(align) / 3;
    float x = area.x + (area.width - size.x) * 0.5f * column;
    float y = area.y + (area.height - size.y) * 0.5f * (2 - row);
    return {x, y, size.x, size.y};
}

// Only the column matters here: it lines up the lines of a wrapped text inside its own texture,
// while Align places the block as a whole.
int WrappedAlign(platform::Label::Align align) {
    static constexpr int byColumn[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
    return byColumn[int(align) % 3];
}

// A button's state tint reaches only the graphic it names as its target; the node's alpha fades
// every graphic of the node.
Color GraphicColor(const Graphic& g, const UiNode& node) {
    Color c = g.color;
    if (node.button && node.button->targetGraphic == &g) c = Times(c, node.button->stateTint());
    c.a *= node.alpha;
    return c;
}

/// A clip rectangle of the UI (pixels, origin bottom-left) in whole pixels from the top-left.
SDL_Rect ClipPixels(const Rect& clip, int screenHeight) {
    // Rounds outwards so that a partly covered pixel stays drawable. On a screen 600 high, a clip
    // at y = 100.5 with height 50 spans 449.5 to 499.5 from the top, which becomes top 449 and
    // height 51.
    int x0 = int(std::floor(clip.x)), x1 = int(std::ceil(clip.x + clip.width));
    int top = int(std::floor(screenHeight - clip.y - clip.height)), bottom = int(std::ceil(screenHeight - clip.y));
    return {x0, top, std::max(1, x1 - x0), std::max(1, bottom - top)};
}
}  // namespace

// Rebuilds the cached sprites and canvas outlines when the engine, its change count or a canvas's
// sorting order differs from what was cached. Otherwise it returns at once, and the pointers from
// last time are used again.
void DrawListBuilder::Refresh(const Engine& engine) {
    // Objects are destroyed only with a change of the count: while it stands, the canvases live.
    auto reordered = [this] {
        return std::any_of(shape_.canvases.begin(), shape_.canvases.end(),
                           [](const Shape::Layer& l) { return l.canvas->sortingOrder != l.order; });
    };
    // The order of these tests matters: reordered() reads through the cached canvas pointers,
    // which may be followed only once the engine and the count are known to match.
    if (shape_.engine == &engine && shape_.changes == engine.layoutChanges() && !reordered()) return;
    shape_.engine = &engine;
    shape_.camera = Camera::Main(engine);
    shape_.sprites.clear();
    for (auto& root : engine.roots()) CollectSprites(*root, shape_.sprites);
    shape_.canvases.clear();
    // Every canvas is laid out before any outline is taken, as layout may move the count. The
    // count is stored last, so changes made by this layout do not force another rebuild.
    for (platform::Canvas* canvas : platform::Canvas::InDrawOrder(engine)) canvas->Layout();
    for (platform::Canvas* canvas : platform::Canvas::InDrawOrder(engine))
        shape_.canvases.push_back({canvas, UiOutline(*canvas), canvas->sortingOrder, {}});
    shape_.changes = engine.layoutChanges();
}

void DrawListBuilder::Build(const Engine& engine, DrawList& list, Painter::Stats& stats) {
    list_ = &list;
    stats_ = &stats;
    screenHeight_ = engine.screen().height;
    clip_ = list.screen;
    // Makes the cached canvas pointers valid before the loop below follows them.
    Refresh(engine);
    // Laying a canvas out may move rectangles, which changes the count: look again then.
    for (const Shape::Layer& layer : shape_.canvases) layer.canvas->Layout();
    Refresh(engine);
    const Camera* camera = shape_.camera;
    // The clear: the camera's colour, black without one.
    DrawItem clear;
    // The builder's own address gives the clear the same owner in each frame, so comparing two
    // frames can match it like any other item.
    clear.owner = this;
    clear.colour = ToSdl(camera ? camera->backgroundColor : Color{0, 0, 0, 1});
    // Forced opaque whatever alpha the camera's colour has: Place then gives the clear a cover,
    // and nothing of an earlier frame shows through.
    clear.colour.a = 255;
    clear.blend = SDL_BLENDMODE_NONE;
    clear.kind = DrawItem::Kind::Fill;
    clear.target = {0, 0, float(list.screen.w), float(list.screen.h)};
    Place(clear, clip_, list);
    list.items.push_back(clear);
    // Without a camera the sprites are left out, but the canvases below are still drawn.
    if (camera) {
        std::vector<SpriteRenderer*> sprites;
        // The cached list may be older than this frame, so a renderer switched off or stripped of
        // its sprite since then is dropped here.
        for (SpriteRenderer* s : shape_.sprites)
            if (s->enabled && s->sprite) sprites.push_back(s);
        // Must stay a stable sort: sprites of equal sorting order keep their tree order, and with
        // it who lies on top. It sorts a copy, so the cached list stays in tree order.
        std::stable_sort(sprites.begin(), sprites.end(), [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
        for (SpriteRenderer* s : sprites) Sprite(*s, *camera);
    }
    for (Shape::Layer& layer : shape_.canvases)
        if (layer.canvas->enabled) Canvas(layer);
}

// Picks the material's own light picture, else the one stored beside the sprite under the `_light`
// suffix, else the sprite itself. The outcome is remembered by path, the fallback included, so a
// missing file is looked for once. The returned reference outlives later insertions, as a std::map
// does not move its entries.
const Picture& DrawListBuilder::LightPicture(const SpriteRenderer& s) {
    if (s.material.lightPicture) return s.material.lightPicture;
    auto it = lightPictures_.find(s.sprite.path());
    if (it == lightPictures_.end()) {
        Picture light = Pictures::TryLoad(s.sprite.path() + "_light");
        it = lightPictures_.emplace(s.sprite.path(), light ? light : s.sprite).first;
    }
    return it->second;
}

// The sprite's rectangle is centred on its object's origin; its corners go from local to world
// space, then through the camera.
void DrawListBuilder::Sprite(const SpriteRenderer& s, const Camera& camera) {
    Vec2 size = s.drawnSize();
    Rect local{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    const Object& o = s.object();
    ToScreen toScreen = [&](Vec2 p) { return camera.WorldToScreenPoint(o.TransformPoint(p)); };
    ++stats_->sprites;
    QuadSource source{{0, 0, 1, 1}, s.flipX, s.flipY};
    // Two colours take two quads, the base blended and the light added on top, so the base must be
    // listed first. Parts 0 and 1 keep them apart when frames are compared.
    if (s.material.shader() == Shader::TwoColor) {
        Look base{ToSdl(Times(s.color, s.material.GetColor(Material::backgroundColor))), SDL_BLENDMODE_BLEND};
        Quad(&s, 0, textures_.Quad(s.sprite), source, base, local, toScreen);
        Look light{ToSdl(Times(s.color, s.material.GetColor(Material::lightColor))), SDL_BLENDMODE_ADD};
        Quad(&s, 1, textures_.Quad(LightPicture(s)), source, light, local, toScreen);
        return;
    }
    PictureQuad(&s, 0, s.sprite, source, {ToSdl(s.color), SDL_BLENDMODE_BLEND}, local, toScreen);
}

// Draws one canvas by visiting its outline. Each visible node sets clip_ for the graphics it
// lists, and the clip returns to the whole screen at the end.
void DrawListBuilder::Canvas(Shape::Layer& layer) {
    float scale = layer.canvas->scale();
    // Runs parallel to the outline, indexed by node. Refresh makes layers with an empty list, so
    // after a rebuild every entry starts as not outside.
    layer.outside.resize(layer.outline.size());
    layer.outline.Visit([&](const UiNode& n) {
        if (!n.rect || n.clip.width <= 0 || n.clip.height <= 0 || n.graphics.empty()) return;
        // Most of a long scrolled list lies outside its view: known so, it is passed by at a glance.
        Shape::Layer::Outside& memo = layer.outside[n.index];
        std::uint32_t transform = n.object.transformVersion();
        // Only an "outside" answer is reused, and only while both the transform and the clip are
        // unchanged; a visible node is measured again each frame.
        if (memo.outside && memo.transform == transform && memo.clip == n.clip) return;
        Rect bounds = n.rect->screenRect();
        memo = {Intersect(bounds, n.clip).width <= 0 || Intersect(bounds, n.clip).height <= 0, transform, n.clip};
        if (memo.outside) return;
        clip_ = Overlap(ClipPixels(n.clip, screenHeight_), list_->screen);
        // The rectangle's own corners are on the screen already: most pictures fill it.
        Rect r = n.rect->rect();
        const std::array<Vec2, 4>& corners = n.rect->screenCorners();
        ToScreen toScreen = [&](Vec2 p) {
            // Exact float comparison works because callers build their edges with the same sums,
            // such as r.x + r.width. Points that miss, like those of a cropped or sliced image, go
            // through the transform. Corners are indexed bottom left, bottom right, top left, top
            // right.
            if (p.y == r.y || p.y == r.y + r.height) {
                int row = p.y == r.y ? 0 : 2;
                if (p.x == r.x) return corners[std::size_t(row)];
                if (p.x == r.x + r.width) return corners[std::size_t(row + 1)];
            }
            return n.object.TransformPoint(p);
        };
        for (const UiGraphic& g : n.graphics) {
            if (g.image && g.image->enabled)
                Image(*g.image, n, toScreen);
            else if (g.label && g.label->enabled)
                Label(*g.label, n, scale, toScreen);
        }
    });
    clip_ = list_->screen;
}

// Chooses the shape: a radial fill becomes triangles, a sliced image nine quads, anything else one
// quad. A sliced image without a sprite or border is drawn as a plain one.
void DrawListBuilder::Image(const platform::Image& image, const UiNode& node, const ToScreen& toScreen) {
    Color color = GraphicColor(image, node);
    if (color.a <= 0) return;
    ++stats_->images;
    Rect local = node.rect->rect();
    Look look{ToSdl(color), SDL_BLENDMODE_BLEND};
    if (image.type == platform::Image::Type::Filled && image.fillMethod == platform::Image::FillMethod::Radial360) {
        Radial(image, local, look.colour, toScreen);
        return;
    }
    if (image.type == platform::Image::Type::Sliced && image.sprite && image.border > 0) {
        Sliced(image, local, look, toScreen);
        return;
    }
    QuadSource source;
    if (image.type == platform::Image::Type::Filled) {
        float f = image.fillAmount();
        if (f <= 0) return;
        bool fromRight = image.fillOrigin == platform::Image::FillOrigin::Right;
        // Crops the picture along with the rectangle, so it is revealed rather than squeezed. A
        // 200 wide image at x = 0 filled 0.25 from the right shows texture fractions 0.75 to 1 at
        // x = 150, 50 wide.
        source.uv = {fromRight ? 1 - f : 0, 0, f, 1};
        local = {fromRight ? local.x + local.width * (1 - f) : local.x, local.y, local.width * f, local.height};
    }
    PictureQuad(&image, 0, image.sprite, source, look, local, toScreen);
}

void DrawListBuilder::Radial(const platform::Image& image, Rect local, SDL_Color colour, const ToScreen& toScreen) {
    // Degrees clockwise from the top, indexed by the fill origin's value, so the entries must keep
    // the enum's order.
    static constexpr float startOf[] = {270, 90, 180, 0};  // Left, Right, Bottom, Top
    QuadTexture texture = textures_.Quad(image.sprite);
    DrawItem item;
    item.owner = &image;
    item.texture = texture.texture;
    item.content = texture.content;
    item.colour = colour;
    // The colour has to be set before this call, which copies it into each vertex. Place comes
    // after, since it measures those vertices.
    if (!MakeRadial(*list_, local, image.fillAmount(), startOf[int(image.fillOrigin)], image.fillClockwise, toScreen,
                    screenHeight_, item))
        return;
    Place(item, clip_, *list_);
    list_->items.push_back(item);
}

/// Nine quads: corners at their own size, edges stretched along, the middle both ways. A
/// rectangle smaller than two borders shrinks them to fit.
void DrawListBuilder::Sliced(const platform::Image& image, Rect local, Look look, const ToScreen& toScreen) {
    const Picture& picture = image.sprite;
    float border = image.border;
    QuadTexture texture = textures_.Quad(picture);
    float w = float(picture.width()), h = float(picture.height());
    // With a border of 20, a picture 64 wide and a rectangle 30 wide, bx is min(20, 32, 15) = 15.
    // The two corners then meet and the middle column, of width 0, is skipped below.
    float bx = std::min({border, w / 2, local.width / 2}), by = std::min({border, h / 2, local.height / 2});
    // Along each axis: the quad's start and length in local units, and in texture fractions.
    const float xs[] = {local.x, local.x + bx, local.x + local.width - bx, local.x + local.width};
    // Cut by the border itself, not by bx, so a corner shrunk to fit still shows all of its part
    // of the picture. A border of 16 on a width of 64 cuts at 0.25 and 0.75.
    const float us[] = {0, border / w, 1 - border / w, 1};
    // Local y grows upwards, texture v downwards.
    const float ys[] = {local.y + local.height, local.y + local.height - by, local.y + by, local.y};
    const float vs[] = {0, border / h, 1 - border / h, 1};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            Rect part{xs[column], ys[row + 1], xs[column + 1] - xs[column], ys[row] - ys[row + 1]};
            if (part.width <= 0 || part.height <= 0) continue;
            QuadSource source{{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]}};
            // The part number follows the grid position, not the count of quads listed, so a piece
            // keeps its identity when others are skipped.
            Quad(&image, row * 3 + column, texture, source, look, part, toScreen);
        }
}

void DrawListBuilder::Label(const platform::Label& label, const UiNode& node, float scale, const ToScreen& toScreen) {
    Color color = GraphicColor(label, node);
    if (color.a <= 0 || label.text.empty()) return;
    Rect area = node.rect->rect();
    // Text is rendered at its size on screen: font size 14 at scale 1.5 gives 21. A wrap width of
    // 0 stands for no wrapping, so a wrapped label is held to at least 1.
    TextKey key{label.text, std::max(1, int(std::lround(label.fontSize * scale))), label.bold,
                label.wrap ? std::max(1, int(area.width * scale)) : 0, WrappedAlign(label.alignment)};
    const RenderedText& text = texts_.Get(key);
    if (!text.texture) return;
    ++stats_->labels;
    QuadTexture texture{text.texture, text.id, text.width, text.height, false};
    // Dividing by the scale brings the texture's pixels back to canvas units: 300 pixels at scale
    // 1.5 take up 200 units.
    Rect local = Align(area, {text.width / scale, text.height / scale}, label.alignment);
    if (label.shadowColor.a > 0) {
        Color shadow = label.shadowColor;
        // The shadow fades along with its text. It is listed first, as part 0, so that the text
        // lies over it.
        shadow.a *= color.a;
        Rect under{local.x + label.shadowOffset.x, local.y + label.shadowOffset.y, local.width, local.height};
        Quad(&label, 0, texture, {}, {ToSdl(shadow), SDL_BLENDMODE_BLEND}, under, toScreen);
    }
    Quad(&label, 1, texture, {}, {ToSdl(color), SDL_BLENDMODE_BLEND}, local, toScreen);
}

void DrawListBuilder::PictureQuad(const void* owner, int part, const Picture& picture, QuadSource source, Look look, Rect local,
                                  const ToScreen& toScreen) {
    // A picture of one colour over an upright rectangle is a fill of that colour: no texture to
    // stretch, and a dimmer darkens what it covers at a fraction of a picture's cost.
    std::optional<SDL_Color> uniform = textures_.UniformColour(picture);
    DrawItem probe;
    // The probe is built only to learn the angle and is then dropped. Flips need no test, since
    // mirroring a single colour changes nothing.
    if (uniform && MakeQuad(textures_.Quad(picture), source, local, toScreen, screenHeight_, probe) && probe.angle == 0) {
        DrawItem item;
        item.owner = owner;
        item.part = part;
        MakeFill(local, toScreen, screenHeight_, item);
        item.colour = Modulate(*uniform, look.colour);
        item.blend = item.colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        // SDL blends an untinted picture its fast way, a tinted one (or a plain colour) its generic way.
        bool untinted = picture && look.colour.r == 255 && look.colour.g == 255 && look.colour.b == 255 && look.colour.a == 255;
        item.rounding = untinted ? Rounding::Shifted : Rounding::Divided;
        if (item.colour.a == 0) return;
        Place(item, clip_, *list_);
        list_->items.push_back(item);
        return;
    }
    QuadTexture texture = textures_.Quad(picture);
    // Blending a fully opaque picture shows it as it is: a plain copy is the same and cheaper.
    if (look.colour.a == 255 && texture.opaque) look.blend = SDL_BLENDMODE_NONE;
    Quad(owner, part, texture, source, look, local, toScreen);
}

// Where textured quads end up. MakeQuad refuses one that is nearly without width or height, and
// then nothing is listed; Place must follow it because it reads the target and angle.
void DrawListBuilder::Quad(const void* owner, int part, const QuadTexture& texture, QuadSource source, Look look, Rect local,
                           const ToScreen& toScreen) {
    DrawItem item;
    item.owner = owner;
    item.part = part;
    item.colour = look.colour;
    item.blend = look.blend;
    if (!MakeQuad(texture, source, local, toScreen, screenHeight_, item)) return;
    Place(item, clip_, *list_);
    list_->items.push_back(item);
}

}  // namespace platform::detail
