/*
 * Draws textured rectangles and radial fills from local coordinates. Corner points go through the
 * caller's ToScreen function, then have their y flipped for SDL. A quad is reduced to a size, an
 * angle and flips for SDL's copy calls, while a radial fill becomes a list of triangles. Tint
 * leaves its settings on the texture, so it has to be called before the quad that needs them.
 */
#include "platform/render/sdl/Quads.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/sdl/TextureCache.h"

namespace platform::detail {

namespace {
// Multiplying by this turns radians into degrees; dividing turns degrees into radians.
constexpr float degrees = 180.f / 3.14159265358979f;

Uint8 Byte(float c) { return Uint8(std::clamp(c, 0.f, 1.f) * 255 + 0.5f); }

SDL_FPoint Flip(Vec2 p, int screenHeight) { return {p.x, screenHeight - p.y}; }
}  // namespace

SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// The settings stay on the texture until the next call, also for other users of the same texture.
void Tint(SDL_Texture* texture, Color c, SDL_BlendMode blend) {
    SDL_Color b = ToSdl(c);
    SDL_SetTextureColorMod(texture, b.r, b.g, b.b);
    SDL_SetTextureAlphaMod(texture, b.a);
    SDL_SetTextureBlendMode(texture, blend);
}

// Three corners are enough to recover size, angle and mirroring. The result is always a true
// rectangle, so a sheared transform loses its shear.
void DrawQuad(SDL_Renderer* r, int screenHeight, const QuadSource& source, Rect local, const ToScreen& toScreen) {
    Vec2 bl = toScreen({local.x, local.y});
    Vec2 br = toScreen({local.x + local.width, local.y});
    Vec2 tl = toScreen({local.x, local.y + local.height});
    Vec2 u = br - bl, v = tl - bl;
    float width = u.Length(), height = v.Length();
    // Also keeps objects scaled to nothing from being drawn.
    if (width < 0.01f || height < 0.01f) return;
    // A mirrored transform shows as a vertical flip of the rotated quad.
    bool mirrored = u.x * v.y - u.y * v.x < 0;
    // The middle of a diagonal is the quad's centre under any rotation, and SDL turns the target
    // rectangle around its centre when given no pivot.
    Vec2 centre = (br + tl) * 0.5f;
    SDL_FPoint c = Flip(centre, screenHeight);
    SDL_FRect dst{c.x - width * 0.5f, c.y - height * 0.5f, width, height};
    int tw = 0, th = 0;
    SDL_QueryTexture(source.texture, nullptr, nullptr, &tw, &th);
    // At least one texel is kept, so a very thin slice still has something to sample.
    SDL_Rect src{int(std::lround(source.uv.x * tw)), int(std::lround(source.uv.y * th)),
                 std::max(1, int(std::lround(source.uv.width * tw))), std::max(1, int(std::lround(source.uv.height * th)))};
    // A mirrored transform and flipY cancel out. With x scaled by -1, the bottom edge points left:
    // the half turn plus a vertical flip shows as the expected horizontal flip.
    int flip = (source.flipX ? SDL_FLIP_HORIZONTAL : 0) | ((source.flipY != mirrored) ? SDL_FLIP_VERTICAL : 0);
    // The angle is measured counter-clockwise with y up, while SDL turns clockwise, hence the
    // minus. Tiny angles snap to 0 so that rounding noise does not bar the unscaled copy below.
    double angle = -std::atan2(u.y, u.x) * degrees;
    if (std::abs(angle) < 0.01) angle = 0;
    if (angle == 0 && flip == 0 && source.fitter) {
        // The whole pixels the renderer would cover: a copy of that size is drawn unscaled.
        SDL_Rect whole{int(dst.x), int(dst.y), int(dst.w), int(dst.h)};
        // Getting the same texture back means there is no fitted copy, and the general call below
        // draws it.
        if (SDL_Texture* fitted = source.fitter->Fitted(source.texture, src, whole.w, whole.h); fitted != source.texture) {
            SDL_RenderCopy(r, fitted, nullptr, &whole);
            return;
        }
    }
    SDL_RenderCopyExF(r, source.texture, &src, &dst, angle, nullptr, SDL_RendererFlip(flip));
}

void DrawRadial(SDL_Renderer* r, int screenHeight, SDL_Texture* texture, Color tint, Rect local, float amount,
                float startDegrees, bool clockwise, const ToScreen& toScreen) {
    if (amount <= 0) return;
    SDL_Color colour = ToSdl(tint);
    // Points on the square [-1, 1]², mapped to the rectangle and to texture coordinates.
    auto vertex = [&](Vec2 q) {
        Vec2 p{local.x + (q.x + 1) * 0.5f * local.width, local.y + (q.y + 1) * 0.5f * local.height};
        return SDL_Vertex{Flip(toScreen(p), screenHeight), colour, {(q.x + 1) * 0.5f, 1 - (q.y + 1) * 0.5f}};
    };
    // Pushes a direction out to the square's edge by dividing by its larger coordinate: 0° gives
    // (0, 1), the top, and 45° gives (1, 1), the corner.
    auto onSquare = [](float angle) {
        Vec2 d{std::sin(angle / degrees), std::cos(angle / degrees)};
        float m = std::max(std::abs(d.x), std::abs(d.y));
        return Vec2{d.x / m, d.y / m};
    };
    float sweep = std::min(amount, 1.f) * 360 * (clockwise ? 1 : -1);
    std::vector<float> angles{startDegrees};
    // Corners lie at 45° + k·90°: the edge turns there.
    for (int k = 0; k < 8; ++k) {
        // Starting at 90 and going clockwise by half, the corners are 135, 225, 315 and so on.
        // Those less than 180 along are kept, so the angles are 90, 135, 225 and 270: three
        // triangles. Without the corners, a triangle's straight side would cut across the square.
        float corner = 45 + 90 * std::floor((startDegrees - 45) / 90) + 90 * (clockwise ? k + 1 : -k);
        float along = (corner - startDegrees) * (clockwise ? 1 : -1);
        if (along > 0 && along < std::abs(sweep)) angles.push_back(corner);
    }
    angles.push_back(startDegrees + sweep);
    std::vector<SDL_Vertex> vertices;
    SDL_Vertex centre = vertex({0, 0});
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        vertices.push_back(centre);
        vertices.push_back(vertex(onSquare(angles[i])));
        vertices.push_back(vertex(onSquare(angles[i + 1])));
    }
    SDL_RenderGeometry(r, texture, vertices.data(), int(vertices.size()), nullptr, 0);
}

}  // namespace platform::detail
