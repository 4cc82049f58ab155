/*
 * Works out where draw items land in pixels. MakeQuad, MakeFill and MakeRadial map a local
 * rectangle to the screen, turn y from upwards to downwards, and fill in the item's shape;
 * MakeRadial also appends vertices to the list. Place runs afterwards on the shaped item and
 * derives its bounds and cover. Bounds lean towards too large and cover towards too small, so that
 * no touched pixel is missed and none is wrongly taken as hidden.
 */
#include "platform/render/sdl/Quads.h"

#include <algorithm>
#include <cmath>

namespace platform::detail {

namespace {
constexpr float degrees = 180.f / 3.14159265358979f;

// Adding 0.5 rounds to the nearest value instead of down: 0.5 becomes 128.
Uint8 Byte(float c) { return Uint8(std::clamp(c, 0.f, 1.f) * 255 + 0.5f); }

SDL_FPoint Flip(Vec2 p, int screenHeight) { return {p.x, screenHeight - p.y}; }

/// Every pixel the rectangle touches.
SDL_Rect Outward(const SDL_FRect& r) {
    int x0 = int(std::floor(r.x)), y0 = int(std::floor(r.y));
    return {x0, y0, int(std::ceil(r.x + r.w)) - x0, int(std::ceil(r.y + r.h)) - y0};
}

/// The pixels inside the rectangle whatever the renderer rounds: those SDL's software renderer
/// covers (truncated values) that lie wholly inside the exact rectangle too.
SDL_Rect Inside(const SDL_FRect& r) {
    // For x = 10.4 and width 5.2, SDL covers pixels 10 to 14, but pixel 10 is only partly inside
    // the exact span 10.4 to 15.6, so 11 to 14 remain.
    SDL_Rect whole = WholePixels(r);
    int x0 = std::max(whole.x, int(std::ceil(r.x))), y0 = std::max(whole.y, int(std::ceil(r.y)));
    int x1 = std::min(whole.x + whole.w, int(std::floor(r.x + r.w))),
        y1 = std::min(whole.y + whole.h, int(std::floor(r.y + r.h)));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

/// Bounds of points, widened by `pad` pixels.
template <class Points>
SDL_Rect Around(const Points& points, int pad) {
    // Reads the first point unasked, so the caller must pass at least one.
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const auto& p : points) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    int left = int(std::floor(x0)) - pad, top = int(std::floor(y0)) - pad;
    return {left, top, int(std::ceil(x1)) + pad - left, int(std::ceil(y1)) + pad - top};
}
}  // namespace

SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// Multiplies channels as fractions of 255, rounding down: 200 by 128 gives 100. A channel of 255
// leaves the other as it is.
SDL_Color Modulate(SDL_Color a, SDL_Color b) {
    auto times = [](Uint8 x, Uint8 y) { return Uint8(unsigned(x) * y / 255); };
    return {times(a.r, b.r), times(a.g, b.g), times(a.b, b.b), times(a.a, b.a)};
}

bool MakeQuad(const QuadTexture& texture, const QuadSource& source, Rect local, const ToScreen& toScreen, int screenHeight,
              DrawItem& item) {
    return MakeQuad(texture, source, toScreen({local.x, local.y}), toScreen({local.x + local.width, local.y}),
                    toScreen({local.x, local.y + local.height}), screenHeight, item);
}

// Rebuilds a turned rectangle from three corners: the edge lengths give its size, the middle of
// the br-tl diagonal its centre. The target is the rectangle before turning, so a skew in the
// corners is not kept.
bool MakeQuad(const QuadTexture& texture, const QuadSource& source, Vec2 bl, Vec2 br, Vec2 tl, int screenHeight, DrawItem& item) {
    Vec2 u = br - bl, v = tl - bl;
    float width = u.Length(), height = v.Length();
    if (width < 0.01f || height < 0.01f) return false;
    // A mirrored transform shows as a vertical flip of the turned quad.
    bool mirrored = u.x * v.y - u.y * v.x < 0;
    SDL_FPoint c = Flip((br + tl) * 0.5f, screenHeight);
    item.kind = DrawItem::Kind::Quad;
    item.texture = texture.texture;
    item.content = texture.content;
    item.target = {c.x - width * 0.5f, c.y - height * 0.5f, width, height};
    const Rect& uv = source.uv;
    // Rounds to whole texels and keeps at least one each way, so a thin slice still has something
    // to show.
    item.source = {int(std::lround(uv.x * texture.width)), int(std::lround(uv.y * texture.height)),
                   std::max(1, int(std::lround(uv.width * texture.width))),
                   std::max(1, int(std::lround(uv.height * texture.height)))};
    // A flipY on a mirrored transform cancels out. With u = (-10, 0) and v = (0, 5) the angle is
    // half a turn, and the vertical flip on top of it makes the left-right mirroring.
    item.flip = (source.flipX ? SDL_FLIP_HORIZONTAL : 0) | ((source.flipY != mirrored) ? SDL_FLIP_VERTICAL : 0);
    // Negated because atan2 measures counterclockwise with y upwards, while the item's angle runs
    // clockwise.
    item.angle = -std::atan2(u.y, u.x) * degrees;
    // Snaps rounding noise to exactly 0, which Place and PictureQuad test for to treat a quad as
    // upright.
    if (std::abs(item.angle) < 0.01) item.angle = 0;
    return true;
}

// Uses only two opposite corners, so it is right only for an upright rectangle; PictureQuad checks
// the angle first. Taking min and abs copes with corners that arrive swapped.
void MakeFill(Rect local, const ToScreen& toScreen, int screenHeight, DrawItem& item) {
    SDL_FPoint a = Flip(toScreen({local.x, local.y}), screenHeight);
    SDL_FPoint b = Flip(toScreen({local.x + local.width, local.y + local.height}), screenHeight);
    item.kind = DrawItem::Kind::Fill;
    item.texture = nullptr;
    item.content = 0;
    item.target = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Builds a fan of triangles from the centre to the rectangle's edge, one for each stretch between
// neighbouring angles. An amount of 0 or less adds no vertices and returns false.
bool MakeRadial(DrawList& list, Rect local, float amount, float startDegrees, bool clockwise, const ToScreen& toScreen,
                int screenHeight, DrawItem& item) {
    if (amount <= 0) return false;
    // Points on the square [-1, 1]², mapped to the rectangle and to texture coordinates.
    auto vertex = [&](Vec2 q) {
        Vec2 p{local.x + (q.x + 1) * 0.5f * local.width, local.y + (q.y + 1) * 0.5f * local.height};
        return SDL_Vertex{Flip(toScreen(p), screenHeight), item.colour, {(q.x + 1) * 0.5f, 1 - (q.y + 1) * 0.5f}};
    };
    auto onSquare = [](float angle) {
        // Angle 0 points up and grows clockwise. Dividing by the larger component pushes the point
        // out to the square's edge: 45° gives (1, 1), not a point on the circle.
        Vec2 d{std::sin(angle / degrees), std::cos(angle / degrees)};
        float m = std::max(std::abs(d.x), std::abs(d.y));
        return Vec2{d.x / m, d.y / m};
    };
    float sweep = std::min(amount, 1.f) * 360 * (clockwise ? 1 : -1);
    float angles[10] = {startDegrees};
    int count = 1;
    // Corners lie at 45° + k·90°: the edge turns there.
    for (int k = 0; k < 8; ++k) {
        // Starting at 270 clockwise, the corners come at 315, 405 and so on. Half a fill sweeps
        // 180, so those two are kept and the end is 450: three triangles. Eight corners at most
        // plus start and end fit the ten slots.
        float corner = 45 + 90 * std::floor((startDegrees - 45) / 90) + 90 * (clockwise ? k + 1 : -k);
        float along = (corner - startDegrees) * (clockwise ? 1 : -1);
        if (along > 0 && along < std::abs(sweep)) angles[count++] = corner;
    }
    angles[count++] = startDegrees + sweep;
    item.kind = DrawItem::Kind::Triangles;
    item.firstVertex = std::uint32_t(list.vertices.size());
    SDL_Vertex centre = vertex({0, 0});
    for (int i = 0; i + 1 < count; ++i) {
        list.vertices.push_back(centre);
        list.vertices.push_back(vertex(onSquare(angles[i])));
        list.vertices.push_back(vertex(onSquare(angles[i + 1])));
    }
    item.vertexCount = std::uint32_t(list.vertices.size()) - item.firstVertex;
    return true;
}

// Needs the target, angle, colour and blend, or the vertices, to be final. Cover stays empty for
// turned quads, blended ones and triangles, so these are never counted as hiding anything.
void Place(DrawItem& item, SDL_Rect clip, const DrawList& list) {
    item.clip = clip;
    item.cover = {};
    // A graphics card covers the pixels whose centres a rectangle holds, which may reach a pixel
    // past SDL's truncated ones.
    auto reach = [&](const SDL_FRect& t) { return list.cardPixels ? Outward(t) : WholePixels(t); };
    switch (item.kind) {
        case DrawItem::Kind::Fill:
            item.bounds = Overlap(reach(item.target), clip);
            if (item.colour.a == 255) item.cover = Overlap(Inside(item.target), clip);
            return;
        case DrawItem::Kind::Quad:
            if (item.angle == 0) {
                item.bounds = Overlap(reach(item.target), clip);
                if (item.blend == SDL_BLENDMODE_NONE) item.cover = Overlap(Inside(item.target), clip);
                return;
            } else {
                // The corners of the whole pixels turned about the centre, and a pixel or two of
                // the turned picture's rounding.
                const SDL_FRect& t = item.target;
                SDL_Rect whole = WholePixels(t);
                // With y growing downwards this ordinary rotation turns clockwise, as the item's
                // angle does.
                double turn = item.angle / degrees, cs = std::cos(turn), sn = std::sin(turn);
                float cx = float(whole.x) + t.w * 0.5f, cy = float(whole.y) + t.h * 0.5f;
                SDL_FPoint corners[4];
                const float xs[] = {float(whole.x), float(whole.x + whole.w)}, ys[] = {float(whole.y), float(whole.y + whole.h)};
                for (int k = 0; k < 4; ++k) {
                    float dx = xs[k & 1] - cx, dy = ys[k >> 1] - cy;
                    corners[k] = {cx + float(cs * dx - sn * dy), cy + float(sn * dx + cs * dy)};
                }
                item.bounds = Overlap(Around(corners, 2), clip);
            }
            return;
        case DrawItem::Kind::Triangles: {
            std::vector<SDL_FPoint> points;
            // Reads the item's own run of vertices, so they must already be in this list.
            for (std::uint32_t i = 0; i < item.vertexCount; ++i) points.push_back(list.vertices[item.firstVertex + i].position);
            item.bounds = points.empty() ? SDL_Rect{} : Overlap(Around(points, 1), clip);
            return;
        }
    }
}

}  // namespace platform::detail
