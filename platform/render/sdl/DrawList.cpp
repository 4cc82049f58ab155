/*
 * Compares draw items between lists and drops those that cannot be seen, using a few rectangle
 * helpers. A rectangle's right and bottom edges, x + w and y + h, lie just outside it, and one
 * without positive width and height is empty.
 */
#include "platform/render/sdl/DrawList.h"

#include <algorithm>

namespace platform::detail {

// The casts cut toward zero, position and size separately: 3.9 becomes 3 and -0.5 becomes 0.
SDL_Rect WholePixels(const SDL_FRect& r) { return {int(r.x), int(r.y), int(r.w), int(r.h)}; }

SDL_Rect Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that merely touch share no pixel and come out empty.
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

bool IsEmpty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

bool Holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    if (IsEmpty(inner)) return true;
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    // An empty rectangle is skipped so that its position does not stretch the result.
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {
bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool SameRect(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool SameColour(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && SameColour(a.color, b.color) &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

/// Hiders worth testing every item against: the largest few opaque covers.
constexpr std::size_t maxHiders = 8;
}  // namespace

// Coordinates are compared exactly, so the slightest move counts as a change. Vertices are read
// from each item's own list, because equal items may start at different indices there.
bool DrawList::Same(const DrawItem& a, const DrawList& other, const DrawItem& b) const {
    if (a.kind != b.kind || a.content != b.content || a.angle != b.angle || a.flip != b.flip || a.blend != b.blend ||
        a.rounding != b.rounding || !SameColour(a.colour, b.colour) || !SameRect(a.source, b.source) ||
        !SameRect(a.target, b.target) || !SameRect(a.clip, b.clip) || a.vertexCount != b.vertexCount)
        return false;
    for (std::uint32_t i = 0; i < a.vertexCount; ++i)
        if (!SameVertex(vertices[a.firstVertex + i], other.vertices[b.firstVertex + i])) return false;
    return true;
}

void DrawList::DropHidden() {
    // From the top down: what an opaque item covers, nothing drawn before it shows.
    std::vector<SDL_Rect> hiders;
    std::vector<bool> hidden(items.size(), false);
    // Smaller covers are not worth testing against: on a 1280 by 720 screen the limit is 14400
    // pixels, such as 160 by 90.
    const std::int64_t worthy = Area(screen) / 64;
    for (std::size_t i = items.size(); i-- > 0;) {
        const DrawItem& item = items[i];
        // An item is tested before its own cover joins the hiders, or it would hide itself. One
        // hider must hold all of it; two that cover it only together do not count.
        if (IsEmpty(item.bounds) ||
            std::any_of(hiders.begin(), hiders.end(), [&](const SDL_Rect& h) { return Holds(h, item.bounds); })) {
            hidden[i] = true;
            continue;
        }
        if (Area(item.cover) < worthy) continue;
        hiders.push_back(item.cover);
        // A ninth hider pushes out the smallest.
        if (hiders.size() > maxHiders) {
            std::sort(hiders.begin(), hiders.end(), [](const SDL_Rect& a, const SDL_Rect& b) { return Area(a) > Area(b); });
            hiders.pop_back();
        }
    }
    // Survivors move down in place and keep their drawing order. The vertices stay put, so the
    // items' firstVertex remains valid.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!hidden[i]) items[kept++] = items[i];
    items.resize(kept);
}

}  // namespace platform::detail
